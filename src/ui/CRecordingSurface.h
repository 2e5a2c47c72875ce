#pragma once

#include <vector>

#include "ui/CPrintSurface.h"

// A printing surface that draws nothing and keeps every step, with fixed
// metrics that depend only on the font size s (tenths of a point): every
// character is s × 3 / 2 wide, the font is s × 4 high with an ascent of
// s × 3 and no external leading. Steps of the print job can be made to fail.
class CRecordingSurface : public CPrintSurface {
 public:
  enum class Kind { Text, Line, Rectangle, Ellipse, Pie, Polyline, RoundRect, Image, Fill, StartDoc, StartPage, EndPage, EndDoc, AbortDoc };

  struct Step {
    Kind kind = Kind::Text;
    int page = 0;  // 1-based page number of the drawing; 0 outside pages
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    CStr text;
    State state;
    PrintColor fill;  // the colour of a Fill
    PrintSize corner;  // the corner ellipse of a RoundRect
    PrintSize image;   // the size of an Image in pixels
    double startDegrees = 0;  // the angles of a Pie
    double spanDegrees = 0;
    std::vector<PrintPoint> points;  // the points of a Polyline
  };

  // A4 portrait with the printable area 4 mm inside every edge, unless given.
  CRecordingSurface();
  CRecordingSurface(PrintSize paper, PrintPoint offset, PrintSize printable);

  PrintSize GetPaperSize() const override { return paper_; }
  PrintPoint GetPrintableOffset() const override { return offset_; }
  PrintSize GetPrintableSize() const override { return printable_; }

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

  // Failures: the n-th page start (1-based) fails; every page end fails; the
  // document does not start.
  void FailStartPage(int n) { failStartPage_ = n; }
  void FailEndPage() { failEndPage_ = true; }
  void FailStartDoc() { failStartDoc_ = true; }

  const std::vector<Step>& Steps() const { return steps_; }
  // The steps of one kind, in order.
  std::vector<Step> StepsOf(Kind kind) const;
  // The first text step whose text is the given one; null when none.
  const Step* FindText(const CStr& text) const;
  int PageCount() const { return pages_; }
  const CStr& DocName() const { return docName_; }

 private:
  void Record(Kind kind, int x1, int y1, int x2, int y2, const CStr& text = CStr());

  PrintSize paper_;
  PrintPoint offset_;
  PrintSize printable_;
  std::vector<Step> steps_;
  CStr docName_;
  int pages_ = 0;
  bool pageOpen_ = false;
  int failStartPage_ = 0;
  bool failEndPage_ = false;
  bool failStartDoc_ = false;
};
