#include "DatabaseMessages.h"

#include "DatabaseTables.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"

namespace {

Prompts& Ask() { return Platform::GetPrompts(); }

}  // namespace

void ReportLoadFailure(int recordType, const char* description) {
  const CStr caption = LoadCaption(recordType);
  Ask().ShowError(CStr(description), caption);
  Ask().ShowError(CStr("Die ") + DatabaseName(recordType) +
                      CStr(" konnte nicht ordnungsgemäß geladen werden!"),
                  caption);
}

void ReportSaveFailure(int recordType, const char* description) {
  const CStr caption = SaveCaption(recordType);
  Ask().ShowError(CStr(description), caption);
  Ask().ShowError(CStr("Die ") + DatabaseName(recordType) +
                      CStr(" konnte nicht ordnungsgemäß gespeichert werden!"),
                  caption);
}

void ReportWrongMagic(int recordType, const std::string& path) {
  Ask().ShowError(CStr("Die Datei \"") + CStr(path.c_str()) + CStr("\" ist keine PELK-") +
                      DatabaseName(recordType) + CStr("!"),
                  LoadCaption(recordType));
}

void ReportIncompatibleVersion(int recordType) {
  Ask().ShowError(CStr("Die zu ladenden Daten der ") + DatabaseName(recordType) +
                      CStr(" haben eine inkompatible Version!"),
                  LoadCaption(recordType));
}

bool AskShortenDatabase(int recordType, int count, int capacity) {
  const CStr text = CStr("Die zu ladende ") + DatabaseName(recordType) +
                    CStr(" enthält zu viele Datensätze!\n\nWählen Sie \"Ok\" um die Datenbank von ") +
                    CStr::CStr_FromInt(count, "%d") + CStr(" auf ") +
                    CStr::CStr_FromInt(capacity, "%d") +
                    CStr(" Datensätze zu kürzen.\nWählen Sie \"Abbrechen\" um den Ladevorgang zu "
                         "beenden.");
  return Ask().Ask(text, LoadCaption(recordType), PromptIcon::Error, PromptButtons::OkCancel) ==
         PromptAnswer::Ok;
}

bool AskSaveConverted(int recordType) {
  const CStr text = CStr("Die aktualisierte ") + DatabaseName(recordType) +
                    CStr(" wird jetzt gespeichert!");
  return Ask().Ask(text, SaveCaption(recordType), PromptIcon::Information,
                   PromptButtons::OkCancel) == PromptAnswer::Ok;
}

bool AskSaveUpgraded(int recordType) {
  const CStr& name = DatabaseName(recordType);
  const CStr text = CStr("Die ") + name + CStr(" hat eine ältere Versionsnummer!\nDie aktualisierte ") +
                    name + CStr(" wird jetzt gespeichert!");
  return Ask().Ask(text, SaveCaption(recordType), PromptIcon::Information,
                   PromptButtons::OkCancel) == PromptAnswer::Ok;
}

void ReportTransferFailure(const CStr& caption, const char* description, const char* failedText) {
  Ask().ShowError(CStr(description), caption);
  Ask().ShowError(CStr(failedText), caption);
}
