#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "CDemowarenRow.h"
#include "ListClick.h"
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

// What a key or a double click does to the selected rows: book one unit or
// five in or out, or set their stock to zero.
enum class DemoStockStep { kUnitIn, kUnitOut, kLargeIn, kLargeOut, kZero };

// The codes the toolkit gives the keys the dialog books by.
struct StepKeyCodes {
  int plus = 0;
  int minus = 0;
  int del = 0;
};

// The demo stock dialog's decisions over its rows: the preselected product,
// the steps its keys and double clicks book, the booking steps, setting to
// zero, the enable rules of the step, zero and save buttons and what a save
// writes.
namespace demo_stock_rules {

// One unit, in the hundredths a step counts in, and the step of a double
// click with Ctrl.
inline constexpr int kUnitStep = 100;
inline constexpr int kLargeStep = 500;

// The step of a key: "+" (typed, or the plus key) one unit in, "-" one unit
// out, Delete to zero; nothing for any other key, and for every key held
// with Ctrl or Alt (the dialog then leaves the key to the control).
std::optional<DemoStockStep> KeyStep(int key, std::string_view text, bool ctrlOrAlt,
                                     const StepKeyCodes& codes);
// The step of a click in the list: a double click books in with the left
// button and out with the right one, one unit or with Ctrl (as it was at the
// click) five; nothing for any other click.
std::optional<DemoStockStep> ClickStep(ListButton button, bool doubleClick, bool ctrl);
// The hundredths a step books (negative: out); 0 for setting to zero.
int StepHundredths(DemoStockStep step);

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

// The sums of all rows; "Save" is enabled, and closing asks first, when
// `changed`.
DemoStockTotals Totals(const std::vector<CDemowarenRow>& rows);

// The rows the demo stock lists: the products whose status is in the mask
// (a negative mask: the data filter's), each with the units the database
// holds for it.
std::vector<CDemowarenRow> ListedRows(const CDatabaseSet& set, int statusMask);

// Reads the database units of every row (0 for a product the database lacks).
void TakeStoredUnits(const CProduktArray& stored, std::vector<CDemowarenRow>& rows);

// Writes the rows' stock to the product database in one edit and reads the
// stored units back; whether the products were written (a refused save puts
// the old stock back and writes nothing).
bool Save(CDatabaseSet& set, std::vector<CDemowarenRow>& rows);

}  // namespace demo_stock_rules
