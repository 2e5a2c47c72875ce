#include "ListTextExport.h"

#include "database/DatabaseMessages.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QWidget>
#include <new>

#include "CPelkDoc.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "desktop/QtText.h"
#include "records/CArchiveException.h"
#include "records/GlobalConstants.h"
#include "records/SafeFileWriter.h"
#include "ui/CPelkFileDialog.h"
#include "ui/SaveCursor.h"

namespace {

constexpr const char* kSaveCaption = "Datenliste speichern ...";
// "textlisten/" among the program's folders, "txt" among its file extensions.
constexpr std::size_t kTextFolder = 5;
constexpr std::size_t kTextExtension = 4;

// A failure's own description, then the program's message.
void ReportSaveFailure(const CStr& description) {
  Prompts& prompts = Platform::GetPrompts();
  prompts.ShowError(description, CStr(kSaveCaption));
  prompts.ShowError(CStr("Die Datenliste konnte nicht ordnungsgemäß gespeichert werden!"),
                    CStr(kSaveCaption));
}

// The row's line with every line feed as carriage return and line feed.
void AppendFileLine(std::string& bytes, const CStr& line) {
  for (const char c : line.Bytes()) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
}

}  // namespace

std::string ListFileBytes(const CPelkDoc& doc) {
  std::string bytes;
  const int count = doc.Lists[doc.ListKind].RowCount;
  for (int row = -1; row < count; ++row) AppendFileLine(bytes, doc.GetRowText(row));
  return bytes;
}

bool WriteListText(const CPelkDoc& doc, const std::string& path) {
  try {
    SafeFileWriter::WriteFile(path, ListFileBytes(doc));
    return true;
  } catch (const CArchiveException& e) {
    ReportSaveFailure(CStr(e.what()));
  } catch (const std::bad_alloc&) {
    ReportSaveFailure(CStr(kOutOfMemoryText));
  }
  return false;
}

bool SaveListAsText(const CPelkDoc& doc, QWidget* parent) {
  const GlobalConstants& constants = GlobalConstants::Get();
  const QString extension = ToQString(constants.FileExtensions[kTextExtension]);
  const QString folder =
      QString::fromStdString(Platform::GetProgramDir()) + ToQString(constants.DataFolderNames[kTextFolder]);
  CPelkFileDialog dialog(false, parent, ToQString(CStr(kSaveCaption)), extension,
                         QStringLiteral("Textdateien"), folder,
                         QStringLiteral("Unbenannt.") + extension);
  if (dialog.DoModal() != CPelkFileDialog::kIdOk) return false;

  const SaveCursor cursor;
  if (parent != nullptr) parent->window()->repaint();
  return WriteListText(doc, QFile::encodeName(dialog.GetPathName()).toStdString());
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
