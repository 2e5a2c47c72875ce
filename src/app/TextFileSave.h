#pragma once

#include <functional>
#include <string>

#include "text/CStr.h"

class QWidget;

// Saving a table as a text file (Windows-1252, lines ended by carriage
// return and line feed), shared by the list export and the analyses.
namespace text_file_save {

// The save dialog with the title in the program directory's "textlisten/",
// for "Textdateien" (*.txt), proposing "Unbenannt.txt". The chosen path;
// empty when the user cancelled.
std::string AskPath(QWidget* parent, const CStr& title);

// Writes the bytes the function makes by safe replace. A failure (running
// out of memory while making them included) shows its description, then the
// failure text, both with the caption, and leaves a file of that name as it
// was. False on failure.
bool Write(const std::string& path, const std::function<std::string()>& bytes,
           const CStr& failureText, const CStr& caption);

// The whole command: asks for the path, then shows the busy cursor, repaints
// the dialog and the main window and writes the bytes (failure reported as
// Write does, with the title as caption). False when cancelled or not
// written.
bool Save(QWidget* parent, const CStr& title, const CStr& failureText,
          const std::function<std::string()>& bytes);

// The line with every line feed as carriage return and line feed, appended.
void AppendLine(std::string& bytes, const CStr& line);

}  // namespace text_file_save
