#include "CKundenAnalyseChart.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "AnalyseInfoText.h"
#include "analysis/CKundenAnalyse.h"
#include "app/GridCell.h"
#include "desktop/QtText.h"
#include "desktop/QtTextMeasurer.h"
#include "lists/CColumnLayout.h"
#include "ui/CInfoPopup.h"

namespace {

namespace pictures = analyse_pictures;

constexpr int kHeaderRows = 3;
constexpr int kDayWidth = 3;
constexpr int kWeekWidth = 7 * kDayWidth;
constexpr int kCellPoints = 10;
constexpr int kBarPoints = 8;
constexpr int kStatusIconLeft = 3;

const QColor kToday(160, 160, 255);

bool SameSale(const CKundenAnalyseGeometry::SaleHit& a, const CKundenAnalyseGeometry::SaleHit& b) {
  return a.Row == b.Row && a.Sale == b.Sale;
}

QFont ArialFont(int points) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(points);
  return font;
}

}  // namespace

CKundenAnalyseChart::CKundenAnalyseChart(QWidget* parent)
    : QAbstractScrollArea(parent),
      cellFont_(ArialFont(kCellPoints)),
      barFont_(ArialFont(kBarPoints)),
      cellMeasurer_(std::make_unique<QtTextMeasurer>(cellFont_)),
      tints_{QColor(220, 255, 255), QColor(170, 255, 255), QColor(190, 230, 230),
             QColor(145, 230, 230)},
      todayBrush_(kToday),
      barBrush_(QColor(255, 255, 0)),
      partyBarBrush_(QColor(215, 215, 0)),
      solidPen_(Qt::black, 1, Qt::SolidLine),
      dottedPen_(Qt::black, 1, Qt::DotLine) {
  setObjectName(QStringLiteral("CKundenAnalyseChart"));
  textHeight_ = std::max(QFontMetrics(cellFont_).lineSpacing(), 1);
  geometry_.RowHeight = textHeight_ + 2;
  for (int pattern = 0; pattern < pictures::kPatternCount; ++pattern) {
    const QBitmap bits = pictures::PatternBitmap(pattern);
    for (int colour = 0; colour < pictures::kEventColourCount; ++colour) {
      patternBrushes_[static_cast<std::size_t>(pattern)][static_cast<std::size_t>(colour)] =
          QBrush(pictures::EventColour(colour), bits);
    }
  }
  for (int index = 0; index < pictures::kEventIconCount; ++index) {
    eventIcons_[static_cast<std::size_t>(index)] = pictures::EventIcon(index);
  }
  for (int index = 0; index < kAppointmentStatusImageCount; ++index) {
    statusIcons_[static_cast<std::size_t>(index)] = AppointmentStatusImage(index);
  }
  // Painting covers the whole client area: nothing is erased first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  viewport()->setMouseTracking(true);
  setFrameShape(QFrame::NoFrame);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(1);
  connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this](int action) { OnScrollAction(Qt::Vertical, action); });
  connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this](int action) { OnScrollAction(Qt::Horizontal, action); });
}

CKundenAnalyseChart::~CKundenAnalyseChart() { delete popup_; }

bool CKundenAnalyseChart::IsLoaded() const { return analyse_ != nullptr && analyse_->IsLoaded(); }

void CKundenAnalyseChart::SetAnalyse(const CKundenAnalyse* analyse) {
  analyse_ = analyse;
  RemoveInfo();
  lastSale_ = SaleHit();
  lastDay_ = -1;
  selected_ = SaleHit();
  viewport()->update();
}

void CKundenAnalyseChart::SetViewMask(int viewMask) {
  viewMask_ = viewMask;
  viewport()->update();
}

void CKundenAnalyseChart::SetPattern(int pattern) {
  pattern_ = std::clamp(pattern, 0, pictures::kPatternCount - 1);
  viewport()->update();
}

void CKundenAnalyseChart::CentreOn(const CDatum& day) {
  centreOn_ = day;
  viewport()->update();
}

void CKundenAnalyseChart::SetClientSize(const QSize& size) {
  geometry_.ClientWidth = size.width();
  geometry_.ClientHeight = size.height();
}

// ---------------------------------------------------------------------------
// Painting

void CKundenAnalyseChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  Paint(painter, viewport()->size());
}

