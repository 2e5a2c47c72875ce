#pragma once

#include "ui/CPrintSurface.h"

// A surface that lets a printout written from its first page to its last
// draw one page of it: it counts the pages the printout starts and passes
// the drawing of the chosen page on to the target surface, dropping the
// rest. The paper and the text measures are the target's; the job itself
// (document and pages) stays here and never reaches the target.
class CPageSelectSurface : public CPrintSurface {
 public:
  // page 0 draws nothing: the printout's pages are only counted.
  CPageSelectSurface(CPrintSurface& target, int page);

  int GetPagesStarted() const { return pagesStarted_; }

  PrintSize GetPaperSize() const override { return target_.GetPaperSize(); }
  PrintPoint GetPrintableOffset() const override { return target_.GetPrintableOffset(); }
  PrintSize GetPrintableSize() const override { return target_.GetPrintableSize(); }

  bool StartDoc(const CStr& name) override;
  bool StartPage() override;
  bool EndPage() override { return docOpen_; }
  bool EndDoc() override;
  void AbortDoc() override { docOpen_ = false; }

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

 private:
  // The target with this surface's font (measuring) or whole state (drawing).
  CPrintSurface& Measuring() const;
  bool Drawing();

  CPrintSurface& target_;
  int page_;
  int pagesStarted_ = 0;
  bool docOpen_ = false;
};
