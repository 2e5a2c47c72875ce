#pragma once

#include <span>
#include <vector>

#include "CDemowarenRow.h"
#include "text/CStr.h"

class CDatabaseSet;
class CProduktArray;

// The sums over the demo stock rows and whether any row differs from the
// database.
struct DemoStockTotals {
  double units = 0.0;
  double value = 0.0;
  bool changed = false;
};

// The demo stock dialog's decisions over its rows: the preselected product,
// the booking steps, setting to zero, the enable rules of the step, zero and
// save buttons and what a save writes.
namespace demo_stock_rules {

// The index of the product with the order number in rows ordered by order
// number, -1 when it is not among them.
int FindOrderNumber(const std::vector<CDemowarenRow>& rows, const CStr& bestellNr);

// Books every selected row by the step in hundredths.
void BookStep(std::vector<CDemowarenRow>& rows, std::span<const int> selected, int step);
// Sets the stock of the selected rows to zero.
void ZeroStock(std::vector<CDemowarenRow>& rows, std::span<const int> selected);

// The step buttons and the spin want a selection.
bool CanStep(std::span<const int> selected);
// Setting to zero wants a selected row with stock.
bool CanZero(const std::vector<CDemowarenRow>& rows, std::span<const int> selected);

// The sums of all rows; "Save" is enabled when `changed`.
DemoStockTotals Totals(const std::vector<CDemowarenRow>& rows);

// Reads the database units of every row (0 for a product the database lacks).
void TakeStoredUnits(const CProduktArray& stored, std::vector<CDemowarenRow>& rows);

// Writes the rows' stock to the product database in one edit and reads the
// stored units back; whether the products were written (a refused save puts
// the old stock back and writes nothing).
bool Save(CDatabaseSet& set, std::vector<CDemowarenRow>& rows);

}  // namespace demo_stock_rules
