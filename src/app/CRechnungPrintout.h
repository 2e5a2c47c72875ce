#pragma once

#include <vector>

#include "database/orders/CRechnungsLayout.h"
#include "records/CKunde.h"
#include "text/CStr.h"
#include "records/CUmsatz.h"
#include "ui/CPrintProtocol.h"
#include "ui/PrintGeometry.h"

class CDatabaseSet;

// A customer invoice on one page: the address, the dates, one position row
// per sale (units, article, VAT rate, total) and the VAT amount, net and
// gross sums, with the three free texts, each at its place of the invoice
// layout. Positions are measured from the paper's corner, whatever margins
// the printer keeps; there is no frame or heading of its own.
class CRechnungPrintout : public CPrintProtocol {
 public:
  // The face and size (tenths of a point) of every text.
  static constexpr const char* kFontFace = "Arial Narrow";
  static constexpr int kFontSize = 100;

  // The sales of one customer (the first row's); the layout and the set
  // must outlive the printout.
  CRechnungPrintout(const CRechnungsLayout& layout, const CDatabaseSet& set,
                    std::vector<CUmsatz> rows);

  bool Begin(CPrintSurface& surface) override;
  int GetPageCount() const override { return 1; }
  void PrintPage(CPrintSurface& surface, int page) override;
  // "Rechnung für " and the customer's name.
  CStr GetDocName() const override;

 private:
  // Draws the text with its top at the layout position, its left or (right
  // aligned) its right edge at x.
  void Text(CPrintSurface& surface, const CRechnungsLayout::Point& at, const CStr& text,
            int align) const;
  // The same shortened with "..." to the box's width.
  void BoxText(CPrintSurface& surface, const CRechnungsLayout::Box& box, const CStr& text) const;
  void PrintAddress(CPrintSurface& surface) const;
  void PrintDates(CPrintSurface& surface) const;
  // The position rows; gives the gross and the net sum.
  void PrintRows(CPrintSurface& surface, double& gross, double& net) const;
  void PrintSums(CPrintSurface& surface, double gross, double net) const;
  void PrintTexts(CPrintSurface& surface) const;
  CStr PhoneText() const;
  CStr TownText() const;

  const CRechnungsLayout& layout_;
  const CDatabaseSet& set_;
  std::vector<CUmsatz> rows_;
  CKunde kunde_;
  // The drawing origin of the layout's positions on the surface.
  PrintPoint origin_;
};
