#pragma once

#include <QAbstractScrollArea>
#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <memory>

#include "analysis/CKundenAnalyseGeometry.h"
#include "analysis/KundenAnalysePictures.h"
#include "ui/AppointmentStatusImages.h"
#include "app/WheelSteps.h"
#include "ui/CInfoPopup.h"

class CKundenAnalyse;
class CStr;
class QtTextMeasurer;

// The time line of the customer analysis: three header rows (months, weeks,
// event icons), the label columns (product group, order number) and one row
// per product row with the event days as coloured columns and the sales as
// bars over their use-up time. Only the visible months, days and rows are
// painted. The label columns can be widened by dragging their edges in the
// header; a click selects the sale under the pointer, a double click asks to
// open it; resting on a bar or an event day shows its description.
class CKundenAnalyseChart : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using SaleHit = CKundenAnalyseGeometry::SaleHit;

  static constexpr int kHoverDelayMs = 200;
  static constexpr int kHorzPage = 3;  // months of a page click

  explicit CKundenAnalyseChart(QWidget* parent = nullptr);
  ~CKundenAnalyseChart() override;

  // The analysis shown (the window owns it); the selection is cleared.
  void SetAnalyse(const CKundenAnalyse* analyse);
  // The event bits shown and the pattern (0..6) of the event days.
  void SetViewMask(int viewMask);
  void SetPattern(int pattern);
  int GetViewMask() const { return viewMask_; }

  // Scroll positions and column widths.
  CKundenAnalyseGeometry& Geometry() { return geometry_; }
  const CKundenAnalyseGeometry& Geometry() const { return geometry_; }
  // Puts the day near the middle of the chart at the next painting, when
  // the chart's width is known.
  void CentreOn(const CDatum& day);

  // The selected sale (row and index within the row); Row -1 for none.
  const SaleHit& GetSelected() const { return selected_; }

  // Paints the chart over an area of that size; the client area when
  // painting the window.
  void Paint(QPainter& painter, const QSize& size);

  // The hover window for the sale (row and index) and the day entry under
  // the pointer: one window per sale, per event day, or per run of days
  // with one text (a vacation); none for neither.
  void ShowInfo(const SaleHit& sale, int day);
  CInfoPopup* GetInfoPopup() const { return popup_; }
  void RemoveInfo();

 signals:
  void SelectionChanged();
  void SaleDoubleClicked();
  void ContextMenuRequested(const QPoint& globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // Painting steps.
  void PaintHeader(QPainter& painter, const CDatum& viewStart) const;
  void PaintIconRow(QPainter& painter, int firstDay) const;
  void PaintRowDays(QPainter& painter, int r, int y, const CDatum& viewStart) const;
  void PaintDayColumn(QPainter& painter, int x, int y, int bits, const QColor& tint) const;
  void PaintBars(QPainter& painter, int r) const;
  void PaintLabels(QPainter& painter, int r, int y) const;
  void DrawTextCell(QPainter& painter, int x, int y, int width, int height, int alignment,
                    const CStr& text, bool shorten) const;

  void SyncScrollBars();
  void OnScrollAction(Qt::Orientation orientation, int action);
  void SetClientSize(const QSize& size);
  void UpdateCursor(const QPoint& at);
  bool IsLoaded() const;

  const CKundenAnalyse* analyse_ = nullptr;
  CKundenAnalyseGeometry geometry_;
  int viewMask_ = 0;
  int pattern_ = 0;
  SaleHit selected_;
  CDatum centreOn_;  // the day to centre on at the next painting; null for none

  // Mouse and hover state.
  int dragged_ = -1;
  QPoint lastPos_;
  SaleHit lastSale_;
  int lastDay_ = -1;
  QPointer<CInfoPopup> popup_;
  WheelSteps wheel_;
  bool syncing_ = false;

  // Made once.
  QFont cellFont_;
  QFont barFont_;
  std::unique_ptr<QtTextMeasurer> cellMeasurer_;
  int textHeight_ = 0;
  std::array<QColor, 4> tints_;
  std::array<std::array<QBrush, analyse_pictures::kEventColourCount>,
             analyse_pictures::kPatternCount>
      patternBrushes_;
  QBrush todayBrush_;
  QBrush barBrush_;
  QBrush partyBarBrush_;
  QPen solidPen_;
  QPen dottedPen_;
  std::array<QPixmap, analyse_pictures::kEventIconCount> eventIcons_;
  std::array<QPixmap, kAppointmentStatusImageCount> statusIcons_;
};
