#pragma once

#include <QSize>
#include <QWidget>
#include <vector>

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
  static constexpr int kSheetWidth = 21000;  // hundredths of a millimetre
  static constexpr int kSheetHeight = 29700;
  static constexpr int kGrid = 1000;
  static constexpr int kMinScale = 10;

  explicit CRechnungsLayoutPreview(QWidget* parent = nullptr);

  // The layout shown (kept by the caller, may be null) with the id of the
  // focused editor control (-1 none).
  void SetLayout(const CRechnungsLayout* layout, int focusId);
  const CRechnungsLayout* GetLayout() const { return layout_; }
  int GetFocusId() const { return focusId_; }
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
  // The sample widths and the box height in hundredths of a millimetre.
  struct Metrics {
    int height = 0;
    int date = 0;
    int units = 0;
    int vatRate = 0;
    int total = 0;
    int sum = 0;
  };
  // A field's box at layout position (x, y) from the offset, with the
  // width and height in hundredths of a millimetre.
  struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    bool rightAligned = false;
    bool highlighted = false;
    bool crossHair = false;
  };

  void OnPaint();
  void DrawGrid(QPainter& painter) const;
  void DrawFieldBox(QPainter& painter, const Box& box, int height) const;
  // The boxes of the shown layout in drawing order.
  std::vector<Box> FieldBoxes() const;
  void AddRows(std::vector<Box>& boxes, const Metrics& metrics) const;
  // Whether the focused control is one of count ids from first.
  bool FocusIn(int first, int count) const;
  void ReportPoint(const QPoint& point);
  // The font's widths of the sample texts, measured once.
  const Metrics& SampleMetrics() const;
  int TextWidth(const CStr& text) const;

  const CRechnungsLayout* layout_ = nullptr;
  int focusId_ = -1;
  int scale_ = 0;
};
