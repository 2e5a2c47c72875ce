#pragma once

#include <QObject>

class QCalendarWidget;

// A calendar's days are picked with the mouse and the arrow keys only: the
// calendar's own little date editor, which opens at a typed digit and turns
// partly typed dates into days the user never meant, is switched off, and a
// typed character is refused with the refusal sign, so nothing typed ever
// changes the picked day. Keys that move or confirm (arrows, Page Up/Down,
// Home, End, Return, Escape, Tab) keep the calendar's own handling.
class CCalendarKeys : public QObject {
  Q_OBJECT

 public:
  // The text the refusal shows.
  static const QString& RefusalText();
  // Gives the calendar these keys, once.
  static void Install(QCalendarWidget* calendar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CCalendarKeys(QCalendarWidget* calendar);

  QCalendarWidget* calendar_;
};
