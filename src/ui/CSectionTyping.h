#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;

// Typing a date or a time into a picker the way it is written: a click or
// the focus selects the section under the caret; digits replace the selected
// section and move on to the next section after its last digit; the
// separator of the format ("." or ":") moves on to the next section, unless
// the digits before it have just moved on by themselves. So "01.02.2026"
// typed after a click on the day gives that date, "4.5.2026" gives the 4th of
// May, "10:30" typed into the hours gives that time, and every key typed into
// the picker stays in it. A first digit no second one can follow ("4" in a
// day, "7" in the minutes) stays in its section with the caret behind it,
// where the next digit would continue it. Other keys keep the picker's own
// handling. What the picker refuses is seen: a digit that gives no valid
// date or time (the hour 25, the day 45, the minute 75, a day beyond the
// range), a digit that would make the picker change a section by itself (31
// in the day, then 02 in the month: 28.02. would be shown; 31 in November's
// day: the 30th) and any other typed character are refused with the refusal
// sign, and the picker keeps what it showed.
class CSectionTyping : public QObject {
  Q_OBJECT

 public:
  // Gives the picker this typing, once; a picker whose format has a section
  // that is no number (a month name) keeps its own.
  static void Install(QDateTimeEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CSectionTyping(QDateTimeEdit* edit, QLineEdit* line);

  bool OnKey(QKeyEvent* event);
  void OnDigit(QKeyEvent* event);
  // Whether the picker takes no date or time with the digit typed at the
  // caret (over the selection).
  bool RefusesDigit(const QString& digit) const;
  // Whether a section other than the one typed into changed its text.
  bool ChangedOtherSection(const QStringList& before, int typed) const;
  QStringList SectionTexts() const;
  QString SectionText(int index) const;
  void Refuse(const QDateTime& shown, int section, const QString& text);
  void StayBehind(int index);
  // Forgets what was typed: the next digit starts a section.
  void ResetTyping();
  // The refusal's text for the section: a date's or a time's.
  QString InvalidText(int section) const;
  void OnSeparator();
  void SelectSection(int index);
  // How many digits the section holds at most.
  int SectionDigits(int index) const;
  // Whether the section holds as many digits as its format allows.
  bool IsSectionFull(int index) const;
  // Passes the event on to the picker's or the line's own handling.
  static void Handle(QObject* target, QEvent* event);

  QDateTimeEdit* edit_;
  QLineEdit* line_;
  // The section digits are being typed into; -1 before the first digit.
  int typingSection_ = -1;
  // The last digit completed its section and moved on to the next one.
  bool movedOn_ = false;
  // The section typed into holds one digit no second one can follow ("4" in
  // a day): the next digit is refused, the separator moves on.
  bool closedEarly_ = false;
};
