#include "ZielPlanActuals.h"

#include <algorithm>
#include <cstdint>

#include "CDatabaseSet.h"
#include "DerivedValues.h"
#include "records/Rounding.h"

namespace zielplan_actuals {
namespace {

template <typename T>
void SortByDate(std::vector<T>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const T& a, const T& b) { return a.date < b.date; });
}

const CDatum& DateOf(const CDatum& date) { return date; }
template <typename T>
const CDatum& DateOf(const T& item) {
  return item.date;
}

// The items whose date lies within the window, both ends included; the items
// are ordered by date and all dates are valid.
template <typename T>
std::span<const T> InWindow(const std::vector<T>& items, const CDateWindow& window) {
  if (!window.From.IsValid() || !window.To.IsValid()) return {};
  const auto first = std::partition_point(items.begin(), items.end(), [&](const T& item) {
    return DateOf(item) < window.From;
  });
  const auto end = std::partition_point(first, items.end(), [&](const T& item) {
    return DateOf(item) <= window.To;
  });
  return {first, end};
}

// The month record of the date, or none when the date lies outside the months
// given.
CZielPlan* MonthOf(std::span<CZielPlan> months, const CDatum& date) {
  const int index = months.front().MonthsFromStart(date);
  return index >= 0 && index < static_cast<int>(months.size())
             ? &months[static_cast<std::size_t>(index)]
             : nullptr;
}

// The plan's groups, ordered for searching; empty when it covers all groups.
std::vector<short> SearchableGruppen(const CZielPlan& plan) {
  if (plan.HasAlleGruppen()) return {};
  std::vector<short> gruppen(plan.GetGruppenNummern().begin(), plan.GetGruppenNummern().end());
  std::sort(gruppen.begin(), gruppen.end());
  return gruppen;
}

bool HasGruppe(const std::vector<short>& gruppen, short gruppenNr) {
  return std::binary_search(gruppen.begin(), gruppen.end(), gruppenNr);
}

bool HasAnyGruppe(const std::vector<short>& gruppen, const CShortArray& presented) {
  return std::any_of(presented.begin(), presented.end(),
                     [&](short nr) { return HasGruppe(gruppen, nr); });
}

void AddCount(CZielPlan& month, int kind) {
  month.SetAnzahl(kind, CZielPlan::kIst, SaturatedInt(std::int64_t{month.GetAnzahl(kind, CZielPlan::kIst)} + 1));
}

void UpdateUmsatzSums(CZielPlan& month, const CZielPlan* previous) {
  using Z = CZielPlan;
  const double planSum = Round((previous ? previous->GetUmsatz(Z::kPlanSumme) : 0.0) +
                                   month.GetUmsatz(Z::kPlan), 2);
  const double istSum = Round((previous ? previous->GetUmsatz(Z::kIstSumme) : 0.0) +
                                  month.GetUmsatz(Z::kIst), 2);
  month.SetUmsatz(Z::kPlanSumme, planSum);
  month.SetUmsatz(Z::kIstSumme, istSum);
  month.SetUmsatz(Z::kDiffSumme, Round(istSum - planSum, 2));
  month.SetErreichtSumme(Z::kUmsatz, PercentOf(istSum, planSum));
}

void UpdateCountSums(CZielPlan& month, const CZielPlan* previous, int kind) {
  using Z = CZielPlan;
  const auto runningSum = [&](Z::Wert wert, Z::Wert sum) {
    const std::int64_t before = previous ? previous->GetAnzahl(kind, sum) : 0;
    return SaturatedInt(before + month.GetAnzahl(kind, wert));
  };
  const std::int32_t planSum = runningSum(Z::kPlan, Z::kPlanSumme);
  const std::int32_t istSum = runningSum(Z::kIst, Z::kIstSumme);
  month.SetAnzahl(kind, Z::kPlanSumme, planSum);
  month.SetAnzahl(kind, Z::kIstSumme, istSum);
  month.SetAnzahl(kind, Z::kDiffSumme, SaturatedInt(std::int64_t{istSum} - planSum));
  month.SetErreichtSumme(kind, PercentOf(istSum, planSum));
}

