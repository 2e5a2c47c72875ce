#include "CPageSelectSurface.h"

CPageSelectSurface::CPageSelectSurface(CPrintSurface& target, int page)
    : target_(target), page_(page) {}

bool CPageSelectSurface::StartDoc(const CStr&) {
  if (docOpen_) return false;
  docOpen_ = true;
  pagesStarted_ = 0;
  return true;
}

bool CPageSelectSurface::StartPage() {
  if (!docOpen_) return false;
  ++pagesStarted_;
  return true;
}

bool CPageSelectSurface::EndDoc() {
  const bool open = docOpen_;
  docOpen_ = false;
  return open;
}

CPrintSurface& CPageSelectSurface::Measuring() const {
  target_.SelectFont(GetState().font);
  return target_;
}

bool CPageSelectSurface::Drawing() {
  if (!docOpen_ || page_ < 1 || pagesStarted_ != page_) return false;
  target_.SetState(GetState());
  return true;
}

CPrintSurface::FontMetrics CPageSelectSurface::GetFontMetrics() const {
  return Measuring().GetFontMetrics();
}

int CPageSelectSurface::TextExtent(const CStr& text) const {
  return Measuring().TextExtent(text);
}

int CPageSelectSurface::AverageCharWidth() const { return Measuring().AverageCharWidth(); }

void CPageSelectSurface::TextOut(int x, int y, const CStr& text) {
  if (Drawing()) target_.TextOut(x, y, text);
}

void CPageSelectSurface::Line(int x1, int y1, int x2, int y2) {
  if (Drawing()) target_.Line(x1, y1, x2, y2);
}

void CPageSelectSurface::Rectangle(int left, int top, int right, int bottom) {
  if (Drawing()) target_.Rectangle(left, top, right, bottom);
}

void CPageSelectSurface::Ellipse(int left, int top, int right, int bottom) {
  if (Drawing()) target_.Ellipse(left, top, right, bottom);
}

void CPageSelectSurface::Pie(int left, int top, int right, int bottom, double startDegrees,
                             double spanDegrees) {
  if (Drawing()) target_.Pie(left, top, right, bottom, startDegrees, spanDegrees);
}

void CPageSelectSurface::Polyline(const std::vector<PrintPoint>& points) {
  if (Drawing()) target_.Polyline(points);
}

void CPageSelectSurface::RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                                   int cornerHeight) {
  if (Drawing()) target_.RoundRect(left, top, right, bottom, cornerWidth, cornerHeight);
}

void CPageSelectSurface::DrawImage(int left, int top, int right, int bottom, const QImage& image) {
  if (Drawing()) target_.DrawImage(left, top, right, bottom, image);
}

void CPageSelectSurface::FillRect(int left, int top, int right, int bottom,
                                  const PrintColor& color) {
  if (Drawing()) target_.FillRect(left, top, right, bottom, color);
}
