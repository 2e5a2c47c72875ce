#include "ListTextExport.h"

#include <QClipboard>
#include <QGuiApplication>

#include "CPelkDoc.h"
#include "TextFileSave.h"
#include "desktop/QtText.h"

namespace {

constexpr const char* kSaveCaption = "Datenliste speichern ...";
constexpr const char* kFailureText = "Die Datenliste konnte nicht ordnungsgemäß gespeichert werden!";

}  // namespace

std::string ListFileBytes(const CPelkDoc& doc) {
  std::string bytes;
  const int count = doc.Lists[doc.ListKind].RowCount;
  for (int row = -1; row < count; ++row) text_file_save::AppendLine(bytes, doc.GetRowText(row));
  return bytes;
}

bool WriteListText(const CPelkDoc& doc, const std::string& path) {
  return text_file_save::Write(
      path, [&doc] { return ListFileBytes(doc); }, CStr(kFailureText), CStr(kSaveCaption));
}

bool SaveListAsText(const CPelkDoc& doc, QWidget* parent) {
  return text_file_save::Save(parent, CStr(kSaveCaption), CStr(kFailureText),
                              [&doc] { return ListFileBytes(doc); });
}

CStr ClipboardText(const CPelkDoc& doc) {
  const int kind = doc.ListKind;
  const int current = doc.Lists[kind].CurRow;
  if (current < 0) return CStr();
  std::string text = doc.GetRowText(-1).Bytes();
  for (int row = current; row <= doc.Lists[kind].RangeEnd; ++row) text += doc.GetRowText(row).Bytes();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return CStr::FromBytes(text);
}

bool CopyMarkedRows(const CPelkDoc& doc) {
  const CStr text = ClipboardText(doc);
  if (text.IsEmpty()) return false;
  QGuiApplication::clipboard()->setText(ToQString(text));
  return true;
}
