#include "QuestionnaireCommand.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "Questionnaire.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/CArchive.h"
#include "records/CArchiveException.h"
#include "records/CDatum.h"
#include "records/GlobalConstants.h"
#include "records/PickedFile.h"
#include "records/SafeFileWriter.h"
#include "ui/CPelkFileDialog.h"
#include "ui/CWaitCursor.h"
#include "ui/SaveCursor.h"

namespace {

constexpr const char* kTemplateName = "pelkqust.dat";
constexpr std::uint64_t kMaxTemplateBytes = std::uint64_t{16} << 20;
const char* const kCaption = "Offline-Fragebogen erstellen ...";

void ShowError(const char* text) { Platform::GetPrompts().ShowError(text, kCaption); }

void ShowFileError() {
  ShowError("Beim Erstellen des Offline-Fragebogens ist ein Fehler aufgetreten!");
}

// The whole template, or nothing when it cannot be read or is too large. It
// opens as a picked file: a FIFO in its place is refused, never waited on.
std::optional<std::string> ReadTemplate() {
  try {
    CArchive in = CArchive::LoadFromFile(Platform::GetProgramDir() + kTemplateName);
    if (in.Remaining() > kMaxTemplateBytes) return std::nullopt;
    return in.ReadBytes(static_cast<std::size_t>(in.Remaining()));
  } catch (const CArchiveException&) {
    return std::nullopt;
  }
}

// The chosen path, or nothing when the user cancelled.
std::optional<QString> AskTarget(QWidget* dialog, const CKunde& kunde) {
  const GlobalConstants& constants = GlobalConstants::Get();
  const QString folder =
      QString::fromStdString(Platform::GetProgramDir()) + ToQString(constants.DataFolderNames[2]);
  CPelkFileDialog save(false, dialog, QString::fromUtf8(kCaption),
                       ToQString(constants.FileExtensions[7]), QStringLiteral("HTML-Dateien"),
                       folder, ToQString(ProposedQuestionnaireName(kunde)));
  if (save.DoModal() != CPelkFileDialog::kIdOk) return std::nullopt;
  return save.GetPathName();
}

void RepaintForWriting(QWidget* dialog) {
  if (dialog == nullptr) return;
  dialog->repaint();
  if (QWidget* owner = dialog->parentWidget()) owner->window()->repaint();
}

}  // namespace

QString QuestionnaireTemplatePath() {
  return QString::fromStdString(Platform::GetProgramDir()) + QString::fromLatin1(kTemplateName);
}

bool QuestionnaireTemplateExists() { return QFileInfo::exists(QuestionnaireTemplatePath()); }

CStr ProposedQuestionnaireName(const CKunde& kunde) {
  std::string name = kunde.GetDisplayName(false, false).Bytes();
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '/') c = '_';
  }
  if (name.empty()) name = "Unbenannt";
  return CStr::FromBytes(name + "." + GlobalConstants::Get().FileExtensions[7].Bytes());
}

void CreateQuestionnaire(QWidget* dialog, const CKunde& kunde, const CKundeHealthData& health) {
  CWaitCursor wait;
  const std::optional<std::string> templateBytes = ReadTemplate();
  if (!templateBytes) {
    ShowFileError();
    return;
  }
  const std::optional<std::string> filled =
      FillQuestionnaire(*templateBytes, kunde, health, CDatum::GetToday(true));
  if (!filled) {
    ShowError("Beim Erstellen des Fragebogens ist ein Fehler aufgetreten!");
    return;
  }
  const std::optional<QString> target = AskTarget(dialog, kunde);
  if (!target) return;
  SaveCursor busy;
  RepaintForWriting(dialog);
  try {
    SafeFileWriter::WriteFile(QFile::encodeName(*target).toStdString(), *filled);
  } catch (const CArchiveException& e) {
    // A target that is there but cannot be replaced (no regular file, no
    // permission) says why.
    if (PickedFile::IsUnusable(e)) ShowError(e.what());
    ShowFileError();
  }
}
