#pragma once

#include "records/CDatum.h"
#include "records/CUmsatz.h"

class CKundenAnalyse;

// The chart's geometry in pixels of its client area: three header rows of
// height R, two label columns W0 and W1, the chart from L = W0 + W1 with three
// pixels per day. Holds the scroll positions; all without a window.
class CKundenAnalyseGeometry {
 public:
  struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // right and bottom exclusive
  };
  struct SaleHit {
    int Row = -1;   // index of the product row
    int Sale = -1;  // index of the sale within the row
  };

  int RowHeight = 16;        // R
  int ColWidth[2] = {140, 55};
  int ClientWidth = 0, ClientHeight = 0;
  int HorzPos = 0;  // months after the period's start
  int VertPos = 0;  // first product row shown

  int LabelWidth() const { return ColWidth[0] + ColWidth[1]; }  // L
  int VisibleRows() const;    // V = client height / R - 3 + 1
  int VisibleMonths() const;  // M = (client width - L) / 90 + 1
  // Clamps both positions against the analysis (as painting does).
  void Clamp(const CKundenAnalyse& analyse);
  // Scroll ranges for the bars: count and page.
  int VertCount(const CKundenAnalyse& analyse) const;
  int HorzCount(const CKundenAnalyse& analyse) const;
  // First day of the first visible month.
  CDatum ViewStart(const CKundenAnalyse& analyse) const;
  // The index of the view start's day entry.
  int ViewStartDay(const CKundenAnalyse& analyse) const;
  // Puts today near the middle of the chart: the months from the period's
  // start to today less half the months the chart shows (Clamp limits it).
  void CentreOn(const CKundenAnalyse& analyse, const CDatum& today);
  // The bar of a sale (j its index within the row) in product row r, not
  // clipped at L; top row of the chart's first visible product row = 3R.
  Rect BarRect(const CKundenAnalyse& analyse, int r, int j, const CUmsatz& umsatz) const;
  // x1 of the sale's bar: L + 3 * whole days from the view start to the purchase.
  int BarStart(const CKundenAnalyse& analyse, const CUmsatz& umsatz) const;
  // Whether painting draws the bar: it starts at or left of the client's right
  // edge and ends right of L.
  bool IsBarShown(const Rect& bar) const;
  SaleHit HitTestSale(const CKundenAnalyse& analyse, int x, int y) const;
  int HitTestDay(const CKundenAnalyse& analyse, int viewMask, int x, int y) const;
  // Column edge near x in the header rows (-1, 0 or 1; 1 wins).
  int ColumnEdgeAt(int x, int y) const;
  // Drags a column edge by dx, held to 20..300.
  void DragColumn(int column, int dx);

 private:
  // The bar with its left edge at x1, unclipped.
  Rect BarRectFrom(int x1, int r, int j, const CUmsatz& umsatz) const;
  // Inside the chart's product rows: a loaded analysis, L <= x < client
  // width, 3R <= y < client height.
  bool IsInChart(const CKundenAnalyse& analyse, int x, int y) const;
};
