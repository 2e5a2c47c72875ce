#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "database/set/CDatabaseSet.h"
#include "platform/ScriptedPrompts.h"

// The databases and message boxes as UTF-8 text lines, for reading and for
// comparing with line tools.
namespace database_dump {

// The text on one line: backslash, tab, carriage return and line feed
// written as \\, \t, \r and \n.
std::string Escape(std::string_view utf8);

// A header line "# <title>\t<count>", then one line per box: its caption, a
// tab and its text.
void WriteBoxes(std::ostream& out, std::string_view title,
                std::span<const ScriptedPrompts::Shown> boxes);

// Each database in slot order: a header line "# <database name>\t<count>",
// then one line per record holding the texts of its fields 1 to count-1,
// separated by tabs.
void WriteDatabases(std::ostream& out, CDatabaseSet& set);

}  // namespace database_dump
