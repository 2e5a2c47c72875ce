#include "CRefusalSign.h"

#include <algorithm>

#include "Beep.h"

namespace {

constexpr int kGap = 2;

// The window the tip shows in: the control's, or for a control in a drop-down
// (the calendar of a date picker) the window the drop-down belongs to, so
// that the tip is not cut at the drop-down's narrow edge.
QWidget* HostOf(const QWidget* control) {
  QWidget* window = control->window();
  if (window->windowType() == Qt::Popup && window->parentWidget() != nullptr) {
    return window->parentWidget()->window();
  }
  return window;
}

}  // namespace

CRefusalSign::CRefusalSign(QWidget* window) : QLabel(window) {
  setObjectName(QStringLiteral("refusalSign"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(3);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
  colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
  setPalette(colours);
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void CRefusalSign::Show(QWidget* control, const QString& text) {
  beep::Sound();
  if (control == nullptr) return;
  QWidget* window = HostOf(control);
  auto* sign = window->findChild<CRefusalSign*>(QString(), Qt::FindDirectChildrenOnly);
  if (sign == nullptr) sign = new CRefusalSign(window);
  sign->ShowAt(control, text);
}

CRefusalSign* CRefusalSign::Shown(const QWidget* control) {
  if (control == nullptr) return nullptr;
  auto* sign = HostOf(control)->findChild<CRefusalSign*>(QString(), Qt::FindDirectChildrenOnly);
  return sign != nullptr && !sign->isHidden() ? sign : nullptr;
}

void CRefusalSign::ShowAt(QWidget* control, const QString& text) {
  control_ = control;
  setText(text);
  adjustSize();
  PlaceAt(control);
  show();
  raise();
  hideTimer_.start(kShownMs);
}

void CRefusalSign::PlaceAt(const QWidget* control) {
  const QWidget* window = parentWidget();
  const QPoint topLeft = window->mapFromGlobal(control->mapToGlobal(QPoint(0, 0)));
  int y = topLeft.y() + control->height() + kGap;
  if (y + height() > window->height()) y = std::max(0, topLeft.y() - height() - kGap);
  const int x = std::clamp(topLeft.x(), 0, std::max(0, window->width() - width()));
  move(x, y);
}
