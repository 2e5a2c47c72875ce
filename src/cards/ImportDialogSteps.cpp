#include "ImportDialogSteps.h"

#include <QWidget>

#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "ui/CWaitCursor.h"

namespace import_dialog {

CStr RecordCount(int count) {
  if (count == 1) return CStr("einen Datensatz");
  return CStr::CStr_FromInt(count, "%d") + CStr(" Datensätze");
}

bool AskToContinue(const ImportTexts& texts, int count, const char* what) {
  const CStr text = CStr("Die angegebene ") + CStr(texts.database) + CStr(" enthält ") +
                    RecordCount(count) + CStr(" mit ") + CStr(what) +
                    CStr(". \n\nWählen Sie \"Ok\" um den Importiervorgang fortzusetzen.\n"
                         "Wählen Sie \"Abbrechen\" um den Importiervorgang abzubrechen.");
  return Platform::GetPrompts().Ask(text, texts.caption, PromptIcon::Warning,
                                    PromptButtons::OkCancel) == PromptAnswer::Ok;
}

bool ReadFile(const ImportTexts& texts, QWidget* dialog, const std::function<bool()>& read) {
  bool done = false;
  {
    const CWaitCursor wait;
    dialog->repaint();
    if (QWidget* main = dialog->parentWidget()) main->window()->repaint();
    done = read();
  }
  if (!done) {
    Platform::GetPrompts().ShowError(
        CStr("Der Importiervorgang wird abgebrochen, weil die angegebene\n") +
            CStr(texts.database) + CStr(" nicht ordnungsgemäß geladen werden konnte!"),
        texts.caption);
  }
  return done;
}

bool ReportNothingToImport(const ImportTexts& texts) {
  Platform::GetPrompts().ShowError(CStr("Die angegebene ") + CStr(texts.database) +
                                       CStr(" enthält keine importierbaren Datensätze!"),
                                   texts.caption);
  return false;
}

void ReportDatabaseFull(const ImportTexts& texts) {
  Platform::GetPrompts().ShowInfo(
      CStr("Die ") + CStr(texts.database) +
          CStr(" ist zu voll und kann nicht mehr alle Datensätze importieren!"),
      texts.caption);
}

}  // namespace import_dialog
