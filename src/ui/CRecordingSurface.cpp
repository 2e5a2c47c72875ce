#include "CRecordingSurface.h"

#include <QImage>

CRecordingSurface::CRecordingSurface()
    : CRecordingSurface({21000, 29700}, {400, 400}, {20200, 28900}) {}

CRecordingSurface::CRecordingSurface(PrintSize paper, PrintPoint offset, PrintSize printable)
    : paper_(paper), offset_(offset), printable_(printable) {}

void CRecordingSurface::Record(Kind kind, int x1, int y1, int x2, int y2, const CStr& text) {
  Step step;
  step.kind = kind;
  step.page = pageOpen_ ? pages_ : 0;
  step.x1 = x1;
  step.y1 = y1;
  step.x2 = x2;
  step.y2 = y2;
  step.text = text;
  step.state = GetState();
  steps_.push_back(step);
}

bool CRecordingSurface::StartDoc(const CStr& name) {
  docName_ = name;
  Record(Kind::StartDoc, 0, 0, 0, 0, name);
  return !failStartDoc_;
}

bool CRecordingSurface::StartPage() {
  if (failStartPage_ == pages_ + 1) return false;
  ++pages_;
  pageOpen_ = true;
  Record(Kind::StartPage, 0, 0, 0, 0);
  return true;
}

bool CRecordingSurface::EndPage() {
  Record(Kind::EndPage, 0, 0, 0, 0);
  pageOpen_ = false;
  return !failEndPage_;
}

bool CRecordingSurface::EndDoc() {
  Record(Kind::EndDoc, 0, 0, 0, 0);
  return true;
}

void CRecordingSurface::AbortDoc() { Record(Kind::AbortDoc, 0, 0, 0, 0); }

CPrintSurface::FontMetrics CRecordingSurface::GetFontMetrics() const {
  const int size = GetState().font.size;
  return {size * 4, size * 3, 0, size * 3 / 2};
}

int CRecordingSurface::TextExtent(const CStr& text) const {
  return text.GetLength() * GetFontMetrics().averageCharWidth;
}

int CRecordingSurface::AverageCharWidth() const { return GetFontMetrics().averageCharWidth; }

void CRecordingSurface::TextOut(int x, int y, const CStr& text) {
  Record(Kind::Text, x, y, x, y, text);
}

void CRecordingSurface::Line(int x1, int y1, int x2, int y2) { Record(Kind::Line, x1, y1, x2, y2); }

void CRecordingSurface::Rectangle(int left, int top, int right, int bottom) {
  Record(Kind::Rectangle, left, top, right, bottom);
}

void CRecordingSurface::Ellipse(int left, int top, int right, int bottom) {
  Record(Kind::Ellipse, left, top, right, bottom);
}

void CRecordingSurface::Pie(int left, int top, int right, int bottom, double startDegrees,
                            double spanDegrees) {
  Record(Kind::Pie, left, top, right, bottom);
  steps_.back().startDegrees = startDegrees;
  steps_.back().spanDegrees = spanDegrees;
}

void CRecordingSurface::Polyline(const std::vector<PrintPoint>& points) {
  Record(Kind::Polyline, 0, 0, 0, 0);
  steps_.back().points = points;
}

void CRecordingSurface::RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                                  int cornerHeight) {
  Record(Kind::RoundRect, left, top, right, bottom);
  steps_.back().corner = {cornerWidth, cornerHeight};
}

void CRecordingSurface::DrawImage(int left, int top, int right, int bottom, const QImage& image) {
  Record(Kind::Image, left, top, right, bottom);
  steps_.back().image = {image.width(), image.height()};
}

void CRecordingSurface::FillRect(int left, int top, int right, int bottom,
                                 const PrintColor& color) {
  Record(Kind::Fill, left, top, right, bottom);
  steps_.back().fill = color;
}

std::vector<CRecordingSurface::Step> CRecordingSurface::StepsOf(Kind kind) const {
  std::vector<Step> result;
  for (const Step& step : steps_) {
    if (step.kind == kind) result.push_back(step);
  }
  return result;
}

const CRecordingSurface::Step* CRecordingSurface::FindText(const CStr& text) const {
  for (const Step& step : steps_) {
    if (step.kind == Kind::Text && step.text == text) return &step;
  }
  return nullptr;
}