void CKundenAnalyseChart::Paint(QPainter& painter, const QSize& size) {
  SetClientSize(size);
  painter.save();
  if (!IsLoaded()) {
    painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Window));
    painter.restore();
    return;
  }
  if (centreOn_.IsValid()) {
    geometry_.CentreOn(*analyse_, centreOn_);
    centreOn_ = CDatum();
  }
  geometry_.Clamp(*analyse_);
  SyncScrollBars();
  const CDatum viewStart = geometry_.ViewStart(*analyse_);
  painter.setFont(cellFont_);
  PaintHeader(painter, viewStart);
  PaintIconRow(painter, geometry_.ViewStartDay(*analyse_));
  const int rows = static_cast<int>(analyse_->GetRows().size());
  const int visible = geometry_.VisibleRows();
  for (int i = 0; i < visible; ++i) {
    const int r = i + geometry_.VertPos;
    const int y = (i + kHeaderRows) * geometry_.RowHeight;
    PaintRowDays(painter, r, y, viewStart);
    if (r < rows) PaintBars(painter, r);
    PaintLabels(painter, r, y);
  }
  painter.restore();
}

void CKundenAnalyseChart::DrawTextCell(QPainter& painter, int x, int y, int width, int height,
                                       int alignment, const CStr& text, bool shorten) const {
  DrawCell(painter, *cellMeasurer_, x, y, width, height, alignment, text, textHeight_, shorten);
}

// The month and week rows, then the label headers over the first week cell.
void CKundenAnalyseChart::PaintHeader(QPainter& painter, const CDatum& viewStart) const {
  const int R = geometry_.RowHeight;
  const int L = geometry_.LabelWidth();
  const int right = geometry_.ClientWidth;
  CDatum month = viewStart;
  for (int x = L; x <= right;) {
    const int width = kDayWidth * month.GetDaysInMonth();
    DrawTextCell(painter, x, 0, width, R, CColumnLayout::kAlignCentre, month.Format("%b. %Y"),
                 false);
    x += width;
    month = month.AddMonths(1);
  }
  const int fromMonday = (viewStart.GetDayOfWeek() + 5) % 7;
  CDatum monday = viewStart.AddDays(-fromMonday);
  for (int x = L - kDayWidth * fromMonday; x <= right; x += kWeekWidth) {
    DrawTextCell(painter, x, R, kWeekWidth, R, CColumnLayout::kAlignCentre, monday.Format("%W"),
                 false);
    monday = monday.AddDays(7);
  }
  DrawTextCell(painter, 0, 0, geometry_.ColWidth[0], kHeaderRows * R, CColumnLayout::kAlignLeft,
               "\nProduktgruppe", true);
  DrawTextCell(painter, geometry_.ColWidth[0], 0, geometry_.ColWidth[1], kHeaderRows * R,
               CColumnLayout::kAlignLeft, "Bestell-\nnummer", true);
}

void CKundenAnalyseChart::PaintIconRow(QPainter& painter, int firstDay) const {
  const int R = geometry_.RowHeight;
  const int L = geometry_.LabelWidth();
  const int right = geometry_.ClientWidth;
  DrawTextCell(painter, L, 2 * R, right - L + 1, R, CColumnLayout::kAlignLeft, CStr(), false);
  const CAnalyseTagArray& tags = analyse_->GetTags();
  const int last = std::min(firstDay + (right - L) / kDayWidth, tags.GetSize() - 1);
  const int top = 2 * R + (R - pictures::kEventIconSize) / 2;
  for (int day = firstDay; day <= last; ++day) {
    const int bits = tags[day].Bits;
    if (bits == 0) continue;
    const int icon = pictures::EventIconIndex(bits & viewMask_);
    if (icon < 0) continue;
    painter.drawPixmap(L + kDayWidth * (day - firstDay), top,
                       eventIcons_[static_cast<std::size_t>(icon)]);
  }
}

// The row's months in their tints, with the event days of each month.
void CKundenAnalyseChart::PaintRowDays(QPainter& painter, int r, int y,
                                       const CDatum& viewStart) const {
  const CAnalyseTagArray& tags = analyse_->GetTags();
  const int right = geometry_.ClientWidth;
  int firstDay = geometry_.ViewStartDay(*analyse_);
  CDatum month = viewStart;
  for (int x = geometry_.LabelWidth(); x <= right;) {
    const int days = month.GetDaysInMonth();
    const int tint = (month.GetMonth() % 2 == 1 ? 0 : 2) + (r % 2 == 1 ? 1 : 0);
    const QColor& background = tints_[static_cast<std::size_t>(tint)];
    painter.fillRect(x, y, kDayWidth * days, geometry_.RowHeight, background);
    const int end = std::min(days, tags.GetSize() - firstDay);
    for (int d = std::max(0, -firstDay); d < end; ++d) {
      const int bits = tags[firstDay + d].Bits;
      if (bits != 0) PaintDayColumn(painter, x + kDayWidth * d, y, bits, background);
    }
    x += kDayWidth * days;
    firstDay += days;
    month = month.AddMonths(1);
  }
}

