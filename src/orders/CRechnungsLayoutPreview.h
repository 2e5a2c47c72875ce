#pragma once

#include <QSize>
#include <QWidget>
#include <vector>

#include "RechnungsLayoutBoxes.h"
#include "database/orders/CRechnungsLayout.h"

class QPainter;

// The invoice layout drawn on a scaled A4 sheet with a 10 mm grid: a box
// for every field, the boxes of the focused field red with a cross-hair.
// A press of either button, and every move with the primary button held,
// reports the point in hundredths of a millimetre from the sheet's corner
// through FieldPlaced. The preview never takes the keyboard focus, so a
// click leaves it in the edit whose field it places.
class CRechnungsLayoutPreview : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSheetWidth = rechnungs_layout_boxes::kSheetWidth;  // hundredths of a millimetre
  static constexpr int kSheetHeight = rechnungs_layout_boxes::kSheetHeight;
  static constexpr int kGrid = 1000;

  explicit CRechnungsLayoutPreview(QWidget* parent = nullptr);

  // The layout shown (kept by the caller, may be null) with the field whose
  // edit has the focus (kNone: none).
  void SetLayout(const CRechnungsLayout* layout, LayoutField focus);
  const CRechnungsLayout* GetLayout() const { return layout_; }
  LayoutField GetFocus() const { return focus_; }
  // The scale of the last paint in hundredths of a millimetre per pixel.
  int GetScale() const { return scale_; }

  // The scale for a client area: the sheet fills it at a multiple of 10,
  // at least 10; 0 for an empty area, where nothing is drawn.
  static int ComputeScale(QSize client);

 signals:
  void FieldPlaced(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  using Metrics = rechnungs_layout_boxes::Metrics;
  using Box = rechnungs_layout_boxes::Box;

  void OnPaint();
  void DrawGrid(QPainter& painter) const;
  void DrawFieldBox(QPainter& painter, const Box& box, int height) const;
  // The boxes of the shown layout in drawing order.
  std::vector<Box> FieldBoxes() const;
  void ReportPoint(const QPoint& point);
  // The font's widths of the sample texts, measured once (without the
  // layout's texts).
  const Metrics& SampleMetrics() const;
  int TextWidth(const CStr& text) const;

  const CRechnungsLayout* layout_ = nullptr;
  LayoutField focus_ = LayoutField::kNone;
  int scale_ = 0;
};
