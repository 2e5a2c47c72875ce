#pragma once

#include <vector>

#include "CProGrpAnalyseRow.h"
#include "text/CStr.h"
#include "ui/PrintGeometry.h"

// The geometry of the product group ring chart, without a window: where a
// slice angle lies, which slice lies under a point, the slices' colours and
// the texts shown over them.
//
// Angles are radians as the rows carry them: 2π is the top of the ring and
// falling angles run clockwise. A point at angle a on radius r lies at
// x = centre x − r × sin a and y = centre y − r × cos a on the screen
// (y down), centre y + r × cos a on paper (y up).
namespace pro_grp_ring {

inline constexpr double kFullTurn = 6.283185307;
inline constexpr double kHalfTurn = 3.1415926535;

// The outer radius, the radius of the hole and the radius of the labels.
struct Radii {
  int outer = 0;
  int hole = 0;
  int label = 0;
};
inline constexpr Radii kScreenRadii{128, 38, 148};   // pixels
inline constexpr Radii kPaperRadii{4608, 1368, 5328};  // hundredths of a millimetre

inline constexpr PrintColor kRestGrey{170, 170, 170};

// The pattern of a highlighted own slice (diagonal lines) and of the
// highlighted "Rest" (sparse dots); a 0 bit is a black pixel.
inline constexpr std::array<std::uint8_t, 8> kOwnPattern{0x3F, 0x9F, 0xCF, 0xE7,
                                                         0xF3, 0xF9, 0xFC, 0x7E};
inline constexpr std::array<std::uint8_t, 8> kRestPattern{0x77, 0xFF, 0xDD, 0xFF,
                                                          0x77, 0xFF, 0xDD, 0xFF};

PrintPoint PointAt(PrintPoint centre, int radius, double angle, bool yUp);
// The distance of an offset from the centre: the integer square root of the
// integer sum of squares.
int Distance(int dx, int dy);
// The angle of a screen offset (y down) from the centre.
double AngleAt(int dx, int dy);
// Whether an offset lies on the ring, both radii included.
bool OnRing(int dx, int dy, const Radii& radii = kScreenRadii);

// A slice as a pie of the surface: from the start degrees (0 at the right,
// counter-clockwise) over the span.
struct Arc {
  double startDegrees = 0;
  double spanDegrees = 0;
};
Arc SliceArc(double start, double end);

bool IsRest(int marker);
// Whether the row draws a slice of the period: its own, or the whole "Rest".
bool DrawsSlice(int marker);
// The slice's colour: grey for "Rest", else RGB(c, c, 255) with
// c = 200 − 22 × start angle, truncated and kept within 0..255.
PrintColor SliceColour(const CProGrpAnalyseRow& row, int period);

// The slices of the period over the rows in their order (descending by
// the period's value): own slices clockwise from the top for shares of 2
// per cent and more, the smaller groups merged into "Rest" down to the top;
// groups with a share of 0 before any merged one get no slice.
void ComputePieAngles(std::vector<CProGrpAnalyseRow>& rows, int period, double total);

// The group numbers of every row whose slice holds the angle (start and end
// excluded), in row order; for "Rest" each merged group.
std::vector<int> GroupsAt(const std::vector<CProGrpAnalyseRow>& rows, int period, double angle);
// The hover text for a screen offset from the centre: empty off the ring or
// over no slice; the summary of "Rest" or the figures of the group.
CStr HoverText(const std::vector<CProGrpAnalyseRow>& rows, int period, int dx, int dy);

}  // namespace pro_grp_ring
