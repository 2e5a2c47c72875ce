#include "CPainterSurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "desktop/QtText.h"

namespace {

// Hundredths of a millimetre per point (1/72 inch).
constexpr double kUnitsPerPoint = 2540.0 / 72.0;

QColor ToQColor(const PrintColor& color) { return QColor(color.r, color.g, color.b); }

int ToUnits(double millimetres) { return static_cast<int>(std::lround(millimetres * 100.0)); }

bool EndsWith(const CStr& text, const CStr& tail, CStr& head) {
  if (text.GetLength() < tail.GetLength() || text.Right(tail.GetLength()) != tail) return false;
  head = text.Left(text.GetLength() - tail.GetLength());
  return true;
}

}  // namespace

CPainterSurface::CPainterSurface(QPagedPaintDevice& device)
    : device_(&device), ownPainter_(std::make_unique<QPainter>()), painter_(ownPainter_.get()) {}

CPainterSurface::CPainterSurface(QPainter& painter) : painter_(&painter) {}

CPainterSurface::CPainterSurface(QPainter& painter, QPagedPaintDevice& paper)
    : device_(&paper), painter_(&painter) {}

CPainterSurface::~CPainterSurface() {
  if (ownPainter_ && ownPainter_->isActive()) ownPainter_->end();
}

QFont CPainterSurface::ToQFont(const CPrintFont& font, double unitsPerPoint) {
  CStr face = font.face;
  bool bold = false;
  bool italic = false;
  for (bool found = true; found;) {
    CStr head;
    found = false;
    if (EndsWith(face, " Fett", head)) {
      bold = found = true;
      face = head;
    } else if (EndsWith(face, " Kursiv", head)) {
      italic = found = true;
      face = head;
    }
  }
  QString family = ToQString(face);
  if (face.CompareNoCase("Arial") == 0) family = QStringLiteral("Liberation Sans");
  if (face.CompareNoCase("Arial Narrow") == 0) family = QStringLiteral("Liberation Sans Narrow");

  QFont result(family);
  result.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
  result.setHintingPreference(QFont::PreferNoHinting);
  result.setBold(bold);
  result.setItalic(italic);
  const double points = font.size / 10.0;
  if (unitsPerPoint > 0) {
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(points * unitsPerPoint))));
  } else if (points > 0) {
    result.setPointSizeF(points);
  }
  return result;
}

void CPainterSurface::FontChanged() { fontReady_ = false; }

const QFont& CPainterSurface::CurrentFont() const {
  if (!fontReady_) {
    CPrintFont font = GetState().font;
    if (font.face.IsEmpty() && !IsPrinting()) {
      font_ = painter_->font();
    } else {
      if (font.face.IsEmpty()) font = CPrintFont{"Arial", 90, 0};
      font_ = ToQFont(font, IsPrinting() ? kUnitsPerPoint : 0.0);
    }
    fontReady_ = true;
  }
  return font_;
}

CPrintSurface::FontMetrics CPainterSurface::GetFontMetrics() const {
  const QFontMetricsF metrics = IsPrinting() ? QFontMetricsF(CurrentFont())
                                             : QFontMetricsF(CurrentFont(), painter_->device());
  FontMetrics result;
  result.ascent = static_cast<int>(std::lround(metrics.ascent()));
  result.height = static_cast<int>(std::lround(metrics.ascent() + metrics.descent()));
  result.externalLeading = static_cast<int>(std::lround(std::max(metrics.leading(), 0.0)));
  result.averageCharWidth = static_cast<int>(std::lround(metrics.averageCharWidth()));
  return result;
}

int CPainterSurface::TextExtent(const CStr& text) const {
  const QFontMetricsF metrics = IsPrinting() ? QFontMetricsF(CurrentFont())
                                             : QFontMetricsF(CurrentFont(), painter_->device());
  return static_cast<int>(std::lround(metrics.horizontalAdvance(ToQString(text))));
}

int CPainterSurface::AverageCharWidth() const { return GetFontMetrics().averageCharWidth; }

// --- paper ---------------------------------------------------------------

QRectF CPainterSurface::PrintableMillimetres() const {
  const QPageLayout layout = device_->pageLayout();
  const auto* printer = dynamic_cast<const QPrinter*>(device_);
  if (printer != nullptr && printer->fullPage()) return layout.fullRect(QPageLayout::Millimeter);
  return layout.paintRect(QPageLayout::Millimeter);
}

