#pragma once

#include <vector>

#include "text/TextMeasurer.h"
#include "ui/PrintGeometry.h"

class QImage;

// The surface printouts draw on: a page of a printer or PDF file in
// hundredths of a millimetre (y up, the origin at the top-left corner of the
// printable area), or a screen painter in pixels. It measures text with its
// current font, so the text layout of CStr works on it.
class CPrintSurface : public TextMeasurer {
 public:
  // What a drawing step selects and gives back afterwards.
  struct State {
    CPrintFont font;
    PrintPen pen;
    PrintBrush brush;
    PrintColor textColor;
    int align = kAlignLeft;
  };

  // Metrics of the current font in surface units.
  struct FontMetrics {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int externalLeading = 0;
    int averageCharWidth = 0;
  };

  ~CPrintSurface() override = default;

  // The paper: the whole sheet as it lies, the printable area's distance from
  // the sheet's left and top edges, and the printable area's size; all in
  // hundredths of a millimetre (empty on a screen).
  virtual PrintSize GetPaperSize() const = 0;
  virtual PrintPoint GetPrintableOffset() const = 0;
  virtual PrintSize GetPrintableSize() const = 0;

  // The print job. Pages are started and ended in turn between the start and
  // the end of the document; an aborted job prints nothing further.
  virtual bool StartDoc(const CStr& name) = 0;
  virtual bool StartPage() = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDoc() = 0;
  virtual void AbortDoc() = 0;

  // Drawing state.
  const State& GetState() const { return state_; }
  void SetState(const State& state);
  CPrintFont SelectFont(const CPrintFont& font);
  PrintPen SelectPen(const PrintPen& pen);
  PrintBrush SelectBrush(const PrintBrush& brush);
  void SetTextColor(const PrintColor& color) { state_.textColor = color; }
  void SetTextAlign(int align) { state_.align = align; }

  virtual FontMetrics GetFontMetrics() const = 0;

  // Text with the current font, colour and alignment; the point is the
  // text's top edge before the font's angle turns it.
  virtual void TextOut(int x, int y, const CStr& text) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // Outlined with the pen, filled with the brush.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // The slice of the ellipse in the rectangle from the start angle
  // counter-clockwise over the span (degrees, 0 at the right, as the page or
  // screen shows it): outlined with the pen including both radii, filled with
  // the brush. A span of a full turn or more is the whole ellipse, without a
  // radius.
  virtual void Pie(int left, int top, int right, int bottom, double startDegrees,
                   double spanDegrees) = 0;
  // Connected lines through the points with the pen.
  virtual void Polyline(const std::vector<PrintPoint>& points) = 0;
  // Outlined with the pen, filled with the brush, each corner rounded as a
  // quarter of an ellipse cornerWidth wide and cornerHeight high.
  virtual void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) = 0;
  // The whole image stretched into the rectangle, smoothly scaled.
  virtual void DrawImage(int left, int top, int right, int bottom, const QImage& image) = 0;
  // Filled with the colour, no outline.
  virtual void FillRect(int left, int top, int right, int bottom, const PrintColor& color) = 0;

 protected:
  // Called when the font changed, before the next drawing or measuring.
  virtual void FontChanged() {}

 private:
  State state_;
};

// Keeps the surface's drawing state and gives it back at the end of scope.
class CSurfaceStateGuard {
 public:
  explicit CSurfaceStateGuard(CPrintSurface& surface)
      : surface_(surface), saved_(surface.GetState()) {}
  ~CSurfaceStateGuard() { surface_.SetState(saved_); }
  CSurfaceStateGuard(const CSurfaceStateGuard&) = delete;
  CSurfaceStateGuard& operator=(const CSurfaceStateGuard&) = delete;

 private:
  CPrintSurface& surface_;
  CPrintSurface::State saved_;
};

// Sets the font to the face and size (tenths of a point) and gives its line
// height on the surface: height plus external leading. The surface's
// current font stays as it was.
int CreatePrintFont(CPrintSurface& surface, CPrintFont& font, int size, const CStr& face);
