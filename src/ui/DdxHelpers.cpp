#include "DdxHelpers.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Cp1252Validator.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"

namespace {

const CStr kCheckCaption("Eingabe prüfen ...");

// The text of a line edit or a multi-line edit, line ends as the files keep them.
bool ReadEditText(QWidget* control, QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    text = line->text();
    return true;
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    text = plain->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return true;
  }
  return false;
}

void LoadEditText(QWidget* control, const CStr& value, int maxChars) {
  const QString text = ToQString(value);
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    InstallCp1252Validator(line);
    if (maxChars > 0) line->setMaxLength(maxChars);
    line->setText(text);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    QString shown = text;
    plain->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }
}

void Refuse(CDataExchange& dx, QWidget* control, const CStr& text) {
  Platform::GetPrompts().Ask(text, kCheckCaption, PromptIcon::Warning, PromptButtons::Ok);
  dx.Fail(control);
}

QDateTime ToQDateTime(const CDatum& date) {
  return QDateTime(QDate(date.GetYear(), date.GetMonth(), date.GetDay()),
                   QTime(date.GetHour(), date.GetMinute(), date.GetSecond()), Qt::UTC);
}

CDatum FromQDateTime(const QDateTime& value) {
  const QDate d = value.date();
  const QTime t = value.time();
  return CDatum(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

void LoadDate(QDateTimeEdit* edit, QCheckBox* check, const CDatum& value, const QString& format) {
  const GlobalConstants& constants = GlobalConstants::Get();
  edit->setTimeSpec(Qt::UTC);
  edit->setDisplayFormat(format);
  edit->setDateTimeRange(ToQDateTime(constants.MinDate), ToQDateTime(constants.MaxDate));
  edit->setDateTime(ToQDateTime(CDatum::GetToday(true)));
  const bool present = value.IsValid();
  if (present) edit->setDateTime(ToQDateTime(value));
  if (check == nullptr) return;
  check->setChecked(present);
  edit->setEnabled(present);
  if (!check->property("pelkDatePicker").toBool()) {
    check->setProperty("pelkDatePicker", true);
    QObject::connect(check, &QCheckBox::toggled, edit, &QWidget::setEnabled);
  }
}

}  // namespace

void DDX_TextTrim(CDataExchange& dx, QWidget* dialog, int id, CStr& text, int maxChars) {
  auto* control = FindControl<QWidget>(dialog, id);
  if (control == nullptr) return;
  if (!dx.save) {
    LoadEditText(control, text, maxChars);
    return;
  }
  QString typed;
  if (!ReadEditText(control, typed)) return;
  if (!IsRepresentable(typed)) {
    Refuse(dx, control, CStr("Der Text enthält Zeichen, die nicht gespeichert werden können."));
    return;
  }
  CStr stored = FromQString(typed);
  if (maxChars > 0 && stored.GetLength() > maxChars) {
    Refuse(dx, control,
           CStr("Bitte geben Sie höchstens ") + CStr::CStr_FromInt(maxChars, "%d") +
               CStr(" Zeichen ein."));
    return;
  }
  text = stored.Trim(" ");
}

QString DatePickerCheckName(int id) { return QStringLiteral("c%1check").arg(id); }

void DDX_DatePicker(CDataExchange& dx, QWidget* dialog, int id, CDatum& value,
                    const QString& format, bool dateOnly) {
  auto* edit = FindControl<QDateTimeEdit>(dialog, id);
  if (edit == nullptr) return;
  auto* check = dialog->findChild<QCheckBox*>(DatePickerCheckName(id));
  if (!dx.save) {
    LoadDate(edit, check, value, format);
    return;
  }
  if (check != nullptr && !check->isChecked()) {
    value = CDatum();
    return;
  }
  value = FromQDateTime(edit->dateTime());
  if (dateOnly) value = value.GetDatePart();
}

void DDX_CheckByte(CDataExchange& dx, QWidget* dialog, int id, unsigned char& flag) {
  auto* box = FindControl<QCheckBox>(dialog, id);
  if (box == nullptr) return;
  if (!dx.save) {
    const int state = flag;  // widened as the check box takes it
    box->setCheckState(state == 0                          ? Qt::Unchecked
                       : state == 2 && box->isTristate() ? Qt::PartiallyChecked
                                                         : Qt::Checked);
    return;
  }
  switch (box->checkState()) {
    case Qt::Unchecked: flag = 0; break;
    case Qt::PartiallyChecked: flag = 2; break;
    case Qt::Checked: flag = 1; break;
  }
}
