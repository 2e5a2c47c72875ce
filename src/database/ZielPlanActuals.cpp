#include "ZielPlanActuals.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>

#include "CDatabaseSet.h"
#include "DerivedValues.h"
#include "ParallelChunks.h"
#include "records/Rounding.h"

namespace zielplan_actuals {
namespace {

// Months counted on from year 0, so that the month index of a date within a
// plan is the difference of two month numbers (CZielPlan::MonthsFromStart).
int MonthNumber(const CDatum& date) {
  int year = -1, month = -1, day = -1;
  date.GetYearMonthDay(year, month, day);
  return year * 12 + month - 1;
}

// Orders the items by month, keeping the order of items of the same month:
// a counting sort, as the months of the data span a few years at most.
template <typename T>
void SortByMonth(std::vector<T>& items) {
  if (items.size() < 2) return;
  const auto [low, high] = std::minmax_element(
      items.begin(), items.end(), [](const T& a, const T& b) { return a.month < b.month; });
  const int first = low->month;
  const auto months = static_cast<std::size_t>(high->month - first) + 1;
  if (months > items.size() + 4096) {
    std::stable_sort(items.begin(), items.end(),
                     [](const T& a, const T& b) { return a.month < b.month; });
    return;
  }
  std::vector<std::size_t> next(months + 1, 0);
  for (const T& item : items) ++next[static_cast<std::size_t>(item.month - first) + 1];
  std::partial_sum(next.begin(), next.end(), next.begin());
  std::vector<T> sorted(items.size());
  for (T& item : items) sorted[next[static_cast<std::size_t>(item.month - first)]++] = std::move(item);
  items.swap(sorted);
}

// What one chunk of a gathering saw: its months' span and how many it took.
struct ChunkSpan {
  int first = INT_MAX;
  int last = INT_MIN;
  std::size_t taken = 0;
};

// Gathers the items make(i) gives for i in [0, count) (make returns false
// for an index it does not take) and orders them by month, within a month by
// index: what SortByMonth gives. Large counts are gathered, counted and put
// into place in parallel chunks.
template <typename T, typename Make>
std::vector<T> GatherByMonth(std::size_t count, std::size_t perThread, Make make) {
  const std::vector<std::size_t> edges = parallel_chunks::Edges(
      count, parallel_chunks::ThreadsFor(count, perThread), [](std::size_t) { return true; });
  const std::size_t chunks = edges.size() - 1;
  std::vector<T> all(count);
  std::vector<unsigned char> taken(count, 0);
  std::vector<ChunkSpan> spans(chunks);
  const auto chunkOf = [&](std::size_t begin) {
    return static_cast<std::size_t>(std::upper_bound(edges.begin(), edges.end(), begin) -
                                    edges.begin()) - 1;
  };
  parallel_chunks::RunChunks(edges, [&](std::size_t begin, std::size_t end) {
    ChunkSpan span;  // kept apart from the other chunks' until the end
    for (std::size_t i = begin; i < end; ++i) {
      if (!make(i, all[i])) continue;
      taken[i] = 1;
      span.first = std::min(span.first, all[i].month);
      span.last = std::max(span.last, all[i].month);
      ++span.taken;
    }
    spans[chunkOf(begin)] = span;
  });
  ChunkSpan whole;
  for (const ChunkSpan& span : spans) {
    whole.first = std::min(whole.first, span.first);
    whole.last = std::max(whole.last, span.last);
    whole.taken += span.taken;
  }
  std::vector<T> items;
  if (whole.taken == 0) return items;
  const auto months = static_cast<std::size_t>(static_cast<long long>(whole.last) - whole.first) + 1;
  if (months > whole.taken + 4096) {
    items.reserve(whole.taken);
    for (std::size_t i = 0; i < count; ++i) {
      if (taken[i]) items.push_back(all[i]);
    }
    SortByMonth(items);
    return items;
  }
  // Each chunk counts its items per month; a chunk's items of a month go
  // after those of the chunks before it.
  std::vector<std::vector<std::size_t>> next(chunks, std::vector<std::size_t>(months, 0));
  parallel_chunks::RunChunks(edges, [&](std::size_t begin, std::size_t end) {
    std::vector<std::size_t>& counts = next[chunkOf(begin)];
    for (std::size_t i = begin; i < end; ++i) {
      if (taken[i]) ++counts[static_cast<std::size_t>(all[i].month - whole.first)];
    }
  });
  std::size_t place = 0;
  for (std::size_t m = 0; m < months; ++m) {
    for (std::size_t c = 0; c < chunks; ++c) {
      const std::size_t n = next[c][m];
      next[c][m] = place;
      place += n;
    }
  }
  items.resize(whole.taken);
  parallel_chunks::RunChunks(edges, [&](std::size_t begin, std::size_t end) {
    std::vector<std::size_t>& at = next[chunkOf(begin)];
    for (std::size_t i = begin; i < end; ++i) {
      if (taken[i]) items[at[static_cast<std::size_t>(all[i].month - whole.first)]++] = all[i];
    }
  });
  return items;
}

// Calls f(item, month record) for every item whose date lies in the period
// of the first month (both ends included) and whose month is among the months
// given. The items are ordered by month and all their dates are valid.
template <typename T, typename F>
void ForEachInPeriod(const std::vector<T>& items, std::span<CZielPlan> months, F f) {
  const CDateWindow& period = months.front().GetZeitraum();
  if (!period.From.IsValid() || !period.To.IsValid()) return;
  const int first = MonthNumber(period.From);
  const int last = MonthNumber(period.To);
  auto it = std::partition_point(items.begin(), items.end(),
                                 [&](const T& item) { return item.month < first; });
  for (; it != items.end() && it->month <= last; ++it) {
    // Only the first and the last month can hold dates outside the period.
    const bool edge = it->month == first || it->month == last;
    if (edge && !it->date.IsInWindow(period.From, period.To, false)) continue;
    const auto index = static_cast<std::size_t>(it->month - first);
    if (index < months.size()) f(*it, months[index]);
  }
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
  const std::int64_t count = month.GetAnzahl(kind, CZielPlan::kIst);
  month.SetAnzahl(kind, CZielPlan::kIst, SaturatedInt(count + 1));
}

void UpdateUmsatzSums(CZielPlan& month, const CZielPlan* previous) {
  using Z = CZielPlan;
  const auto runningSum = [&](Z::Wert wert, Z::Wert sum) {
    return Round((previous ? previous->GetUmsatz(sum) : 0.0) + month.GetUmsatz(wert), 2);
  };
  const double planSum = runningSum(Z::kPlan, Z::kPlanSumme);
  const double istSum = runningSum(Z::kIst, Z::kIstSumme);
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

}  // namespace

Sources::Sources(const CDatabaseSet& set) : termine_(set.Termine) {
  const CUmsatzArray& umsaetze = set.Umsaetze;
  sales_ = GatherByMonth<Sale>(
      static_cast<std::size_t>(umsaetze.GetCount()), parallel_chunks::kRecordsPerThread,
      [&](std::size_t i, Sale& item) {
        const CUmsatz& sale = umsaetze.At(static_cast<int>(i));
        const CDatum date = GetEffectiveDate(sale);
        if (!(sale.GetEinheiten() > 0) || !date.IsValid()) return false;
        item = {{date, MonthNumber(date)}, sale.GetGesamtBetrag(), sale.GetGruppenNr()};
        return true;
      });
  doneTermine_ = GatherByMonth<Termin>(
      static_cast<std::size_t>(termine_.GetCount()), parallel_chunks::kRecordsPerThread,
      [&](std::size_t i, Termin& item) {
        const CTermin& termin = termine_.At(static_cast<int>(i));
        const CDatum day = termin.GetDatum().GetDatePart();
        if ((termin.GetStatus() & CTermin::kDone) == 0 || !day.IsValid()) return false;
        item = {{day, MonthNumber(day)}, static_cast<int>(i)};
        return true;
      });
  const auto kundenDates = [&](const CDatum& (CKunde::*get)() const) {
    return GatherByMonth<Dated>(static_cast<std::size_t>(set.Kunden.GetCount()), parallel_chunks::kRecordsPerThread,
                                [&](std::size_t i, Dated& item) {
                                  const CDatum date = (set.Kunden.At(static_cast<int>(i)).*get)();
                                  if (!date.IsValid()) return false;
                                  item = {date, MonthNumber(date)};
                                  return true;
                                });
  };
  kundeSeit_ = kundenDates(&CKunde::GetKundeSeit);
  partnerSeit_ = kundenDates(&CKunde::GetGpDatum);
}

void Sources::Compute(std::span<CZielPlan> months, const CDatum& today) const {
  if (months.empty()) return;
  const auto count = static_cast<std::size_t>(months.front().GetMonthCount());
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
  ForEachInPeriod(sales_, months, [&](const Sale& sale, CZielPlan& month) {
    if (!alle && !HasGruppe(gruppen, sale.gruppenNr)) return;
    month.SetUmsatz(CZielPlan::kIst, month.GetUmsatz(CZielPlan::kIst) + sale.amount);
  });
}

void Sources::CountTermine(std::span<CZielPlan> months, const std::vector<short>& gruppen) const {
  const bool alle = months.front().HasAlleGruppen();
  ForEachInPeriod(doneTermine_, months, [&](const Termin& termin, CZielPlan& month) {
    if (!alle && !HasAnyGruppe(gruppen, termine_.At(termin.index).GetGruppenNummern())) return;
    AddCount(month, CZielPlan::kTermine);
  });
}

void Sources::CountDates(std::span<CZielPlan> months, const std::vector<Dated>& dates, int kind) {
  ForEachInPeriod(dates, months, [&](const Dated&, CZielPlan& month) { AddCount(month, kind); });
}

// A plan is a run of month records whose names compare equal, ignoring case.
// The plans are independent of each other: with many sales they are computed
// side by side.
void ComputeEveryPlan(CDatabaseSet& set) {
  const Sources sources(set);
  const CDatum today = CDatum::GetToday(true);
  std::vector<CZielPlan>& block = set.ZielPlaene.Block();
  const auto count = static_cast<std::size_t>(set.ZielPlaene.GetCount());
  std::vector<std::size_t> firsts;
  for (std::size_t i = 0; i < count; ++i) {
    if (i == 0 || block[i].GetName().CompareEmptyLast(block[i - 1].GetName()) != 0) {
      firsts.push_back(i);
    }
  }
  firsts.push_back(count);
  const std::size_t plans = firsts.size() - 1;
  const bool large = parallel_chunks::ThreadsFor(static_cast<std::size_t>(set.Umsaetze.GetCount())) > 1;
  parallel_chunks::ForEachChunk(
      plans,
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t p = begin; p < end; ++p) {
          sources.Compute(
              std::span<CZielPlan>(block.data() + firsts[p], firsts[p + 1] - firsts[p]), today);
        }
      },
      large ? 1 : plans + 1);
}

}  // namespace zielplan_actuals
