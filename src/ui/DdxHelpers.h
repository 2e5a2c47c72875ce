#pragma once

#include <QString>
#include <QWidget>

#include "CDataExchange.h"
#include "records/CDatum.h"
#include "records/CStr.h"

// Data exchange between a dialog's members and its controls, found by their
// object name "c" + control id. The load direction (dx.save false) fills the
// control, the save direction reads it back; a control that does not exist
// leaves the member as it is.

// The control with the id among the dialog's children, or null.
template <typename W>
W* FindControl(const QWidget* dialog, int id) {
  return dialog == nullptr ? nullptr : dialog->findChild<W*>(QStringLiteral("c%1").arg(id));
}

// A text edit (QLineEdit, or QPlainTextEdit whose line ends are stored as
// "\r\n"). Loading sets the text and limits the edit to maxChars characters
// (0: no limit) and to Windows-1252 characters. Saving refuses a text longer
// than maxChars or holding a character Windows-1252 cannot store (with a
// message, the edit gets the focus), else stores it without the blanks at both
// ends; tabs and inner blanks stay.
void DDX_TextTrim(CDataExchange& dx, QWidget* dialog, int id, CStr& text, int maxChars);

// The object name of the check box that stands beside a date picker whose
// date may be missing: "c<id>check". Unchecked, the picker is disabled and
// its value is the null date.
QString DatePickerCheckName(int id);

// A QDateTimeEdit showing the date in `format` ("dd.MM.yyyy") within the
// program's date range. Loading shows today (the clock's date) and then the
// value; a date that is null or not valid leaves today and unchecks the
// check box beside the picker, if there is one. Saving reads the date back;
// with dateOnly the time of day becomes 00:00:00; with the check box unchecked
// the value becomes the null date.
void DDX_DatePicker(CDataExchange& dx, QWidget* dialog, int id, CDatum& value,
                    const QString& format, bool dateOnly);

// A check box bound to a one-byte flag: 0 unchecked, 1 checked, 2 partly
// checked (tri-state boxes only; elsewhere every non-zero flag shows checked).
void DDX_CheckByte(CDataExchange& dx, QWidget* dialog, int id, unsigned char& flag);