PrintSize CPainterSurface::GetPaperSize() const {
  if (!IsPrinting()) return {};
  const QRectF sheet = device_->pageLayout().fullRect(QPageLayout::Millimeter);
  return {ToUnits(sheet.width()), ToUnits(sheet.height())};
}

PrintPoint CPainterSurface::GetPrintableOffset() const {
  if (!IsPrinting()) return {};
  const QRectF area = PrintableMillimetres();
  return {ToUnits(area.left()), ToUnits(area.top())};
}

PrintSize CPainterSurface::GetPrintableSize() const {
  if (!IsPrinting()) return {};
  const QRectF area = PrintableMillimetres();
  return {ToUnits(area.width()), ToUnits(area.height())};
}

// --- print job -----------------------------------------------------------

bool CPainterSurface::StartDoc(const CStr& name) {
  // A preview page's painter belongs to the preview, which runs no job.
  if (!IsPrinting() || docOpen_ || !ownPainter_) return false;
  if (auto* printer = dynamic_cast<QPrinter*>(device_)) printer->setDocName(ToQString(name));
  if (auto* writer = dynamic_cast<QPdfWriter*>(device_)) writer->setTitle(ToQString(name));
  if (!painter_->begin(device_)) return false;
  docOpen_ = true;
  pagesStarted_ = 0;
  return true;
}

// The painter begins on the first page; every further page is a new one.
bool CPainterSurface::StartPage() {
  if (!docOpen_) return false;
  if (pagesStarted_ > 0 && !device_->newPage()) return false;
  ++pagesStarted_;
  UseUnits();
  return true;
}

bool CPainterSurface::EndPage() {
  if (!docOpen_) return false;
  const auto* printer = dynamic_cast<const QPrinter*>(device_);
  return printer == nullptr || printer->printerState() != QPrinter::Error;
}

bool CPainterSurface::EndDoc() {
  if (!docOpen_) return false;
  docOpen_ = false;
  return painter_->end();
}

void CPainterSurface::AbortDoc() {
  if (!docOpen_) return;
  docOpen_ = false;
  if (auto* printer = dynamic_cast<QPrinter*>(device_)) printer->abort();
  if (painter_->isActive()) painter_->end();
}

void CPainterSurface::UseUnits() {
  painter_->resetTransform();
  painter_->scale(device_->logicalDpiX() / 2540.0, device_->logicalDpiY() / 2540.0);
}

// --- drawing -------------------------------------------------------------

QPointF CPainterSurface::Map(int x, int y) const {
  return IsPrinting() ? QPointF(x, -y) : QPointF(x, y);
}

QRectF CPainterSurface::MapRect(int left, int top, int right, int bottom) const {
  return QRectF(Map(left, top), Map(right, bottom)).normalized();
}

// On screen a shape covers the pixels a window's drawing functions give it:
// with an outline, from its left edge up to, not including, its right edge
// (and likewise in height); without one, its fill stops a pixel earlier still.
// So a shape filled without an outline next to an outlined one leaves the
// neighbour's edge line standing (the charts' bars keep their black tops
// under the grey column background).
QRectF CPainterSurface::OutlineRect(int left, int top, int right, int bottom) const {
  QRectF rect = MapRect(left, top, right, bottom);
  if (!IsPrinting() && rect.width() >= 1 && rect.height() >= 1) rect.adjust(0, 0, -1, -1);
  return rect;
}

// Dots as long as the gaps between them: one pixel on screen, half a
// millimetre on paper, whatever the pen's width.
QVector<qreal> CPainterSurface::DotPattern(int width) const {
  const double dot = IsPrinting() ? 50.0 : 1.0;
  const double step = std::max(dot / std::max(width, 1), 1.0);
  return {step, step};
}

void CPainterSurface::UsePenAndBrush() {
  const PrintPen& pen = GetState().pen;
  if (pen.visible) {
    QPen qpen(ToQColor(pen.color), pen.width);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    if (pen.dotted) qpen.setDashPattern(DotPattern(pen.width));
    painter_->setPen(qpen);
  } else {
    painter_->setPen(Qt::NoPen);
  }
  const PrintBrush& brush = GetState().brush;
  if (brush.hollow) {
    painter_->setBrush(Qt::NoBrush);
  } else if (brush.patterned) {
    painter_->setBrush(PatternBrush(brush));
  } else {
    painter_->setBrush(ToQColor(brush.color));
  }
}

