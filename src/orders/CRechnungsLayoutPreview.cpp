#include "CRechnungsLayoutPreview.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "RechnungsLayoutFields.h"
#include "desktop/QtText.h"
#include "ui/CPainterSurface.h"
#include "ui/PrintGeometry.h"

namespace {

namespace fields = rechnungs_layout_fields;

constexpr int kUnitsPerInch = 2540;  // hundredths of a millimetre
constexpr int kFontSize = 100;       // tenths of a point
constexpr int kFirstAddressId = 1203;
constexpr int kAddressIds = 3;
constexpr int kTerminDatumId = 1215;
constexpr int kKaufDatumId = 1217;
constexpr int kEinheitenId = 1221;
constexpr int kArtikelId = 1223;
constexpr int kMwstSatzId = 1226;
constexpr int kGesamtbetragId = 1228;
constexpr int kFirstSumId = 1230;
constexpr int kSumIds = 2;
constexpr int kTextIds = 3;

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

void CRechnungsLayoutPreview::SetLayout(const CRechnungsLayout* layout, int focusId) {
  layout_ = layout;
  focusId_ = focusId;
}

int CRechnungsLayoutPreview::ComputeScale(QSize client) {
  if (client.isEmpty()) return 0;
  const int mean = (kSheetWidth / client.width() + kSheetHeight / client.height()) / 2;
  return std::max(kMinScale, 10 * ((mean + 5) / 10));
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

// A point outside (the widget keeps the moves while a button is held) counts
// at the nearest edge of the client area.
void CRechnungsLayoutPreview::ReportPoint(const QPoint& point) {
  const int scale = ComputeScale(size());
  if (scale == 0) return;
  const int x = std::clamp(point.x(), 0, width() - 1);
  const int y = std::clamp(point.y(), 0, height() - 1);
  emit FieldPlaced(x * scale, y * scale);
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
  int left = (box.x + layout_->Offset.x) / scale_;
  const int top = (box.y + layout_->Offset.y) / scale_;
  const int width = box.width / scale_;
  painter.setPen(QPen(Qt::black, 0));
  if (box.crossHair) {
    painter.drawLine(left, 0, left, kSheetHeight / scale_);
    painter.drawLine(0, top, kSheetWidth / scale_, top);
  }
  if (box.rightAligned) left -= width;
  painter.setBrush(box.highlighted || box.crossHair ? kHighlightColour : kBoxColour);
  painter.drawRect(left, top, width, height / scale_);
}

std::vector<CRechnungsLayoutPreview::Box> CRechnungsLayoutPreview::FieldBoxes() const {
  const CRechnungsLayout& l = *layout_;
  const Metrics& metrics = SampleMetrics();
  const bool offset = FocusIn(fields::kOffsetX, 2);
  std::vector<Box> boxes;
  boxes.push_back(Box{0, 0, 0, false, false, offset});
  const CRechnungsLayout::Box* address[] = {&l.KundenName, &l.Strasse, &l.Telefon, &l.Wohnort};
  for (int i = 0; i < 4; ++i) {
    const int first = kFirstAddressId + i * kAddressIds;
    boxes.push_back(Box{address[i]->x, address[i]->y, address[i]->width, false, offset,
                        FocusIn(first, kAddressIds)});
  }
  boxes.push_back(Box{l.TerminDatum.x, l.TerminDatum.y, metrics.date, false, offset,
                      FocusIn(kTerminDatumId, 2)});
  boxes.push_back(
      Box{l.KaufDatum.x, l.KaufDatum.y, metrics.date, false, offset, FocusIn(kKaufDatumId, 2)});
  AddRows(boxes, metrics);
  const CRechnungsLayout::Point* sums[] = {&l.MwstBetrag, &l.Nettosumme, &l.Bruttosumme};
  for (int i = 0; i < 3; ++i) {
    boxes.push_back(Box{sums[i]->x, sums[i]->y, metrics.sum, true, offset,
                        FocusIn(kFirstSumId + i * kSumIds, kSumIds)});
  }
  for (int i = 0; i < CRechnungsLayout::kTextCount; ++i) {
    const CRechnungsLayout::Text& text = l.Texte[static_cast<std::size_t>(i)];
    boxes.push_back(Box{text.pos.x, text.pos.y, TextWidth(l.GetText(i)), false, offset,
                        FocusIn(fields::kFirstText + i * kTextIds, kTextIds)});
  }
  return boxes;
}

// The position rows: units, article, VAT rate and total of each row, one
// line spacing apart; the cross-hair on the first row only.
void CRechnungsLayoutPreview::AddRows(std::vector<Box>& boxes, const Metrics& metrics) const {
  const CRechnungsLayout& l = *layout_;
  const bool rows =
      FocusIn(fields::kOffsetX, 2) || focusId_ == fields::kLines || focusId_ == fields::kSpacing;
  const struct {
    CRechnungsLayout::Point at;
    int width;
    bool rightAligned;
    int firstId;
    int ids;
  } columns[] = {
      {l.Einheiten, metrics.units, true, kEinheitenId, 2},
      {{l.Artikel.x, l.Artikel.y}, l.Artikel.width, false, kArtikelId, 3},
      {l.MwstSatz, metrics.vatRate, true, kMwstSatzId, 2},
      {l.Gesamtbetrag, metrics.total, true, kGesamtbetragId, 2},
  };
  const int lines = std::clamp(l.Zeilen, 0, CRechnungsLayout::kMaxLines);
  for (int row = 0; row < lines; ++row) {
    for (const auto& column : columns) {
      const bool focused = FocusIn(column.firstId, column.ids);
      boxes.push_back(Box{column.at.x, column.at.y + row * l.ZeilenAbstand, column.width,
                          column.rightAligned, rows || focused, focused && row == 0});
    }
  }
}

bool CRechnungsLayoutPreview::FocusIn(int first, int count) const {
  return focusId_ >= first && focusId_ < first + count;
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
                       width("88888,8")};
  }
  return *measured;
}

int CRechnungsLayoutPreview::TextWidth(const CStr& text) const {
  const QFontMetricsF metrics(font(), this);
  return ToHundredths(metrics.horizontalAdvance(ToQString(text)), logicalDpiX());
}
