#pragma once

class QDialog;
class QLineEdit;

namespace criteria_dialogs {

// Before a criteria dialog takes its conditions: a condition on a date field
// whose text is not a date the program reads (and not empty) is refused with
// a message captioned like the dialog, naming the field and the forms
// understood; the text gets the focus. False then.
bool AcceptDateCondition(QDialog* dialog, QLineEdit* text, int kind, int field);

}  // namespace criteria_dialogs
