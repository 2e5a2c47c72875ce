#include "CInfoPopup.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kPointSize = 8;
constexpr int kWidthExtra = 10;  // beyond the widest line
constexpr int kHeightExtra = 4;  // beyond the lines
constexpr int kMargin = 2;       // left and right of the text
constexpr int kBorder = 1;

// The lines the text takes at that width, wrapped ones included. Counted
// line by line: a bounding rectangle's height divided by the line spacing
// miscounts in faces whose lines are taller than their spacing.
int CountLines(const QString& text, const QFont& font, int width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  int lines = 0;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      ++lines;
    }
    layout.endLayout();
  }
  return std::max(lines, 1);
}

}  // namespace

CInfoPopup::CInfoPopup(QWidget* parent, const QString& text, int delayMs)
    : QLabel(parent), area_(parent != nullptr ? parent->rect() : QRect()) {
  hide();
  QFont small = QApplication::font();
  small.setPointSize(kPointSize);
  setFont(small);
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kBorder);
  setContentsMargins(kMargin, 0, kMargin, 0);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setAutoFillBackground(true);
  setCursor(Qt::ArrowCursor);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  size_ = ComputeSize();
  resize(size_);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &CInfoPopup::OnDelay);
  timer_.start(std::max(delayMs, 0));
}

// As wide as the widest line (each trimmed), at most kMaxWidth; as high as
// the lines it takes at that width, wrapped ones included.
QSize CInfoPopup::ComputeSize() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  for (const QString& line : text().split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
  }
  const int width = std::min(widest + kWidthExtra, kMaxWidth);
  const int textWidth = std::max(width - 2 * (kMargin + kBorder), 1);
  // The label lays its lines out at the font's exact spacing rounded up.
  const int lineHeight =
      std::max(static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing())), 1);
  return QSize(width, CountLines(text(), font(), textWidth) * lineHeight + kHeightExtra);
}

QPoint CInfoPopup::PlaceAt(const QPoint& pointer, const QSize& size, const QRect& area) {
  const int right = area.x() + area.width();
  const int bottom = area.y() + area.height();
  int x = pointer.x();
  if (x + size.width() > right) x = right - size.width();
  int y = pointer.y() + kCursorGap;
  if (y + size.height() > bottom) y = pointer.y() - size.height() - kCursorGap;
  return QPoint(x, y);
}

void CInfoPopup::ShowAt(const QPoint& pointer) {
  timer_.stop();
  setGeometry(QRect(PlaceAt(pointer, size_, area_), size_));
  show();
  raise();
}

void CInfoPopup::OnDelay() {
  const QWidget* owner = parentWidget();
  ShowAt(owner != nullptr ? owner->mapFromGlobal(QCursor::pos()) : QCursor::pos());
}

void CInfoPopup::mouseMoveEvent(QMouseEvent* event) {
  hide();
  event->accept();
}

void CInfoPopup::mousePressEvent(QMouseEvent* event) { event->accept(); }
void CInfoPopup::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void CInfoPopup::keyPressEvent(QKeyEvent* event) { event->accept(); }
void CInfoPopup::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }
