#include "database/files/DatabaseMessages.h"

#include "database/slots/DatabaseTables.h"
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
  ReportSaveCause(recordType, description);
  ReportDatabasesNotSaved({recordType});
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

namespace {

const CStr kDatabasesLoadCaption("Datenbanken laden ...");

const CStr kLoadedAsTheyLie(
    "\n\nDas letzte Speichern der Datenbanken kann daher nicht abgeschlossen werden.\n"
    "Die Datenbanken werden so geladen, wie sie im Datenordner liegen;\n"
    "die Dateien im Datenordner bleiben dabei unverändert.");

}  // namespace

void ReportRecovery(const save_journal::RecoveryResult& result, const std::string& recordPath) {
  const CStr file = CStr("\"") + CStr(recordPath.c_str()) + CStr("\"");
  switch (result.recovery) {
    case save_journal::Recovery::kDamaged:
      Ask().ShowError(CStr("Das PELK-Speicherprotokoll ") + file + CStr(" ist beschädigt!") + kLoadedAsTheyLie,
                      kDatabasesLoadCaption);
      break;
    case save_journal::Recovery::kForeign:
      Ask().ShowError(CStr("Die Datei ") + file + CStr(" ist kein PELK-Speicherprotokoll!") + kLoadedAsTheyLie,
                      kDatabasesLoadCaption);
      break;
    case save_journal::Recovery::kUnreadable:
      Ask().ShowError(CStr(result.failure.c_str()) + kLoadedAsTheyLie, kDatabasesLoadCaption);
      break;
    case save_journal::Recovery::kUnfinished:
      Ask().ShowError(CStr(result.failure.c_str()), kDatabasesLoadCaption);
      Ask().ShowError(CStr("Das letzte Speichern der Datenbanken konnte nicht abgeschlossen werden!\n"
                           "Die Datenbanken werden so geladen, wie sie im Datenordner liegen."),
                      kDatabasesLoadCaption);
      break;
    default:
      break;
  }
}

namespace {

const CStr kDatabasesSaveCaption("Datenbanken speichern ...");

// "Die Kundendatenbank", "Die Kundendatenbank und die Umsatzdatenbank",
// "Die Kundendatenbank, die Produktdatenbank und die Umsatzdatenbank".
CStr NamesOf(const std::vector<int>& recordTypes) {
  CStr names("Die ");
  for (std::size_t i = 0; i < recordTypes.size(); ++i) {
    if (i > 0) names += CStr(i + 1 == recordTypes.size() ? " und die " : ", die ");
    names += DatabaseName(recordTypes[i]);
  }
  return names;
}

}  // namespace

void ReportSaveCause(int recordType, const char* description) {
  Ask().ShowError(CStr(description), recordType < 0 ? kDatabasesSaveCaption : SaveCaption(recordType));
}

void ReportDatabasesNotSaved(const std::vector<int>& recordTypes) {
  if (recordTypes.empty()) return;
  const bool one = recordTypes.size() == 1;
  Ask().ShowError(NamesOf(recordTypes) + CStr(one ? " konnte" : " konnten") +
                      CStr(" nicht ordnungsgemäß gespeichert werden!"),
                  one ? SaveCaption(recordTypes.front()) : kDatabasesSaveCaption);
}

void ReportTransferFailure(const CStr& caption, const char* description, const char* failedText) {
  Ask().ShowError(CStr(description), caption);
  Ask().ShowError(CStr(failedText), caption);
}