// A shown event fills the day's column with the pattern in the event's
// colour over the row's tint (light blue on today); today alone is light blue.
void CKundenAnalyseChart::PaintDayColumn(QPainter& painter, int x, int y, int bits,
                                         const QColor& tint) const {
  const QRect column(x, y, kDayWidth, geometry_.RowHeight);
  const bool today = (bits & CAnalyseTagArray::kToday) != 0;
  const int colour = pictures::EventColourIndex(bits & viewMask_);
  if (colour < 0) {
    if (today) painter.fillRect(column, todayBrush_);
    return;
  }
  painter.fillRect(column, today ? kToday : tint);
  painter.fillRect(column, patternBrushes_[static_cast<std::size_t>(pattern_)]
                                          [static_cast<std::size_t>(colour)]);
}

// The bars of the row's sales, oldest first; consecutive bars alternate high
// and low so that overlapping ones stay apart.
void CKundenAnalyseChart::PaintBars(QPainter& painter, int r) const {
  const CKundenAnalyseRow& row = analyse_->GetRows()[static_cast<std::size_t>(r)];
  const int L = geometry_.LabelWidth();
  painter.setFont(barFont_);
  const QFontMetrics metrics(barFont_);
  const QString number = ToQString(row.BestellNr);
  const int textWidth = metrics.horizontalAdvance(number);
  for (int j = 0; j < static_cast<int>(row.Umsaetze.size()); ++j) {
    const CUmsatz& sale = row.Umsaetze[static_cast<std::size_t>(j)];
    const CKundenAnalyseGeometry::Rect bar = geometry_.BarRect(*analyse_, r, j, sale);
    if (!geometry_.IsBarShown(bar)) continue;
    const int x1 = geometry_.BarStart(*analyse_, sale);
    const int x2 = bar.Right;
    painter.setPen(SameSale(selected_, {r, j}) ? dottedPen_ : solidPen_);
    painter.setBrush(sale.GetTerminDatum().IsValid() ? partyBarBrush_ : barBrush_);
    painter.drawRect(bar.Left, bar.Top, x2 - bar.Left - 1, bar.Bottom - bar.Top - 1);
    if (x2 - x1 - 4 >= textWidth && x1 >= L - textWidth) {
      painter.setPen(Qt::black);
      painter.drawText(QPoint(x1 + 2, bar.Top + metrics.ascent()), number);
    }
  }
  painter.setBrush(Qt::NoBrush);
  painter.setFont(cellFont_);
}

void CKundenAnalyseChart::PaintLabels(QPainter& painter, int r, int y) const {
  const int R = geometry_.RowHeight;
  const int W0 = geometry_.ColWidth[0];
  const int W1 = geometry_.ColWidth[1];
  painter.setFont(cellFont_);
  const auto& rows = analyse_->GetRows();
  if (r >= static_cast<int>(rows.size())) {
    DrawTextCell(painter, W0, y, W1, R, CColumnLayout::kAlignLeft, CStr(), false);
    DrawTextCell(painter, 0, y, W0, R, CColumnLayout::kAlignLeft, CStr(), false);
    return;
  }
  const CKundenAnalyseRow& row = rows[static_cast<std::size_t>(r)];
  DrawTextCell(painter, W0, y, W1, R, CColumnLayout::kAlignLeft, row.BestellNr, true);
  DrawTextCell(painter, 0, y, W0, R, CColumnLayout::kAlignLeft,
               CStr("    ") + CStr::CStr_FromInt(row.GruppenNr, "%d") + " / " + row.GruppenName,
               true);
  painter.drawPixmap(kStatusIconLeft, y + (R - kAppointmentStatusImageSize) / 2,
                     statusIcons_[static_cast<std::size_t>(pictures::StatusIconIndex(row.Status))]);
}

// ---------------------------------------------------------------------------
// Scrolling

void CKundenAnalyseChart::SyncScrollBars() {
  syncing_ = true;
  QScrollBar* vertical = verticalScrollBar();
  vertical->setRange(0, geometry_.VertCount(*analyse_));
  vertical->setPageStep(std::max(geometry_.VisibleRows(), 1));
  vertical->setValue(geometry_.VertPos);
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, geometry_.HorzCount(*analyse_));
  horizontal->setPageStep(std::max(geometry_.VisibleMonths(), 1));
  horizontal->setValue(geometry_.HorzPos);
  syncing_ = false;
}

