#include "CSpinButtons.h"

#include <QBoxLayout>
#include <QToolButton>

namespace {

// The wait before the first repeat and between repeats, in milliseconds.
constexpr int kRepeatDelay = 400;
constexpr int kRepeatInterval = 100;

}  // namespace

CSpinButtons::CSpinButtons(QWidget* parent) : CSpinButtons(Qt::Vertical, parent) {}

CSpinButtons::CSpinButtons(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent),
      orientation_(orientation),
      raise_(new QToolButton(this)),
      lower_(new QToolButton(this)),
      accel_{{0, 1}, {2, 5}, {5, 20}} {
  clock_.start();
  now_ = [this] { return clock_.elapsed(); };
  for (QToolButton* arrow : {raise_, lower_}) {
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(arrow, &QToolButton::released, this, &CSpinButtons::Release);
  }
  connect(raise_, &QToolButton::pressed, this, [this] { Press(+1); });
  connect(lower_, &QToolButton::pressed, this, [this] { Press(-1); });
  connect(&repeat_, &QTimer::timeout, this, [this] {
    repeat_.setInterval(kRepeatInterval);
    Repeat();
  });
  ArrangeArrows();
}

void CSpinButtons::SetOrientation(Qt::Orientation orientation) {
  orientation_ = orientation;
  ArrangeArrows();
}

void CSpinButtons::ArrangeArrows() {
  const bool vertical = orientation_ == Qt::Vertical;
  raise_->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
  lower_->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
  delete layout();
  auto* box = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  // Up above down; left before right.
  box->addWidget(vertical ? raise_ : lower_);
  box->addWidget(vertical ? lower_ : raise_);
}

void CSpinButtons::SetAccel(std::vector<SpinAccel> table) { accel_ = std::move(table); }

void CSpinButtons::SetTimeSource(std::function<qint64()> msecs) { now_ = std::move(msecs); }

void CSpinButtons::Press(int direction) {
  direction_ = direction < 0 ? -1 : +1;
  pressedAt_ = now_();
  emit Stepped(direction_ * StepForHold());
  repeat_.start(kRepeatDelay);
}

void CSpinButtons::Repeat() {
  if (direction_ != 0) emit Stepped(direction_ * StepForHold());
}

void CSpinButtons::Release() {
  direction_ = 0;
  repeat_.stop();
}

int CSpinButtons::StepForHold() const {
  const qint64 held = now_() - pressedAt_;
  int step = 1;
  for (const SpinAccel& entry : accel_) {
    if (held >= static_cast<qint64>(entry.seconds) * 1000) step = entry.increment;
  }
  return step;
}
