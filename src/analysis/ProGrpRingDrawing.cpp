#include "ProGrpRingDrawing.h"

namespace pro_grp_ring {

namespace {

constexpr PrintPen kBlackPen{1, kBlack, true, false};

void DrawSlice(CPrintSurface& surface, PrintPoint centre, int radius,
               const CProGrpAnalyseRow& row, std::size_t k) {
  const Arc arc = SliceArc(row.startAngle[k], row.endAngle[k]);
  surface.Pie(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
              arc.startDegrees, arc.spanDegrees);
}

void DrawLabel(CPrintSurface& surface, PrintPoint centre, const RingStyle& style,
               const CProGrpAnalyseRow& row, std::size_t k) {
  const double middle = (row.startAngle[k] + row.endAngle[k]) / 2;
  const PrintPoint at = PointAt(centre, style.radii.label, middle, style.yUp);
  surface.SelectFont(style.labelFont);
  const int half = surface.GetFontMetrics().height / 2;
  const CStr text = IsRest(row.marker[k]) ? CStr("Rest") : row.GetFieldText(1);
  surface.TextOut(at.x, style.yUp ? at.y + half : at.y - half, text);
}

void DrawHighlight(CPrintSurface& surface, const std::vector<CProGrpAnalyseRow>& rows, int period,
                   PrintPoint centre, const RingStyle& style, int highlight) {
  const std::size_t k = period == 0 ? 0 : 1;
  for (const CProGrpAnalyseRow& row : rows) {
    if (row.gruppenNr != highlight) continue;
    if (row.marker[k] == CProGrpAnalyseRow::kNoSlice) return;
    PrintBrush brush{SliceColour(row, period), false, true,
                     IsRest(row.marker[k]) ? kRestPattern : kOwnPattern};
    surface.SelectBrush(brush);
    surface.SetTextColor(kBlack);
    DrawSlice(surface, centre, style.radii.outer, row, k);
    return;
  }
}

}  // namespace

void DrawRing(CPrintSurface& surface, const std::vector<CProGrpAnalyseRow>& rows, int period,
              PrintPoint centre, const RingStyle& style, int highlight) {
  const CSurfaceStateGuard guard(surface);
  const std::size_t k = period == 0 ? 0 : 1;
  surface.SelectPen(kBlackPen);
  surface.SetTextColor(kBlack);
  surface.SetTextAlign(kAlignCenter);
  bool drawn = false;
  for (const CProGrpAnalyseRow& row : rows) {
    if (!DrawsSlice(row.marker[k])) continue;
    surface.SelectBrush(PrintBrush{SliceColour(row, period), false});
    DrawSlice(surface, centre, style.radii.outer, row, k);
    DrawLabel(surface, centre, style, row, k);
    drawn = true;
  }
  if (highlight >= 0) DrawHighlight(surface, rows, period, centre, style, highlight);
  surface.SelectBrush(PrintBrush{style.background, false});
  const auto circle = [&surface, centre](int r) {
    surface.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
  };
  if (!drawn) circle(style.radii.outer);
  circle(style.radii.hole);
}

}  // namespace pro_grp_ring