// A page click moves by the visible rows less two (at least one row), or by
// three months.
void CKundenAnalyseChart::OnScrollAction(Qt::Orientation orientation, int action) {
  if (action != QAbstractSlider::SliderPageStepAdd && action != QAbstractSlider::SliderPageStepSub) {
    return;
  }
  const bool vertical = orientation == Qt::Vertical;
  const int step = vertical ? std::max(geometry_.VisibleRows() - 2, 1) : kHorzPage;
  const int position = vertical ? geometry_.VertPos : geometry_.HorzPos;
  QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
  bar->setSliderPosition(action == QAbstractSlider::SliderPageStepAdd ? position + step
                                                                      : position - step);
}

void CKundenAnalyseChart::scrollContentsBy(int /*dx*/, int /*dy*/) {
  if (syncing_) return;
  geometry_.VertPos = verticalScrollBar()->value();
  geometry_.HorzPos = horizontalScrollBar()->value();
  viewport()->update();
}

void CKundenAnalyseChart::wheelEvent(QWheelEvent* event) {
  const int rows = wheel_.Add(event->angleDelta().y(), QApplication::wheelScrollLines());
  if (rows != 0 && IsLoaded()) {
    geometry_.VertPos -= rows;
    geometry_.Clamp(*analyse_);
    viewport()->update();
  }
  event->accept();
}

void CKundenAnalyseChart::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  SetClientSize(viewport()->size());
  viewport()->update();
}

// ---------------------------------------------------------------------------
// Mouse

void CKundenAnalyseChart::UpdateCursor(const QPoint& at) {
  viewport()->setCursor(geometry_.ColumnEdgeAt(at.x(), at.y()) >= 0 ? Qt::SplitHCursor
                                                                    : Qt::ArrowCursor);
}

void CKundenAnalyseChart::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !IsLoaded()) return;
  const QPoint at = event->position().toPoint();
  lastPos_ = at;
  dragged_ = -1;
  if (at.y() < kHeaderRows * geometry_.RowHeight) {
    dragged_ = geometry_.ColumnEdgeAt(at.x(), at.y());
    return;
  }
  selected_ = geometry_.HitTestSale(*analyse_, at.x(), at.y());
  if (selected_.Row < 0) selected_ = SaleHit();
  emit SelectionChanged();
  viewport()->update();
}

void CKundenAnalyseChart::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!IsLoaded()) return;
  const QPoint at = event->position().toPoint();
  if ((event->buttons() & Qt::LeftButton) == 0) dragged_ = -1;
  if (dragged_ < 0) {
    ShowInfo(geometry_.HitTestSale(*analyse_, at.x(), at.y()),
             geometry_.HitTestDay(*analyse_, viewMask_, at.x(), at.y()));
    UpdateCursor(at);
    return;
  }
  viewport()->setCursor(Qt::SplitHCursor);
  geometry_.DragColumn(dragged_, at.x() - lastPos_.x());
  lastPos_ = at;
  viewport()->update();
}

void CKundenAnalyseChart::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) dragged_ = -1;
}

void CKundenAnalyseChart::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || selected_.Row < 0) return;
  RemoveInfo();
  emit SaleDoubleClicked();
}

void CKundenAnalyseChart::contextMenuEvent(QContextMenuEvent* event) {
  RemoveInfo();
  event->accept();
  emit ContextMenuRequested(event->globalPos());
}

// Leaving the chart removes the hover window.
bool CKundenAnalyseChart::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave && IsLoaded()) ShowInfo(SaleHit(), -1);
  return QAbstractScrollArea::viewportEvent(event);
}

// ---------------------------------------------------------------------------
// Hover window

void CKundenAnalyseChart::RemoveInfo() { delete popup_; }

void CKundenAnalyseChart::ShowInfo(const SaleHit& sale, int day) {
  if (!IsLoaded()) return;
  const CAnalyseTagArray& tags = analyse_->GetTags();
  const int dayCount = tags.GetSize();
  const int shownDay = day < dayCount ? day : -1;
  // The days of one vacation share one window.
  if (shownDay != lastDay_ && shownDay >= 0 && lastDay_ >= 0 && lastDay_ < dayCount &&
      tags[shownDay].Text == tags[lastDay_].Text) {
    lastDay_ = shownDay;
  }
  if (!SameSale(sale, lastSale_) || (sale.Row < 0 && shownDay != lastDay_)) {
    RemoveInfo();
    lastSale_ = sale;
    lastDay_ = shownDay;
  }
  if ((sale.Row < 0 && shownDay < 0) || popup_ != nullptr) return;
  const CStr text =
      sale.Row >= 0 ? SaleInfoText(analyse_->GetRows()[static_cast<std::size_t>(sale.Row)], sale.Sale)
                    : tags[shownDay].Text;
  popup_ = new CInfoPopup(viewport(), ToQString(text), kHoverDelayMs);
}
