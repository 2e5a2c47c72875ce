#include "CKundenAnalyseGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CKundenAnalyse.h"

namespace {

constexpr int kHeaderRows = 3;
constexpr int kDayWidth = 3;
constexpr int kMonthWidth = 90;  // the width counted for a month in the scroll ranges
constexpr int kMinColumn = 20;
constexpr int kMaxColumn = 300;
// Half the width of a column edge's grip.
constexpr int kEdgeReach = 6;

int RowCount(const CKundenAnalyse& analyse) { return static_cast<int>(analyse.GetRows().size()); }

int PeriodMonths(const CKundenAnalyse& analyse) {
  return static_cast<int>(std::trunc(analyse.GetPeriod().GetMonths()));
}

}  // namespace

int CKundenAnalyseGeometry::VisibleRows() const {
  return ClientHeight / RowHeight - kHeaderRows + 1;
}

int CKundenAnalyseGeometry::VisibleMonths() const {
  return (ClientWidth - LabelWidth()) / kMonthWidth + 1;
}

void CKundenAnalyseGeometry::Clamp(const CKundenAnalyse& analyse) {
  VertPos = std::clamp(VertPos, 0, VertCount(analyse));
  HorzPos = std::clamp(HorzPos, 0, HorzCount(analyse));
}

int CKundenAnalyseGeometry::VertCount(const CKundenAnalyse& analyse) const {
  return std::max(RowCount(analyse) - VisibleRows() + 1, 0);
}

int CKundenAnalyseGeometry::HorzCount(const CKundenAnalyse& analyse) const {
  return std::max(PeriodMonths(analyse) - VisibleMonths(), 0);
}

void CKundenAnalyseGeometry::CentreOn(const CKundenAnalyse& analyse, const CDatum& today) {
  const int months = static_cast<int>(std::trunc(MonthsBetween(analyse.GetPeriod().From, today)));
  HorzPos = months - (ClientWidth - LabelWidth()) / kMonthWidth / 2;
}

CDatum CKundenAnalyseGeometry::ViewStart(const CKundenAnalyse& analyse) const {
  return analyse.GetPeriod().From.AddMonths(HorzPos);
}

int CKundenAnalyseGeometry::ViewStartDay(const CKundenAnalyse& analyse) const {
  const CDateWindow& period = analyse.GetPeriod();
  return static_cast<int>(std::trunc(period.From.GetDaysTo(ViewStart(analyse))));
}

int CKundenAnalyseGeometry::BarStart(const CKundenAnalyse& analyse, const CUmsatz& umsatz) const {
  const double days = ViewStart(analyse).GetDaysTo(umsatz.GetKaufDatum());
  return LabelWidth() + kDayWidth * static_cast<int>(std::trunc(days));
}

CKundenAnalyseGeometry::Rect CKundenAnalyseGeometry::BarRect(const CKundenAnalyse& analyse, int r,
                                                             int j, const CUmsatz& umsatz) const {
  const int x1 = BarStart(analyse, umsatz);
  Rect bar = BarRectFrom(x1, r, j, umsatz);
  if (x1 < LabelWidth()) bar.Left = LabelWidth() - 1;
  return bar;
}

CKundenAnalyseGeometry::Rect CKundenAnalyseGeometry::BarRectFrom(int x1, int r, int j,
                                                                 const CUmsatz& umsatz) const {
  const int y = (r - VertPos + kHeaderRows) * RowHeight;
  Rect bar;
  bar.Left = x1;
  bar.Right = x1 + kDayWidth * umsatz.GetVerbrauchsDauer() + kDayWidth;
  bar.Top = j % 2 == 0 ? y + 1 : y + 4;
  bar.Bottom = j % 2 == 0 ? y + RowHeight - 4 : y + RowHeight - 1;
  return bar;
}

bool CKundenAnalyseGeometry::IsBarShown(const Rect& bar) const {
  return bar.Left <= ClientWidth && bar.Right > LabelWidth();
}

bool CKundenAnalyseGeometry::IsInChart(const CKundenAnalyse& analyse, int x, int y) const {
  return analyse.IsLoaded() && x >= LabelWidth() && x < ClientWidth &&
         y >= kHeaderRows * RowHeight && y < ClientHeight;
}

CKundenAnalyseGeometry::SaleHit CKundenAnalyseGeometry::HitTestSale(const CKundenAnalyse& analyse,
                                                                    int x, int y) const {
  if (!IsInChart(analyse, x, y)) return {};
  const int r = y / RowHeight + VertPos - kHeaderRows;
  if (r < 0 || r >= RowCount(analyse)) return {};
  const std::vector<CUmsatz>& sales = analyse.GetRows()[static_cast<std::size_t>(r)].Umsaetze;
  for (int j = static_cast<int>(sales.size()) - 1; j >= 0; --j) {
    const CUmsatz& sale = sales[static_cast<std::size_t>(j)];
    const Rect bar = BarRectFrom(BarStart(analyse, sale), r, j, sale);
    if (x >= bar.Left && x < bar.Right && y >= bar.Top && y < bar.Bottom) return {r, j};
  }
  return {};
}

int CKundenAnalyseGeometry::HitTestDay(const CKundenAnalyse& analyse, int viewMask, int x,
                                       int y) const {
  if (!IsInChart(analyse, x, y)) return -1;
  const CAnalyseTagArray& tags = analyse.GetTags();
  const int day = ViewStartDay(analyse) + (x - LabelWidth()) / kDayWidth;
  if (day < 0 || day >= tags.GetSize()) return -1;
  return (tags[day].Bits & (CAnalyseTagArray::kToday | viewMask)) != 0 ? day : -1;
}

int CKundenAnalyseGeometry::ColumnEdgeAt(int x, int y) const {
  if (y < 0 || y >= kHeaderRows * RowHeight) return -1;
  if (std::abs(x - LabelWidth()) < kEdgeReach) return 1;
  if (std::abs(x - ColWidth[0]) < kEdgeReach) return 0;
  return -1;
}

void CKundenAnalyseGeometry::DragColumn(int column, int dx) {
  if (column < 0 || column > 1) return;
  ColWidth[column] = std::clamp(ColWidth[column] + dx, kMinColumn, kMaxColumn);
}
