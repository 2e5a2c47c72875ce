#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <cstdint>
#include <vector>

// A month calendar: ISO week numbers, Monday first, no mark for today, and
// bold days given as one 32-bit mask per shown month (the partly shown
// months before and after included). With a range limit it selects a span
// of days: a click sets its first day, Shift+click or a drag its last; the
// span is drawn highlighted and held to the limit from the day clicked first.
class CMonthCalendar : public QCalendarWidget {
  Q_OBJECT

 public:
  // The weeks the calendar shows, seven days each.
  static constexpr int kShownDays = 42;

  explicit CMonthCalendar(QWidget* parent = nullptr);

  // The first and last day shown; the months from the first's to the last's
  // are the shown months, one mask each.
  QDate FirstShownDay() const;
  QDate LastShownDay() const;
  int ShownMonthCount() const;
  // Makes the days of the masks bold (mask 0 is the first shown day's
  // month; bit d - 1 stands for day d) and every other day plain.
  void SetDayStates(const std::vector<std::uint32_t>& masks);
  bool IsDayBold(const QDate& day) const;

  // Range selection of at most maxDays days; 0 selects single days only.
  void SetMaxSelectionDays(int maxDays) { maxDays_ = maxDays; }
  // Shows the span as given (not held to the limit) and the month of its
  // first day; it does not count as the user's choice.
  void SetSelectedRange(const QDate& first, const QDate& last);
  QDate GetRangeFirst() const;
  QDate GetRangeLast() const;
  // Whether the user chose a span since SetSelectedRange.
  bool IsRangeChosen() const { return chosen_; }
  // What a click does: a new span of the one day, or (extend) the span from
  // its anchor to the day, held to the limit.
  void SelectDay(const QDate& day, bool extend);

 signals:
  // The user changed the span.
  void RangeChanged();
  // Other months are shown; the bold days were cleared and are asked for
  // again.
  void ShownMonthsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnSelectionChanged();
  void ApplyFormats();
  QDate HeldToLimit(const QDate& day) const;

  std::vector<std::uint32_t> masks_;
  int maxDays_ = 0;
  QDate anchor_;
  QDate end_;
  bool chosen_ = false;
  bool setting_ = false;
  bool dragging_ = false;
  bool dragStarted_ = false;
};
