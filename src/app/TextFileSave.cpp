#include "TextFileSave.h"

#include <QFile>
#include <QWidget>
#include <new>

#include "database/files/DatabaseMessages.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/CArchiveException.h"
#include "records/GlobalConstants.h"
#include "records/SafeFileWriter.h"
#include "ui/CPelkFileDialog.h"
#include "ui/SaveCursor.h"

namespace text_file_save {

namespace {

// "textlisten/" among the program's folders, "txt" among its file extensions.
constexpr std::size_t kTextFolder = 5;
constexpr std::size_t kTextExtension = 4;

void ReportFailure(const CStr& description, const CStr& failureText, const CStr& caption) {
  Prompts& prompts = Platform::GetPrompts();
  prompts.ShowError(description, caption);
  prompts.ShowError(failureText, caption);
}

// The dialog and the main window it belongs to, before a file is written.
void RepaintWindows(QWidget* parent) {
  if (parent == nullptr) return;
  QWidget* dialog = parent->window();
  dialog->repaint();
  if (QWidget* owner = dialog->parentWidget()) owner->window()->repaint();
}

}  // namespace

std::string AskPath(QWidget* parent, const CStr& title) {
  const GlobalConstants& constants = GlobalConstants::Get();
  const QString extension = ToQString(constants.FileExtensions[kTextExtension]);
  const QString folder = QString::fromStdString(Platform::GetProgramDir()) +
                         ToQString(constants.DataFolderNames[kTextFolder]);
  CPelkFileDialog dialog(false, parent, ToQString(title), extension, QStringLiteral("Textdateien"),
                         folder, QStringLiteral("Unbenannt.") + extension);
  if (dialog.DoModal() != CPelkFileDialog::kIdOk) return {};
  return QFile::encodeName(dialog.GetPathName()).toStdString();
}

bool Write(const std::string& path, const std::function<std::string()>& bytes,
           const CStr& failureText, const CStr& caption) {
  try {
    SafeFileWriter::WriteFile(path, bytes());
    return true;
  } catch (const CArchiveException& e) {
    ReportFailure(CStr(e.what()), failureText, caption);
  } catch (const std::bad_alloc&) {
    ReportFailure(CStr(kOutOfMemoryText), failureText, caption);
  }
  return false;
}

bool Save(QWidget* parent, const CStr& title, const CStr& failureText,
          const std::function<std::string()>& bytes) {
  const std::string path = AskPath(parent, title);
  if (path.empty()) return false;
  const SaveCursor cursor;
  RepaintWindows(parent);
  return Write(path, bytes, failureText, title);
}

void AppendLine(std::string& bytes, const CStr& line) {
  for (const char c : line.Bytes()) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
}

}  // namespace text_file_save
