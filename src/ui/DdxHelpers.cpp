#include "DdxHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVariant>
#include <QVariantList>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "CDropDownCalendarKeys.h"
#include "CSectionTyping.h"
#include "Cp1252Validator.h"
#include "LoadedValue.h"
#include "QtDates.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "desktop/QtText.h"
#include "records/FieldValues.h"
#include "records/GlobalConstants.h"

Q_DECLARE_METATYPE(CDatum)

namespace {

const CStr kCheckCaption("Eingabe prüfen ...");

// The text a text edit shows, line ends as the files keep them.
bool ReadEditText(QWidget* control, QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    text = line->text();
    return true;
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    text = MultiLineEditText(plain);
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

QByteArray ToBytes(const CStr& text) {
  const std::string& bytes = text.Bytes();
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

CStr FromBytes(const QByteArray& bytes) {
  return CStr::FromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void Refuse(CDataExchange& dx, QWidget* control, const CStr& text) {
  Platform::GetPrompts().Ask(text, kCheckCaption, PromptIcon::Warning, PromptButtons::Ok);
  dx.Fail(control);
}

// What a date picker shows: the date-time and whether its check box (if any)
// is ticked.
QVariant ShownDate(const QDateTimeEdit* edit, const QCheckBox* check) {
  return QVariantList{edit->dateTime(), check == nullptr || check->isChecked()};
}

void LoadDate(QDateTimeEdit* edit, QCheckBox* check, const CDatum& value, const QString& format) {
  const GlobalConstants& constants = GlobalConstants::Get();
  edit->setTimeSpec(Qt::UTC);
  edit->setDisplayFormat(format);
  edit->setCalendarPopup(true);
  CDropDownCalendarKeys::Install(edit);
  CSectionTyping::Install(edit);
  edit->setDateTimeRange(ToQDateTime(constants.MinDate), ToQDateTime(constants.MaxDate));
  edit->setDateTime(ToQDateTime(CDatum::GetToday(true)));
  const bool present = value.IsValid();
  if (present) edit->setDateTime(ToQDateTime(value));
  if (check != nullptr) {
    check->setChecked(present);
    edit->setEnabled(present);
    if (!check->property("pelkDatePicker").toBool()) {
      check->setProperty("pelkDatePicker", true);
      QObject::connect(check, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    }
  }
  RememberLoad(edit, QVariant::fromValue(value), ShownDate(edit, check));
}

CDatum ReadDate(const QDateTimeEdit* edit, const QCheckBox* check, bool dateOnly) {
  if (check != nullptr && !check->isChecked()) return CDatum();
  const CDatum value = FromQDateTime(edit->dateTime());
  return dateOnly ? value.GetDatePart() : value;
}

// The entry of the flag's bit among the list's entries, -1 for none.
int StatusIndex(int flag, int entries) { return FlagToIndex(flag, std::min(entries, 31)); }

}  // namespace

// The raw text keeps non-breaking blanks, which the plain text would turn
// into blanks.
QString MultiLineEditText(const QPlainTextEdit* plain) {
  QString text = plain->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void DDX_TextTrim(CDataExchange& dx, QWidget* control, CStr& text, int maxChars) {
  if (control == nullptr) return;
  QString shown;
  if (!dx.save) {
    LoadEditText(control, text, maxChars);
    if (ReadEditText(control, shown)) RememberLoad(control, ToBytes(text), shown);
    return;
  }
  if (!ReadEditText(control, shown)) return;
  if (IsUnchanged(control, shown)) {
    text = FromBytes(LoadedValue(control).toByteArray());
    return;
  }
  if (!IsRepresentable(shown)) {
    Refuse(dx, control, CStr("Der Text enthält Zeichen, die nicht gespeichert werden können."));
    return;
  }
  CStr stored = FromQString(shown);
  if (maxChars > 0 && stored.GetLength() > maxChars) {
    Refuse(dx, control,
           CStr("Bitte geben Sie höchstens ") + CStr::CStr_FromInt(maxChars, "%d") +
               CStr(" Zeichen ein."));
    return;
  }
  text = stored.Trim(" ");
}

void DDX_DatePicker(CDataExchange& dx, QDateTimeEdit* edit, QCheckBox* check, CDatum& value,
                    const QString& format, bool dateOnly) {
  if (edit == nullptr) return;
  if (!dx.save) {
    LoadDate(edit, check, value, format);
    return;
  }
  value = IsUnchanged(edit, ShownDate(edit, check)) ? LoadedValue(edit).value<CDatum>()
                                                    : ReadDate(edit, check, dateOnly);
}

void DDX_StatusCombo(CDataExchange& dx, QComboBox* combo, int& flag) {
  if (combo == nullptr) return;
  if (!dx.save) {
    combo->setCurrentIndex(StatusIndex(flag, combo->count()));
    RememberLoad(combo, flag, combo->currentIndex());
    return;
  }
  const int index = combo->currentIndex();
  if (IsUnchanged(combo, index)) {
    flag = LoadedValue(combo).toInt();
  } else {
    flag = index < 0 ? -1 : 1 << index;
  }
}

void DDX_CheckByte(CDataExchange& dx, QCheckBox* box, unsigned char& flag) {
  if (box == nullptr) return;
  if (!dx.save) {
    const int state = flag;  // widened as the check box takes it
    box->setCheckState(state == 0                          ? Qt::Unchecked
                       : state == 2 && box->isTristate() ? Qt::PartiallyChecked
                                                         : Qt::Checked);
    RememberLoad(box, state, static_cast<int>(box->checkState()));
    return;
  }
  if (IsUnchanged(box, static_cast<int>(box->checkState()))) {
    flag = static_cast<unsigned char>(LoadedValue(box).toInt());
    return;
  }
  switch (box->checkState()) {
    case Qt::Unchecked: flag = 0; break;
    case Qt::PartiallyChecked: flag = 2; break;
    case Qt::Checked: flag = 1; break;
  }
}

void DDX_IntEdit(CDataExchange& dx, QLineEdit* edit, int& value, int maxChars) {
  if (edit == nullptr) return;
  edit->setMaxLength(maxChars);
  if (edit->text().isEmpty()) {
    edit->setText(QStringLiteral("0"));
    edit->selectAll();
  }
  if (!dx.save) {
    edit->setText(QString::number(value));
    return;
  }
  bool ok = false;
  const int read = edit->text().trimmed().toInt(&ok);
  value = ok ? read : 0;
}

void DDX_TextBuffer(CDataExchange& dx, QWidget* control, char* buffer, int size) {
  if (size < 2) return;
  CStr text = CStr::FromBytes(std::string_view(buffer, ::strnlen(buffer, size)));
  DDX_TextTrim(dx, control, text, size - 2);
  if (!dx.save) return;
  const std::string_view bytes = text.Bytes();
  const std::size_t kept = std::min(bytes.size(), static_cast<std::size_t>(size - 1));
  std::fill(buffer, buffer + size, '\0');
  std::copy_n(bytes.data(), kept, buffer);
}
