#include "CRechnungsLayoutPreview.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

#include "desktop/QtText.h"
#include "ui/CPainterSurface.h"
#include "ui/PrintGeometry.h"

namespace {

constexpr int kUnitsPerInch = 2540;  // hundredths of a millimetre
constexpr int kFontSize = 100;       // tenths of a point

const QColor kGridColour(200, 200, 200);
const QColor kHighlightColour(200, 0, 0);
const QColor kBoxColour(0, 0, 200);

// Pixels at a logical resolution in hundredths of a millimetre.
int ToHundredths(double pixels, int dpi) {
  return dpi <= 0 ? 0 : static_cast<int>(std::lround(pixels * kUnitsPerInch / dpi));
}

QFont PreviewFont() {
  return CPainterSurface::ToQFont(CPrintFont{CStr("Arial Narrow"), kFontSize, 0}, 0.0);
}

}  // namespace

CRechnungsLayoutPreview::CRechnungsLayoutPreview(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(PreviewFont());
}

void CRechnungsLayoutPreview::SetLayout(const CRechnungsLayout* layout, LayoutField focus) {
  layout_ = layout;
  focus_ = focus;
}

int CRechnungsLayoutPreview::ComputeScale(QSize client) {
  return rechnungs_layout_boxes::ComputeScale(client.width(), client.height());
}

// ---------------------------------------------------------------------------
// Input

void CRechnungsLayoutPreview::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    ReportPoint(event->position().toPoint());
  }
}

void CRechnungsLayoutPreview::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) ReportPoint(event->position().toPoint());
}

void CRechnungsLayoutPreview::ReportPoint(const QPoint& point) {
  const std::optional<CRechnungsLayout::Point> onSheet =
      rechnungs_layout_boxes::PointOnSheet(point.x(), point.y(), width(), height());
  if (onSheet) emit FieldPlaced(onSheet->x, onSheet->y);
}

// ---------------------------------------------------------------------------
// Painting

void CRechnungsLayoutPreview::paintEvent(QPaintEvent*) { OnPaint(); }

void CRechnungsLayoutPreview::OnPaint() {
  scale_ = ComputeScale(size());
  if (scale_ == 0) return;
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.fillRect(rect(), QApplication::palette().color(QPalette::Base));
  DrawGrid(painter);
  if (layout_ == nullptr) return;
  const int height = SampleMetrics().height;
  for (const Box& box : FieldBoxes()) DrawFieldBox(painter, box, height);
}

// Grey lines every 10 mm that only darken what lies below them.
void CRechnungsLayoutPreview::DrawGrid(QPainter& painter) const {
  painter.save();
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.setPen(QPen(kGridColour, 0));
  for (int x = 0; x <= kSheetWidth; x += kGrid) {
    painter.drawLine(x / scale_, 0, x / scale_, height());
  }
  for (int y = 0; y <= kSheetHeight; y += kGrid) {
    painter.drawLine(0, y / scale_, width(), y / scale_);
  }
  painter.restore();
}

void CRechnungsLayoutPreview::DrawFieldBox(QPainter& painter, const Box& box, int height) const {
  const rechnungs_layout_boxes::PixelBox pixels =
      rechnungs_layout_boxes::ToPixels(box, layout_->Offset, height, scale_);
  painter.setPen(QPen(Qt::black, 0));
  if (pixels.crossHair) {
    painter.drawLine(pixels.cornerX, 0, pixels.cornerX, kSheetHeight / scale_);
    painter.drawLine(0, pixels.cornerY, kSheetWidth / scale_, pixels.cornerY);
  }
  painter.setBrush(pixels.red ? kHighlightColour : kBoxColour);
  painter.drawRect(pixels.left, pixels.top, pixels.width, pixels.height);
}

std::vector<CRechnungsLayoutPreview::Box> CRechnungsLayoutPreview::FieldBoxes() const {
  Metrics metrics = SampleMetrics();
  for (int i = 0; i < CRechnungsLayout::kTextCount; ++i) {
    metrics.texts[static_cast<std::size_t>(i)] = TextWidth(layout_->GetText(i));
  }
  return rechnungs_layout_boxes::FieldBoxes(*layout_, focus_, metrics);
}

// ---------------------------------------------------------------------------
// Measuring

const CRechnungsLayoutPreview::Metrics& CRechnungsLayoutPreview::SampleMetrics() const {
  static std::optional<Metrics> measured;
  if (!measured) {
    const QFontMetricsF metrics(font(), this);
    const auto width = [&](const char* sample) {
      return ToHundredths(metrics.horizontalAdvance(QString::fromLatin1(sample)), logicalDpiX());
    };
    measured = Metrics{ToHundredths(metrics.height(), logicalDpiY()),
                       width("88.88.8888"),
                       width("888,88"),
                       width("(88,8%)"),
                       width("8888,88"),
                       width("88888,8"),
                       {}};
  }
  return *measured;
}

int CRechnungsLayoutPreview::TextWidth(const CStr& text) const {
  const QFontMetricsF metrics(font(), this);
  return ToHundredths(metrics.horizontalAdvance(ToQString(text)), logicalDpiX());
}