// The pattern's pixels are device pixels on the screen; a paper pattern is
// scaled from its units to the device's dots as well.
QBrush CPainterSurface::PatternBrush(const PrintBrush& brush) const {
  QImage tile(8, 8, QImage::Format_RGB32);
  const QRgb ink = ToQColor(GetState().textColor).rgb();
  const QRgb paper = ToQColor(brush.color).rgb();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool set = (brush.pattern[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
      tile.setPixel(x, y, set ? paper : ink);
    }
  }
  QBrush result(tile);
  if (IsPrinting()) result.setTransform(painter_->transform().inverted());
  return result;
}

void CPainterSurface::TextOut(int x, int y, const CStr& text) {
  if (!CanDraw() || text.IsEmpty()) return;
  const QString shown = ToQString(text);
  const QFont& font = CurrentFont();
  const QFontMetricsF metrics =
      IsPrinting() ? QFontMetricsF(font) : QFontMetricsF(font, painter_->device());
  const double width = metrics.horizontalAdvance(shown);
  double dx = 0;
  if (GetState().align == kAlignRight) dx = -width;
  if (GetState().align == kAlignCenter) dx = -width / 2;

  painter_->save();
  painter_->setFont(font);
  painter_->setPen(ToQColor(GetState().textColor));
  painter_->translate(Map(x, y));
  if (GetState().font.angle != 0) painter_->rotate(-GetState().font.angle / 10.0);
  painter_->drawText(QPointF(dx, metrics.ascent()), shown);
  painter_->restore();
}

void CPainterSurface::Line(int x1, int y1, int x2, int y2) {
  if (!CanDraw()) return;
  painter_->save();
  UsePenAndBrush();
  painter_->drawLine(Map(x1, y1), Map(x2, y2));
  painter_->restore();
}

void CPainterSurface::Rectangle(int left, int top, int right, int bottom) {
  if (!CanDraw()) return;
  painter_->save();
  UsePenAndBrush();
  painter_->drawRect(OutlineRect(left, top, right, bottom));
  painter_->restore();
}

void CPainterSurface::Ellipse(int left, int top, int right, int bottom) {
  if (!CanDraw()) return;
  painter_->save();
  UsePenAndBrush();
  painter_->drawEllipse(OutlineRect(left, top, right, bottom));
  painter_->restore();
}

void CPainterSurface::Pie(int left, int top, int right, int bottom, double startDegrees,
                          double spanDegrees) {
  if (std::abs(spanDegrees) >= 360.0) {
    Ellipse(left, top, right, bottom);
    return;
  }
  if (!CanDraw()) return;
  painter_->save();
  UsePenAndBrush();
  painter_->drawPie(OutlineRect(left, top, right, bottom),
                    static_cast<int>(std::lround(startDegrees * 16)),
                    static_cast<int>(std::lround(spanDegrees * 16)));
  painter_->restore();
}

void CPainterSurface::Polyline(const std::vector<PrintPoint>& points) {
  if (!CanDraw() || points.size() < 2) return;
  QPolygonF polygon;
  for (const PrintPoint& point : points) polygon << Map(point.x, point.y);
  painter_->save();
  UsePenAndBrush();
  painter_->drawPolyline(polygon);
  painter_->restore();
}

// The corner ellipse's width and height are twice the radii Qt takes.
void CPainterSurface::RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                                int cornerHeight) {
  if (!CanDraw()) return;
  painter_->save();
  UsePenAndBrush();
  painter_->drawRoundedRect(OutlineRect(left, top, right, bottom), cornerWidth / 2.0, cornerHeight / 2.0,
                            Qt::AbsoluteSize);
  painter_->restore();
}

void CPainterSurface::DrawImage(int left, int top, int right, int bottom, const QImage& image) {
  if (!CanDraw() || image.isNull()) return;
  painter_->save();
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
  painter_->drawImage(MapRect(left, top, right, bottom), image);
  painter_->restore();
}

void CPainterSurface::FillRect(int left, int top, int right, int bottom, const PrintColor& color) {
  if (!CanDraw()) return;
  painter_->fillRect(MapRect(left, top, right, bottom), ToQColor(color));
}
