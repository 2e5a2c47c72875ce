#pragma once

#include <vector>

#include "CProGrpAnalyseRow.h"
#include "ProGrpRing.h"
#include "ui/CPrintSurface.h"

// Drawing the ring chart of one period on a printing surface: the screen in
// pixels (y down) or paper in hundredths of a millimetre (y up).
namespace pro_grp_ring {

struct RingStyle {
  Radii radii;
  bool yUp = false;
  // The font of the slice labels; their top lies half a line above the label
  // point on the screen, their middle on it on paper.
  CPrintFont labelFont;
  // The fill of the hole and of the empty ring.
  PrintColor background;
};

// The slices with their labels, the highlighted group (-1: none) hatched,
// then the hole.
void DrawRing(CPrintSurface& surface, const std::vector<CProGrpAnalyseRow>& rows, int period,
              PrintPoint centre, const RingStyle& style, int highlight);

}  // namespace pro_grp_ring
