#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class QToolButton;

// One entry of a spin control's acceleration table: from `seconds` of
// holding an arrow on, each step moves by `increment`.
struct SpinAccel {
  int seconds = 0;
  int increment = 1;
};

// A spin control of two arrow buttons, up and down (or right and left when
// laid out horizontally). Pressing an arrow steps once at once; holding it
// steps again and again, by the increment of the acceleration table's last
// entry whose seconds the arrow has been held. The up (right) arrow steps by
// +increment, the down (left) arrow by -increment. The dialog decides what
// a step changes.
class CSpinButtons : public QWidget {
  Q_OBJECT
  Q_PROPERTY(Qt::Orientation orientation READ GetOrientation WRITE SetOrientation)

 public:
  explicit CSpinButtons(QWidget* parent = nullptr);
  explicit CSpinButtons(Qt::Orientation orientation, QWidget* parent = nullptr);

  Qt::Orientation GetOrientation() const { return orientation_; }
  void SetOrientation(Qt::Orientation orientation);
  // The acceleration table in ascending seconds; the first entry should
  // start at 0. An empty table steps by 1.
  void SetAccel(std::vector<SpinAccel> table);
  const std::vector<SpinAccel>& GetAccel() const { return accel_; }

  // The clock the holding time is measured with, in milliseconds.
  void SetTimeSource(std::function<qint64()> msecs);
  // What the arrows do, callable directly: a press (+1 up/right, -1
  // down/left) steps once; each repeat while held steps by the increment for
  // the time held; the release ends the hold.
  void Press(int direction);
  void Repeat();
  void Release();

 signals:
  void Stepped(int delta);

 private:
  void ArrangeArrows();
  int StepForHold() const;

  Qt::Orientation orientation_ = Qt::Vertical;
  QToolButton* raise_ = nullptr;
  QToolButton* lower_ = nullptr;
  std::vector<SpinAccel> accel_;
  std::function<qint64()> now_;
  QElapsedTimer clock_;
  QTimer repeat_;
  qint64 pressedAt_ = 0;
  int direction_ = 0;
};
