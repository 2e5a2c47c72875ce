#include "DatabaseDump.h"

#include <type_traits>

namespace database_dump {
namespace {

void WriteHeader(std::ostream& out, std::string_view title, std::size_t count) {
  out << "# " << title << '\t' << count << '\n';
}

template <typename T>
void WriteRecord(std::string& line, const T& record) {
  line.clear();
  for (int field = 1; field < T::kFieldCount; ++field) {
    if (field > 1) line += '\t';
    line += Escape(record.GetFieldText(field).ToUtf8());
  }
  line += '\n';
}

}  // namespace

std::string Escape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

void WriteBoxes(std::ostream& out, std::string_view title,
                std::span<const ScriptedPrompts::Shown> boxes) {
  WriteHeader(out, title, boxes.size());
  for (const ScriptedPrompts::Shown& box : boxes) {
    out << Escape(box.caption.ToUtf8()) << '\t' << Escape(box.text.ToUtf8()) << '\n';
  }
}

void WriteDatabases(std::ostream& out, CDatabaseSet& set) {
  std::string line;
  set.ForEachSlot([&](auto& slot) {
    using Record = std::remove_cvref_t<decltype(slot.At(0))>;
    WriteHeader(out, DatabaseName(Record::kRecordType).ToUtf8(),
                static_cast<std::size_t>(slot.GetCount()));
    for (int i = 0; i < slot.GetCount(); ++i) {
      WriteRecord(line, slot.At(i));
      out << line;
    }
  });
}

}  // namespace database_dump
