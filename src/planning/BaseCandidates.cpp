#include "BaseCandidates.h"

#include <algorithm>

#include "database/derived/DerivedValues.h"
#include "database/slots/CDatabaseData.h"
#include "records/CZielPlan.h"

namespace base_candidates {

namespace {

// The window of `count` whole months that ends with the month before `month`.
CDateWindow MonthsBefore(const CDatum& month, int count) {
  const CDatum first = month.FirstOfMonth();
  return CDateWindow(first.AddMonths(-count), first.AddMonths(-1).LastOfMonth());
}

// Adds the value to every window the date falls into.
void AddToWindows(std::array<double, kCount>& sums, const std::array<CDateWindow, kCount>& windows,
                  const CDatum& date, double value) {
  if (!date.IsValid()) return;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (date.IsInWindow(windows[i].From, windows[i].To, false)) sums[i] += value;
  }
}

void AddSales(std::array<double, kCount>& sums, const CDatabaseData& set, const CZielPlan& plan,
              const std::array<CDateWindow, kCount>& windows) {
  for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
    const CUmsatz& sale = set.Umsaetze.At(i);
    if (!(sale.GetEinheiten() > 0)) continue;
    if (!plan.HasAlleGruppen() && !plan.HasGruppe(sale.GetGruppenNr())) continue;
    AddToWindows(sums, windows, GetEffectiveDate(sale), sale.GetGesamtBetrag());
  }
}

void AddTermine(std::array<double, kCount>& sums, const CDatabaseData& set, const CZielPlan& plan,
                const std::array<CDateWindow, kCount>& windows) {
  for (int i = 0; i < set.Termine.GetCount(); ++i) {
    const CTermin& termin = set.Termine.At(i);
    if ((termin.GetStatus() & CTermin::kDone) == 0) continue;
    if (!plan.HasAlleGruppen() && !plan.HasAnyGruppe(termin.GetGruppenNummern())) continue;
    AddToWindows(sums, windows, termin.GetDatum().GetDatePart(), 1.0);
  }
}

void AddKunden(std::array<double, kCount>& sums, const CDatabaseData& set,
               const CDatum& (CKunde::*date)() const,
               const std::array<CDateWindow, kCount>& windows) {
  for (int i = 0; i < set.Kunden.GetCount(); ++i) {
    AddToWindows(sums, windows, (set.Kunden.At(i).*date)(), 1.0);
  }
}

}  // namespace

std::array<CDateWindow, kCount> Windows(const CDatum& today, const CDatum& planStart, int months) {
  return {MonthsBefore(today, 1),     MonthsBefore(today, 12),     MonthsBefore(today, months),
          MonthsBefore(planStart, 1), MonthsBefore(planStart, 12), MonthsBefore(planStart, months)};
}

std::array<double, kCount> WindowSums(const CDatabaseData& set, const CZielPlan& plan, int kind,
                                      const std::array<CDateWindow, kCount>& windows) {
  std::array<double, kCount> sums{};
  switch (kind) {
    case CZielPlan::kUmsatz: AddSales(sums, set, plan, windows); break;
    case CZielPlan::kTermine: AddTermine(sums, set, plan, windows); break;
    case CZielPlan::kNeukunden: AddKunden(sums, set, &CKunde::GetKundeSeit, windows); break;
    case CZielPlan::kPartner: AddKunden(sums, set, &CKunde::GetGpDatum, windows); break;
    default: break;
  }
  return sums;
}

std::array<double, kCount> Candidates(const CDatabaseData& set, const CZielPlan& plan, int kind,
                                      const CDatum& today) {
  const int months = std::clamp(plan.GetMonthCount(), 1, CZielPlan::kMaxMonths);
  std::array<double, kCount> sums =
      WindowSums(set, plan, kind, Windows(today, plan.GetZeitraum().From, months));
  const int divisors[kCount] = {1, 12, months, 1, 12, months};
  for (std::size_t i = 0; i < sums.size(); ++i) sums[i] /= divisors[i];
  return sums;
}

}  // namespace base_candidates
