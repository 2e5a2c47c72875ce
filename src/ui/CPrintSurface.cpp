#include "CPrintSurface.h"

void CPrintSurface::SetState(const State& state) {
  const bool fontChanged = !(state.font == state_.font);
  state_ = state;
  if (fontChanged) FontChanged();
}

CPrintFont CPrintSurface::SelectFont(const CPrintFont& font) {
  CPrintFont old = state_.font;
  if (!(font == old)) {
    state_.font = font;
    FontChanged();
  }
  return old;
}

PrintPen CPrintSurface::SelectPen(const PrintPen& pen) {
  const PrintPen old = state_.pen;
  state_.pen = pen;
  return old;
}

PrintBrush CPrintSurface::SelectBrush(const PrintBrush& brush) {
  const PrintBrush old = state_.brush;
  state_.brush = brush;
  return old;
}

int CreatePrintFont(CPrintSurface& surface, CPrintFont& font, int size, const CStr& face) {
  font = CPrintFont{face, size, 0};
  const CPrintFont old = surface.SelectFont(font);
  const CPrintSurface::FontMetrics metrics = surface.GetFontMetrics();
  surface.SelectFont(old);
  return metrics.height + metrics.externalLeading;
}
