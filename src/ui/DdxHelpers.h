#pragma once

#include <QString>
class QWidget;

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;

#include "CDataExchange.h"
#include "records/CDatum.h"
#include "text/CStr.h"

// Data exchange between a dialog's members and its controls. The load
// direction (dx.save false) fills the control, the save direction reads it
// back; a null control leaves the member as it is.

// Showing never modifies: each control below gives back exactly the value
// it was loaded with until the user changes it (LoadedValue.h), also a value
// it cannot show: a null, invalid or out-of-range date, a time on a date-only
// picker, text with CR LF, with blanks at its ends or beyond the limit, a
// status that is no entry of the list, a flag other than 0 and 1 on a check
// box. The text's Windows-1252 bytes, the CDatum and the flags are kept as
// loaded; what the control showed is its text, the date-time with the check
// box's state, the selected index, the check state. An unchanged control
// gives back the loaded value without checks; a changed control is read as
// described for each helper.

// The multi-line edit's text with every line break as "\r\n".
QString MultiLineEditText(const QPlainTextEdit* plain);

// A text edit (QLineEdit, or QPlainTextEdit showing the stored "\r\n" as
// line breaks). Loading sets the text and limits the edit to maxChars
// characters (0: no limit) and to Windows-1252 characters. Saving a changed
// text refuses a text longer than maxChars or holding a character
// Windows-1252 cannot store (with a message, the edit gets the focus), else
// stores it without the blanks at both ends, the line breaks of a multi-line
// edit as "\r\n"; tabs and inner blanks stay.
void DDX_TextTrim(CDataExchange& dx, QWidget* control, CStr& text, int maxChars);

// A QDateTimeEdit with a calendar pop-up showing the date in `format`
// ("dd.MM.yyyy") within the program's date range, typed section by section
// (CSectionTyping). Loading shows today (the clock's date) and then the
// value (a date outside the range shows the nearest end); a date that is null
// or not valid leaves today and unchecks the check box beside the picker, if
// there is one. Saving a changed picker reads the date back; with dateOnly
// the time of day becomes 00:00:00; with the check box unchecked the value
// becomes the null date.
// The check box stands beside a picker whose date may be missing (null for
// one whose date is always there): unchecked, the picker is disabled and its
// value is the null date; checking it starts on the date the picker shows
// (today after loading a missing date).
void DDX_DatePicker(CDataExchange& dx, QDateTimeEdit* picker, QCheckBox* check, CDatum& value,
                    const QString& format, bool dateOnly);

// A drop-down list (QComboBox) of status names in bit order bound to a
// one-bit status flag. Loading selects the entry of the flag's bit, nothing
// when the value is not a single bit of the list; saving a changed selection
// stores 1 shifted left by the selected index, -1 when nothing is selected.
void DDX_StatusCombo(CDataExchange& dx, QComboBox* combo, int& flag);

// A check box bound to a one-byte flag: 0 unchecked, 1 checked, 2 partly
// checked (tri-state boxes only; elsewhere every non-zero flag shows checked).
// A changed box saves 0, 1 or 2.
void DDX_CheckByte(CDataExchange& dx, QCheckBox* box, unsigned char& flag);

// A line edit bound to an int, shown as a signed decimal number. Each
// exchange limits the edit to maxChars characters and puts "0" into an empty
// edit, all of it selected; then loading writes the value, saving reads the
// edit back. Text that is no number (or does not fit an int) reads as 0; the
// exchange never refuses.
void DDX_IntEdit(CDataExchange& dx, QLineEdit* edit, int& value, int maxChars);

// A zero-terminated text buffer of `size` bytes bound to a text edit through
// DDX_TextTrim with at most size - 2 characters. Saving copies the text back
// with the rest of the buffer zero-filled, so two buffers holding the same
// text hold the same bytes.
void DDX_TextBuffer(CDataExchange& dx, QWidget* control, char* buffer, int size);
