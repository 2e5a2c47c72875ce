#include "DemoStockRules.h"

#include <algorithm>

#include "DemoStockSteps.h"
#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"

namespace demo_stock_rules {

namespace {

CProdukt& Row(std::vector<CDemowarenRow>& rows, int index) {
  return rows[static_cast<std::size_t>(index)].Produkt;
}

}  // namespace

std::optional<DemoStockStep> KeyStep(int key, std::string_view text, bool ctrlOrAlt,
                                     const StepKeyCodes& codes) {
  if (ctrlOrAlt) return std::nullopt;
  if (text == "+" || key == codes.plus) return DemoStockStep::kUnitIn;
  if (text == "-" || key == codes.minus) return DemoStockStep::kUnitOut;
  if (key == codes.del) return DemoStockStep::kZero;
  return std::nullopt;
}

std::optional<DemoStockStep> ClickStep(ListButton button, bool doubleClick, bool ctrl) {
  if (!ActsOnRow(button, doubleClick)) return std::nullopt;
  if (button == ListButton::kLeft) return ctrl ? DemoStockStep::kLargeIn : DemoStockStep::kUnitIn;
  return ctrl ? DemoStockStep::kLargeOut : DemoStockStep::kUnitOut;
}

int StepHundredths(DemoStockStep step) {
  switch (step) {
    case DemoStockStep::kUnitIn: return kUnitStep;
    case DemoStockStep::kUnitOut: return -kUnitStep;
    case DemoStockStep::kLargeIn: return kLargeStep;
    case DemoStockStep::kLargeOut: return -kLargeStep;
    case DemoStockStep::kZero: return 0;
  }
  return 0;
}

int FindOrderNumber(const std::vector<CDemowarenRow>& rows, const CStr& bestellNr) {
  if (bestellNr.IsEmpty()) return -1;
  const auto found = std::lower_bound(
      rows.begin(), rows.end(), bestellNr, [](const CDemowarenRow& row, const CStr& wanted) {
        return row.Produkt.GetBestellNr().CompareEmptyLast(wanted) < 0;
      });
  if (found == rows.end() || found->Produkt.GetBestellNr().CompareEmptyLast(bestellNr) != 0) {
    return -1;
  }
  return static_cast<int>(found - rows.begin());
}

void BookStep(std::vector<CDemowarenRow>& rows, std::span<const int> selected, int step) {
  for (const int index : selected) {
    CProdukt& produkt = Row(rows, index);
    const std::int64_t change =
        demo_stock::StepChange(demo_stock::ToCents(produkt.GetDemoEinheiten()), step);
    produkt.SetDemoStock(static_cast<double>(change) / 100.0, false);
  }
}

void ZeroStock(std::vector<CDemowarenRow>& rows, std::span<const int> selected) {
  for (const int index : selected) Row(rows, index).SetDemoStock(0.0, true);
}

bool CanStep(std::span<const int> selected) { return !selected.empty(); }

bool CanZero(const std::vector<CDemowarenRow>& rows, std::span<const int> selected) {
  return std::any_of(selected.begin(), selected.end(), [&rows](int index) {
    return demo_stock::ToCents(rows[static_cast<std::size_t>(index)].Produkt.GetDemoEinheiten()) != 0;
  });
}

DemoStockTotals Totals(const std::vector<CDemowarenRow>& rows) {
  DemoStockTotals totals;
  for (const CDemowarenRow& row : rows) {
    totals.units += row.Produkt.GetDemoEinheiten();
    totals.value += row.Produkt.GetDemoWert();
    totals.changed =
        totals.changed || demo_stock::ToCents(row.Produkt.GetDemoEinheiten()) != row.StoredCents;
  }
  return totals;
}

void TakeStoredUnits(const CProduktArray& stored, std::vector<CDemowarenRow>& rows) {
  for (CDemowarenRow& row : rows) {
    const int index = stored.FindByNumber(row.Produkt.GetBestellNr());
    row.StoredCents = index < 0 ? 0 : demo_stock::ToCents(stored.At(index).GetDemoEinheiten());
  }
}

std::vector<CDemowarenRow> ListedRows(const CDatabaseSet& set, int statusMask) {
  std::vector<CDemowarenRow> rows;
  for (CProdukt& produkt : set.GetProduktListe(statusMask < 0 ? CDatabaseSet::kDataFilter : statusMask)) {
    rows.push_back(CDemowarenRow{std::move(produkt), 0});
  }
  TakeStoredUnits(set.Produkte, rows);
  return rows;
}

bool Save(CDatabaseSet& set, std::vector<CDemowarenRow>& rows) {
  std::vector<CProdukt> produkte;
  produkte.reserve(rows.size());
  for (const CDemowarenRow& row : rows) produkte.push_back(row.Produkt);
  CEditTransaction edit(set);
  set.SetDemoStock(produkte, true);
  edit.Commit();
  TakeStoredUnits(set.Produkte, rows);
  return (edit.GetWrittenFlags() & kDbProdukte) != 0;
}

}  // namespace demo_stock_rules
