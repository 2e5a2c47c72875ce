#include "DateConditionCheck.h"

#include <QDialog>
#include <QLineEdit>

#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "desktop/QtText.h"
#include "database/extraction/DateConditions.h"
#include "records/GlobalConstants.h"

namespace criteria_dialogs {

namespace {

CStr UnreadableDateText(const CStr& fieldLabel) {
  return CStr("Die Bedingung zum Datenfeld \"") + fieldLabel +
         CStr("\" ist kein gültiges Datum!\n\n"
              "Bitte geben Sie das Datum in der Form \"T.M.JJJJ\" oder \"T.M.JJ\" ein,\n"
              "auf Wunsch gefolgt von einer Uhrzeit \"h:mm\".");
}

}  // namespace

bool AcceptDateCondition(QDialog* dialog, QLineEdit* text, int kind, int field) {
  if (!date_conditions::IsDateField(kind, field)) return true;
  CStr condition = FromQString(text->text());
  if (date_conditions::IsReadable(condition.Trim(" "))) return true;
  Platform::GetPrompts().Ask(UnreadableDateText(GlobalConstants::Get().FieldLabel(kind, field)),
                             FromQString(dialog->windowTitle()), PromptIcon::Warning,
                             PromptButtons::Ok);
  text->setFocus();
  text->selectAll();
  return false;
}

}  // namespace criteria_dialogs
