#include "CMonthPicker.h"

#include <QKeyEvent>
#include <QStringList>

#include "desktop/QtText.h"
#include "records/CDatum.h"
#include "ui/CDropDownCalendarKeys.h"
#include "ui/QtDates.h"

namespace {

// A month as a number that grows by one from month to month.
int MonthNumber(const QDate& date) { return date.year() * 12 + date.month() - 1; }

QString Abbreviation(int month) { return ToQString(CDatum(2000, month, 1).Format("%b")); }

}  // namespace

CMonthPicker::CMonthPicker(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  CDropDownCalendarKeys::Install(this);
}

QString CMonthPicker::MonthText(const QDateTime& value) {
  if (!value.isValid()) return QString();
  return Abbreviation(value.date().month()) + QStringLiteral(". ") +
         QString::number(value.date().year());
}

QDateTime CMonthPicker::ParseMonth(const QString& text) {
  const QStringList parts = text.simplified().split(QLatin1Char(' '));
  if (parts.size() != 2) return {};
  QString name = parts[0];
  if (name.endsWith(QLatin1Char('.'))) name.chop(1);
  bool isNumber = false;
  const int year = parts[1].toInt(&isNumber);
  if (!isNumber || parts[1].size() != 4) return {};
  for (int month = 1; month <= 12; ++month) {
    if (name.compare(Abbreviation(month), Qt::CaseInsensitive) == 0) {
      return QDateTime(QDate(year, month, 1), QTime(0, 0), Qt::UTC);
    }
  }
  return {};
}

void CMonthPicker::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F4:
      QDateEdit::keyPressEvent(event);
      return;
    default:
      // Typing into the picker works on the sections of Qt's format, which
      // the program's month texts do not follow.
      event->ignore();
  }
}

// Tab moves to the next control, not to the next section of the date.
bool CMonthPicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

QString CMonthPicker::textFromDateTime(const QDateTime& value) const { return MonthText(value); }

QDateTime CMonthPicker::dateTimeFromText(const QString& text) const {
  const QDateTime parsed = ParseMonth(text);
  return parsed.isValid() ? parsed : dateTime();
}

QValidator::State CMonthPicker::validate(QString& input, int&) const {
  const QDateTime parsed = ParseMonth(input);
  if (!parsed.isValid()) return QValidator::Intermediate;
  const int month = MonthNumber(parsed.date());
  const bool inRange = month >= MonthNumber(minimumDate()) && month <= MonthNumber(maximumDate());
  return inRange ? QValidator::Acceptable : QValidator::Intermediate;
}

void CMonthPicker::fixup(QString& input) const { input = MonthText(dateTime()); }

void CMonthPicker::stepBy(int steps) {
  QDate target = date().addMonths(steps);
  if (target < minimumDate()) target = minimumDate();
  if (target > maximumDate()) target = maximumDate();
  setDate(target);
}

QAbstractSpinBox::StepEnabled CMonthPicker::stepEnabled() const {
  StepEnabled enabled = StepNone;
  const int month = MonthNumber(date());
  if (month > MonthNumber(minimumDate())) enabled |= StepDownEnabled;
  if (month < MonthNumber(maximumDate())) enabled |= StepUpEnabled;
  return enabled;
}
