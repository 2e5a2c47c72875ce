#pragma once

#include <QFont>
#include <QPainter>
#include <memory>

#include "ui/CPrintSurface.h"

class QPagedPaintDevice;

// The printing surface on a QPainter. Over a paged device (a printer, the
// print preview's printer or a PDF writer) it works in hundredths of a
// millimetre with y up and the origin at the top-left corner of the printable
// area, and runs the print job on the device. Over a painter that is already
// drawing (a widget) it works in that painter's pixels, y down, without pages.
//
// Fonts go by the program's names: "Arial" is Liberation Sans (the face with
// Arial's metrics), "Arial Narrow" Liberation Sans Narrow; a trailing " Fett"
// makes it bold, " Kursiv" italic.
class CPainterSurface : public CPrintSurface {
 public:
  explicit CPainterSurface(QPagedPaintDevice& device);
  explicit CPainterSurface(QPainter& painter);
  // One page of the paged device drawn on a painter that already maps
  // hundredths of a millimetre from the printable area's corner (a page of
  // the print preview): the device's paper and units, no print job.
  CPainterSurface(QPainter& painter, QPagedPaintDevice& paper);
  ~CPainterSurface() override;
  CPainterSurface(const CPainterSurface&) = delete;
  CPainterSurface& operator=(const CPainterSurface&) = delete;

  // The Qt font of a program font; sizes are in pixels of the given number
  // per point.
  static QFont ToQFont(const CPrintFont& font, double unitsPerPoint);

  PrintSize GetPaperSize() const override;
  PrintPoint GetPrintableOffset() const override;
  PrintSize GetPrintableSize() const override;

  bool StartDoc(const CStr& name) override;
  bool StartPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  void AbortDoc() override;

  FontMetrics GetFontMetrics() const override;
  int TextExtent(const CStr& text) const override;
  int AverageCharWidth() const override;

  void TextOut(int x, int y, const CStr& text) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Pie(int left, int top, int right, int bottom, double startDegrees,
           double spanDegrees) override;
  void Polyline(const std::vector<PrintPoint>& points) override;
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
  void DrawImage(int left, int top, int right, int bottom, const QImage& image) override;
  void FillRect(int left, int top, int right, int bottom, const PrintColor& color) override;

 protected:
  void FontChanged() override;

 private:
  bool IsPrinting() const { return device_ != nullptr; }
  bool CanDraw() const { return painter_->isActive(); }
  const QFont& CurrentFont() const;
  QPointF Map(int x, int y) const;
  QRectF MapRect(int left, int top, int right, int bottom) const;
  QRectF OutlineRect(int left, int top, int right, int bottom) const;
  void UseUnits();
  void UsePenAndBrush();
  QBrush PatternBrush(const PrintBrush& brush) const;
  QVector<qreal> DotPattern(int width) const;
  // The printable area in millimetres within the whole sheet.
  QRectF PrintableMillimetres() const;

  QPagedPaintDevice* device_ = nullptr;
  std::unique_ptr<QPainter> ownPainter_;
  QPainter* painter_ = nullptr;
  mutable QFont font_;
  mutable bool fontReady_ = false;
  bool docOpen_ = false;
  int pagesStarted_ = 0;
};
