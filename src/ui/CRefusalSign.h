#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

// A refused key or action, seen as well as heard: the beep, and beside it a
// small tip just under the control that names what the control takes ("nur
// ganze Zahlen", "kein gültiges Datum"). The tip takes neither the focus nor
// the mouse, is replaced by the next refusal in the same window and goes by
// itself after a few seconds, so typing goes on undisturbed. On a desktop
// without a bell the tip is the whole sign.
class CRefusalSign : public QLabel {
  Q_OBJECT

 public:
  // How long a tip stays, in milliseconds.
  static constexpr int kShownMs = 3000;

  // Refuses at the control: the beep and the tip with the text.
  static void Show(QWidget* control, const QString& text);
  // The tip shown in the window of the control; nullptr when none is shown.
  static CRefusalSign* Shown(const QWidget* control);

  QWidget* GetControl() const { return control_; }

 private:
  explicit CRefusalSign(QWidget* window);

  void ShowAt(QWidget* control, const QString& text);
  // Under the control, or above it where the window ends below it; never
  // beyond the window's right edge.
  void PlaceAt(const QWidget* control);

  QPointer<QWidget> control_;
  QTimer hideTimer_;
};
