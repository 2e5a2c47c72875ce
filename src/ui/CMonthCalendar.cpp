#include "CMonthCalendar.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QTextCharFormat>

#include "CCalendarKeys.h"

CMonthCalendar::CMonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
  // Months and weekdays in German, "Jänner" as the program's own tables.
  setLocale(QLocale(QLocale::German, QLocale::Austria));
  setFirstDayOfWeek(Qt::Monday);
  setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  // Days are marked only by bold type: no colour for the weekend.
  for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) setWeekdayTextFormat(day, QTextCharFormat());
  connect(this, &QCalendarWidget::selectionChanged, this, &CMonthCalendar::OnSelectionChanged);
  connect(this, &QCalendarWidget::currentPageChanged, this, [this] {
    masks_.clear();
    emit ShownMonthsChanged();
    ApplyFormats();
  });
  if (auto* view = findChild<QAbstractItemView*>()) view->viewport()->installEventFilter(this);
  CCalendarKeys::Install(this);
}

// The grid starts in the week before the first of the month, a whole week
// before it when the month begins on a Monday.
QDate CMonthCalendar::FirstShownDay() const {
  const QDate first(yearShown(), monthShown(), 1);
  int before = (first.dayOfWeek() - Qt::Monday + 7) % 7;
  if (before == 0) before = 7;
  return first.addDays(-before);
}

QDate CMonthCalendar::LastShownDay() const { return FirstShownDay().addDays(kShownDays - 1); }

int CMonthCalendar::ShownMonthCount() const {
  const QDate first = FirstShownDay();
  const QDate last = LastShownDay();
  return (last.year() - first.year()) * 12 + last.month() - first.month() + 1;
}

void CMonthCalendar::SetDayStates(const std::vector<std::uint32_t>& masks) {
  masks_ = masks;
  ApplyFormats();
}

bool CMonthCalendar::IsDayBold(const QDate& day) const {
  const QDate first = FirstShownDay();
  const int index = (day.year() - first.year()) * 12 + day.month() - first.month();
  if (index < 0 || index >= static_cast<int>(masks_.size())) return false;
  return (masks_[static_cast<std::size_t>(index)] >> (day.day() - 1) & 1u) != 0;
}

void CMonthCalendar::SetSelectedRange(const QDate& first, const QDate& last) {
  anchor_ = first;
  end_ = last;
  chosen_ = false;
  setting_ = true;
  setSelectedDate(first);
  setCurrentPage(first.year(), first.month());
  setting_ = false;
  ApplyFormats();
}

QDate CMonthCalendar::GetRangeFirst() const { return anchor_ <= end_ ? anchor_ : end_; }
QDate CMonthCalendar::GetRangeLast() const { return anchor_ <= end_ ? end_ : anchor_; }

void CMonthCalendar::SelectDay(const QDate& day, bool extend) {
  if (!day.isValid()) return;
  if (!extend || maxDays_ <= 0 || !anchor_.isValid()) anchor_ = day;
  end_ = maxDays_ <= 0 ? anchor_ : HeldToLimit(day);
  chosen_ = true;
  ApplyFormats();
  emit RangeChanged();
}

QDate CMonthCalendar::HeldToLimit(const QDate& day) const {
  const qint64 span = anchor_.daysTo(day);
  if (span >= maxDays_) return anchor_.addDays(maxDays_ - 1);
  if (-span >= maxDays_) return anchor_.addDays(-(maxDays_ - 1));
  return day;
}

void CMonthCalendar::OnSelectionChanged() {
  if (setting_) return;
  const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
  const bool extend = shift || (dragging_ && dragStarted_);
  SelectDay(selectedDate(), extend);
  if (dragging_) dragStarted_ = true;
}

// A press starts a drag whose later days extend the span.
bool CMonthCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    dragging_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    dragStarted_ = false;
  } else if (event->type() == QEvent::MouseButtonRelease) {
    dragging_ = false;
  }
  return QCalendarWidget::eventFilter(watched, event);
}

void CMonthCalendar::ApplyFormats() {
  setDateTextFormat(QDate(), QTextCharFormat());
  const bool showRange = maxDays_ > 0 && anchor_.isValid();
  const QPalette& colours = palette();
  for (QDate day = FirstShownDay(); day <= LastShownDay(); day = day.addDays(1)) {
    QTextCharFormat format;
    if (IsDayBold(day)) format.setFontWeight(QFont::Bold);
    if (showRange && day >= GetRangeFirst() && day <= GetRangeLast()) {
      format.setBackground(colours.color(QPalette::Highlight));
      format.setForeground(colours.color(QPalette::HighlightedText));
    }
    if (format.propertyCount() > 0) setDateTextFormat(day, format);
  }
}
