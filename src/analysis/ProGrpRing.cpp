#include "ProGrpRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "text/NumberText.h"

namespace pro_grp_ring {

namespace {

constexpr double kDegreesPerRadian = 180.0 / kHalfTurn;
constexpr double kRestLimit = 2.0;  // per cent
// The slices are computed on a whole turn of 2π, exactly.
constexpr double kPieTurn = 2 * std::numbers::pi;

std::size_t Index(int period) { return period == 0 ? 0 : 1; }

bool Holds(const CProGrpAnalyseRow& row, std::size_t k, double angle) {
  return row.startAngle[k] > angle && angle > row.endAngle[k];
}

CStr RestText(const std::vector<CProGrpAnalyseRow>& rows, std::size_t k) {
  int count = 0;
  double sum = 0;
  for (const CProGrpAnalyseRow& row : rows) {
    if (row.marker[k] == CProGrpAnalyseRow::kOwnSlice) continue;
    ++count;
    sum += row.share[k];
  }
  return CStr("Rest: ") + CStr::CStr_FromInt(count, "%d") + CStr(" Produktgruppen\n") +
         CStr("Gesamtanteil im BZR") + CStr::CStr_FromInt(static_cast<int>(k) + 1, "%d") +
         CStr(": ") + FormatNumber(sum, "%.2f") + CStr(" [%]\nEinzelanteile jeweils kleiner ") +
         FormatNumber(kRestLimit, "%.2f") + CStr(" [%]");
}

CStr GroupText(const CProGrpAnalyseRow& row) {
  return CStr("Produktgruppe ") + row.GetFieldText(1) + CStr("\n") + row.name +
         CStr("\nAnteil im BZR1: ") + row.GetFieldText(5) + CStr(" [%]\nAnteil im BZR2: ") +
         row.GetFieldText(6) + CStr(" [%]\nDifferenz: ") + row.GetFieldText(7) +
         CStr(" [%]\nSteigerung: ") + row.GetFieldText(8) + CStr(" [%]");
}

}  // namespace

PrintPoint PointAt(PrintPoint centre, int radius, double angle, bool yUp) {
  const double dx = radius * std::sin(angle);
  const double dy = radius * std::cos(angle);
  return {centre.x - static_cast<int>(dx), yUp ? centre.y + static_cast<int>(dy)
                                               : centre.y - static_cast<int>(dy)};
}

int Distance(int dx, int dy) {
  const long long sum = static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
  return static_cast<int>(std::sqrt(static_cast<double>(sum)));
}

double AngleAt(int dx, int dy) { return std::atan2(dx, dy) + kHalfTurn; }

bool OnRing(int dx, int dy, const Radii& radii) {
  const int d = Distance(dx, dy);
  return d >= radii.hole && d <= radii.outer;
}

Arc SliceArc(double start, double end) {
  return {end * kDegreesPerRadian + 90.0, (start - end) * kDegreesPerRadian};
}

bool IsRest(int marker) {
  return marker == CProGrpAnalyseRow::kRestFirst || marker == CProGrpAnalyseRow::kRest;
}

bool DrawsSlice(int marker) {
  return marker == CProGrpAnalyseRow::kOwnSlice || marker == CProGrpAnalyseRow::kRestFirst;
}

PrintColor SliceColour(const CProGrpAnalyseRow& row, int period) {
  const std::size_t k = Index(period);
  if (IsRest(row.marker[k])) return kRestGrey;
  const double c = std::trunc(200.0 - 22.0 * row.startAngle[k]);
  const int level = static_cast<int>(std::clamp(c, 0.0, 255.0));
  return {level, level, 255};
}

std::vector<int> GroupsAt(const std::vector<CProGrpAnalyseRow>& rows, int period, double angle) {
  const std::size_t k = Index(period);
  std::vector<int> groups;
  for (const CProGrpAnalyseRow& row : rows) {
    if (Holds(row, k, angle)) groups.push_back(row.gruppenNr);
  }
  return groups;
}

CStr HoverText(const std::vector<CProGrpAnalyseRow>& rows, int period, int dx, int dy) {
  if (!OnRing(dx, dy)) return CStr();
  const std::size_t k = Index(period);
  const double angle = AngleAt(dx, dy);
  for (const CProGrpAnalyseRow& row : rows) {
    if (row.marker[k] == CProGrpAnalyseRow::kRest || !Holds(row, k, angle)) continue;
    return row.marker[k] == CProGrpAnalyseRow::kRestFirst ? RestText(rows, k) : GroupText(row);
  }
  return CStr();
}

void ComputePieAngles(std::vector<CProGrpAnalyseRow>& rows, int period, double total) {
  const std::size_t k = Index(period);
  double sum = 0;
  double lastOwnEnd = kPieTurn;
  bool merged = false;
  for (CProGrpAnalyseRow& row : rows) {
    const double share = row.share[k];
    row.startAngle[k] = 0;
    row.endAngle[k] = 0;
    if (share == 0 && !merged) {
      row.marker[k] = CProGrpAnalyseRow::kNoSlice;
    } else if (share < kRestLimit) {
      row.marker[k] = merged ? CProGrpAnalyseRow::kRest : CProGrpAnalyseRow::kRestFirst;
      merged = true;
      row.startAngle[k] = lastOwnEnd;
    } else {
      row.marker[k] = CProGrpAnalyseRow::kOwnSlice;
      row.startAngle[k] = lastOwnEnd;
      sum += row.value[k];
      row.endAngle[k] = kPieTurn - sum * kPieTurn / total;
      lastOwnEnd = row.endAngle[k];
    }
  }
}

}  // namespace pro_grp_ring