// Elapsed share, month differences and running sums, month by month.
void UpdateDerived(std::span<CZielPlan> months, const CDatum& today) {
  const CZielPlan* previous = nullptr;
  for (CZielPlan& month : months) {
    month.UpdateElapsed(today);
    month.UpdateDifferences();
    UpdateUmsatzSums(month, previous);
    for (int kind = CZielPlan::kTermine; kind < CZielPlan::kKindCount; ++kind) {
      UpdateCountSums(month, previous, kind);
    }
    previous = &month;
  }
}

void AddValid(std::vector<CDatum>& dates, const CDatum& date) {
  if (date.IsValid()) dates.push_back(date);
}

}  // namespace

Sources::Sources(const CDatabaseSet& set) : termine_(set.Termine) {
  for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
    const CUmsatz& sale = set.Umsaetze.At(i);
    const CDatum date = GetEffectiveDate(sale);
    if (sale.GetEinheiten() > 0 && date.IsValid()) {
      sales_.push_back({date, sale.GetGesamtBetrag(), sale.GetGruppenNr()});
    }
  }
  for (int i = 0; i < termine_.GetCount(); ++i) {
    const CTermin& termin = termine_.At(i);
    const CDatum day = termin.GetDatum().GetDatePart();
    if ((termin.GetStatus() & CTermin::kDone) != 0 && day.IsValid()) doneTermine_.push_back({day, i});
  }
  for (int i = 0; i < set.Kunden.GetCount(); ++i) {
    AddValid(kundeSeit_, set.Kunden.At(i).GetKundeSeit());
    AddValid(partnerSeit_, set.Kunden.At(i).GetGpDatum());
  }
  SortByDate(sales_);
  SortByDate(doneTermine_);
  std::sort(kundeSeit_.begin(), kundeSeit_.end());
  std::sort(partnerSeit_.begin(), partnerSeit_.end());
}

void Sources::Compute(std::span<CZielPlan> months, const CDatum& today) const {
  if (months.empty()) return;
  const std::size_t count = static_cast<std::size_t>(months.front().GetMonthCount());
  months = months.first(std::min(count, months.size()));
  if (months.empty()) return;
  for (CZielPlan& month : months) month.ClearActuals();
  const std::vector<short> gruppen = SearchableGruppen(months.front());
  CountSales(months, gruppen);
  CountTermine(months, gruppen);
  CountDates(months, kundeSeit_, CZielPlan::kNeukunden);
  CountDates(months, partnerSeit_, CZielPlan::kPartner);
  UpdateDerived(months, today.GetDatePart());
}

void Sources::CountSales(std::span<CZielPlan> months, const std::vector<short>& gruppen) const {
  const bool alle = months.front().HasAlleGruppen();
  for (const Sale& sale : InWindow(sales_, months.front().GetZeitraum())) {
    if (!alle && !HasGruppe(gruppen, sale.gruppenNr)) continue;
    if (CZielPlan* month = MonthOf(months, sale.date)) {
      month->SetUmsatz(CZielPlan::kIst, month->GetUmsatz(CZielPlan::kIst) + sale.amount);
    }
  }
}

void Sources::CountTermine(std::span<CZielPlan> months, const std::vector<short>& gruppen) const {
  const bool alle = months.front().HasAlleGruppen();
  for (const Termin& termin : InWindow(doneTermine_, months.front().GetZeitraum())) {
    if (!alle && !HasAnyGruppe(gruppen, termine_.At(termin.index).GetGruppenNummern())) continue;
    if (CZielPlan* month = MonthOf(months, termin.date)) AddCount(*month, CZielPlan::kTermine);
  }
}

void Sources::CountDates(std::span<CZielPlan> months, const std::vector<CDatum>& dates, int kind) {
  for (const CDatum& date : InWindow(dates, months.front().GetZeitraum())) {
    if (CZielPlan* month = MonthOf(months, date)) AddCount(*month, kind);
  }
}

void ComputeEveryPlan(CDatabaseSet& set) {
  const Sources sources(set);
  const CDatum today = CDatum::GetToday(true);
  std::vector<CZielPlan>& block = set.ZielPlaene.Block();
  const int count = set.ZielPlaene.GetCount();
  int first = 0;
  while (first < count) {
    int end = first + 1;
    while (end < count && block[end].GetName().CompareEmptyLast(block[first].GetName()) == 0) ++end;
    sources.Compute(std::span<CZielPlan>(block.data() + first, static_cast<std::size_t>(end - first)), today);
    first = end;
  }
}

}  // namespace zielplan_actuals
