#include "database/derived/ZielPlanActuals.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

#include "database/derived/DerivedValues.h"
#include "database/slots/CDatabaseData.h"
#include "database/threads/ParallelChunks.h"
#include "database/threads/ParallelTasks.h"
#include "records/Rounding.h"

namespace zielplan_actuals {
namespace {

// The month of an index a gathering does not take.
constexpr int kNotTaken = INT_MIN;

// Few items spread over many months (only damaged dates do that) are sorted
// rather than counted by month.
bool TooSparse(std::size_t months, std::size_t taken) { return months > taken + 4096; }

std::size_t MonthsOf(int first, int last) {
  return static_cast<std::size_t>(static_cast<long long>(last) - first) + 1;
}

// Orders the items by month, keeping the order of items of the same month.
template <typename T>
void SortByMonth(std::span<T> items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const T& a, const T& b) { return a.month < b.month; });
}

// What one chunk of a gathering saw: its months' span, how many it took and,
// for each month of its span, how many of them (turned into their places
// once all chunks are done) and their earliest and latest date. No counts
// when its items are too sparse.
struct ChunkMonths {
  int first = INT_MAX;
  int last = INT_MIN;
  std::size_t taken = 0;
  std::vector<std::size_t> next;
  std::vector<double> earliest;
  std::vector<double> latest;

  bool Counted() const { return taken == 0 || !next.empty(); }
  bool Covers(int month) const { return month >= first && month <= last; }
  std::size_t Index(int month) const { return static_cast<std::size_t>(month - first); }
  std::size_t& At(int month) { return next[Index(month)]; }
};

// The item make gives for an index the first pass took (make gives the same
// item each time it is asked).
template <typename T, typename Make>
T Remade(std::size_t i, Make& make) {
  T item{};
  make(i, item);
  return item;
}

// Counts the chunk's items by month and finds each month's earliest and
// latest date.
template <typename T, typename Make>
void CountByMonth(std::size_t begin, std::size_t end, const int* monthOf, Make& make,
                  ChunkMonths& chunk) {
  const std::size_t months = MonthsOf(chunk.first, chunk.last);
  chunk.next.assign(months, 0);
  chunk.earliest.resize(months);
  chunk.latest.resize(months);
  for (std::size_t i = begin; i < end; ++i) {
    if (monthOf[i] == kNotTaken) continue;
    const double date = Remade<T>(i, make).date;
    const std::size_t m = chunk.Index(monthOf[i]);
    if (chunk.next[m]++ == 0) {
      chunk.earliest[m] = chunk.latest[m] = date;
    } else {
      MonthOrdered<T>::Widen(chunk.earliest[m], chunk.latest[m], date);
    }
  }
}

// Takes the month of each of the chunk's indexes (kNotTaken where make does
// not take it) and counts its items by month. Only the months are kept, a
// word for each index: the items are made again where they are needed.
template <typename T, typename Make>
void TakeAndCount(std::size_t begin, std::size_t end, int* monthOf, Make& make,
                  ChunkMonths& chunk) {
  for (std::size_t i = begin; i < end; ++i) {
    T item{};
    if (!make(i, item)) {
      monthOf[i] = kNotTaken;
      continue;
    }
    monthOf[i] = item.month;
    chunk.first = std::min(chunk.first, item.month);
    chunk.last = std::max(chunk.last, item.month);
    ++chunk.taken;
  }
  if (chunk.taken == 0 || TooSparse(MonthsOf(chunk.first, chunk.last), chunk.taken)) return;
  CountByMonth<T>(begin, end, monthOf, make, chunk);
}

// Turns the chunks' counts into the places of their first items of each
// month (month by month, a chunk's items after those of the chunks before
// it) and gives the months of all chunks together.
template <typename T>
typename MonthOrdered<T>::Months PlaceChunks(std::vector<ChunkMonths>& chunks, int first,
                                             int last) {
  typename MonthOrdered<T>::Months months;
  months.first = first;
  const std::size_t count = MonthsOf(first, last);
  months.starts.resize(count + 1);
  months.earliest.assign(count, 0.0);
  months.latest.assign(count, 0.0);
  std::size_t place = 0;
  for (int month = first; month <= last; ++month) {
    const std::size_t m = static_cast<std::size_t>(month - first);
    months.starts[m] = place;
    for (ChunkMonths& chunk : chunks) {
      if (!chunk.Covers(month) || chunk.At(month) == 0) continue;
      const std::size_t c = chunk.Index(month);
      if (place == months.starts[m]) {
        months.earliest[m] = chunk.earliest[c];
        months.latest[m] = chunk.latest[c];
      } else {
        MonthOrdered<T>::Widen(months.earliest[m], months.latest[m], chunk.earliest[c]);
        MonthOrdered<T>::Widen(months.earliest[m], months.latest[m], chunk.latest[c]);
      }
      const std::size_t n = chunk.next[c];
      chunk.next[c] = place;
      place += n;
    }
  }
  months.starts[count] = place;
  return months;
}

// The taken items in slot order, sorted by month: for dates too sparse to
// count by month.
template <typename T, typename Make>
MonthOrdered<T> SortTaken(const int* monthOf, std::size_t count, std::size_t taken, Make& make) {
  auto items = std::make_unique_for_overwrite<T[]>(taken);
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (monthOf[i] != kNotTaken) items[at++] = Remade<T>(i, make);
  }
  SortByMonth(std::span<T>(items.get(), taken));
  return MonthOrdered<T>(std::move(items), taken);
}

// The few items make takes of many, in one pass without a block for all.
template <typename T, typename Make>
MonthOrdered<T> GatherFew(std::size_t count, Make& make) {
  std::vector<T> taken;
  for (std::size_t i = 0; i < count; ++i) {
    T item{};
    if (make(i, item)) taken.push_back(item);
  }
  auto items = std::make_unique_for_overwrite<T[]>(taken.size());
  std::copy(taken.begin(), taken.end(), items.get());
  SortByMonth(std::span<T>(items.get(), taken.size()));
  return MonthOrdered<T>(std::move(items), taken.size());
}

// Gathers the items make(i, item) gives for i in [0, count) (make returns
// false for an index it does not take) ordered by month, within a month by
// index. Large counts are taken, counted and put into place in parallel
// chunks: the first pass keeps only each index's month, and the items are
// made again where they are counted and placed (an item for every index
// would be a block as large as the records' dates, new at every start).
// When make takes few of them, one pass.
template <typename T, typename Make>
MonthOrdered<T> GatherByMonth(std::size_t count, Make make, bool few) {
  if (few) return GatherFew<T>(count, make);
  const std::vector<std::size_t> edges = parallel_chunks::Edges(
      count, parallel_chunks::ThreadsFor(count), [](std::size_t) { return true; });
  const auto chunkOf = [&](std::size_t begin) {
    return static_cast<std::size_t>(std::upper_bound(edges.begin(), edges.end(), begin) -
                                    edges.begin()) - 1;
  };
  const auto monthOf = std::make_unique_for_overwrite<int[]>(count);
  std::vector<ChunkMonths> chunks(edges.size() - 1);
  parallel_chunks::RunChunks(edges, [&](std::size_t begin, std::size_t end) {
    TakeAndCount<T>(begin, end, monthOf.get(), make, chunks[chunkOf(begin)]);
  });
  ChunkMonths whole;
  bool counted = true;
  for (const ChunkMonths& chunk : chunks) {
    whole.first = std::min(whole.first, chunk.first);
    whole.last = std::max(whole.last, chunk.last);
    whole.taken += chunk.taken;
    counted = counted && chunk.Counted();
  }
  if (whole.taken == 0) return {};
  if (!counted || TooSparse(MonthsOf(whole.first, whole.last), whole.taken)) {
    return SortTaken<T>(monthOf.get(), count, whole.taken, make);
  }
  typename MonthOrdered<T>::Months months = PlaceChunks<T>(chunks, whole.first, whole.last);
  auto items = std::make_unique_for_overwrite<T[]>(whole.taken);
  parallel_chunks::RunChunks(edges, [&](std::size_t begin, std::size_t end) {
    ChunkMonths& chunk = chunks[chunkOf(begin)];
    for (std::size_t i = begin; i < end; ++i) {
      if (monthOf[i] != kNotTaken) items[chunk.At(monthOf[i])++] = Remade<T>(i, make);
    }
  });
  return MonthOrdered<T>(std::move(items), whole.taken, std::move(months));
}

// The amounts of each month's items, each month's added up from 0 in slot
// order. The months' sums do not depend on each other: a few are added side
// by side, so that an addition need not wait for the one before it.
template <typename T>
std::vector<double> MonthSums(const MonthOrdered<T>& ordered) {
  constexpr int kSideBySide = 4;
  const int months = ordered.MonthCount();
  std::vector<double> sums(static_cast<std::size_t>(months), 0.0);
  for (int first = 0; first < months; first += kSideBySide) {
    std::array<std::span<const T>, kSideBySide> items{};
    std::array<double, kSideBySide> sum{};
    std::size_t longest = 0;
    for (int k = 0; k < kSideBySide && first + k < months; ++k) {
      items[k] = ordered.OfMonth(ordered.FirstMonth() + first + k);
      longest = std::max(longest, items[k].size());
    }
    for (std::size_t i = 0; i < longest; ++i) {
      for (int k = 0; k < kSideBySide; ++k) {
        if (i < items[k].size()) sum[k] += items[k][i].amount;
      }
    }
    for (int k = 0; k < kSideBySide && first + k < months; ++k) {
      sums[static_cast<std::size_t>(first + k)] = sum[k];
    }
  }
  return sums;
}

// The items of one of a plan's months. In the first and the last month of
// the period, items may lie outside it; unless the month's dates all lie
// within it, each item is then tested.
template <typename T>
struct PlanMonth {
  std::span<const T> items;
  const CDateWindow* tested;  // the period, or null when all items lie in it

  bool InPeriod(const T& item) const {
    return !tested ||
           MonthOrdered<T>::DateOf(item.date).IsInWindow(tested->From, tested->To, false);
  }

  // How many of the items lie in the period and pass the test.
  template <typename Test>
  std::int64_t Count(Test test) const {
    return std::count_if(items.begin(), items.end(),
                         [&](const T& item) { return InPeriod(item) && test(item); });
  }

  // How many of the items lie in the period.
  std::int64_t Count() const {
    if (!tested) return static_cast<std::int64_t>(items.size());
    return Count([](const T&) { return true; });
  }
};

// Calls f(month number, month record, PlanMonth) for each month among the
// months given that lies in the period of the first month (both ends
// included) and has items.
template <typename T, typename F>
void ForEachPlanMonth(const MonthOrdered<T>& ordered, std::span<CZielPlan> months, F f) {
  const CDateWindow& period = months.front().GetZeitraum();
  if (!period.From.IsValid() || !period.To.IsValid()) return;
  const int first = period.From.GetMonthNumber();
  const int last = period.To.GetMonthNumber();
  const int end = std::min(last, first + static_cast<int>(months.size()) - 1);
  for (int month = first; month <= end; ++month) {
    const std::span<const T> items = ordered.OfMonth(month);
    if (items.empty()) continue;
    const bool edge = month == first || month == last;
    const bool whole = !edge || ordered.AllWithin(month, period.From, period.To);
    f(month, months[static_cast<std::size_t>(month - first)],
      PlanMonth<T>{items, whole ? nullptr : &period});
  }
}

// The plan's groups; all bits when it covers all groups.
GruppenMask MaskOf(const CZielPlan& plan) {
  GruppenMask mask;
  if (plan.HasAlleGruppen()) return mask.set();
  for (short nr : plan.GetGruppenNummern()) mask.set(static_cast<unsigned short>(nr));
  return mask;
}

bool HasGruppe(const GruppenMask& gruppen, short gruppenNr) {
  return gruppen.test(static_cast<unsigned short>(gruppenNr));
}

bool HasAnyGruppe(const GruppenMask& gruppen, std::span<const short> presented) {
  return std::any_of(presented.begin(), presented.end(),
                     [&](short nr) { return HasGruppe(gruppen, nr); });
}

// Adds n to the month's actual count of that kind, as n single counts would.
void AddCount(CZielPlan& month, int kind, std::int64_t n) {
  const std::int64_t count = month.GetAnzahl(kind, CZielPlan::kIst);
  month.SetAnzahl(kind, CZielPlan::kIst, SaturatedInt(count + n));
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

// The four gatherings are independent of each other: with many records they
// run side by side (the sales' in parallel chunks of their own).
Sources::Sources(const CDatabaseData& set, const std::vector<int>* months) : months_(months) {
  FindBand();
  const std::array<std::function<void()>, 4> gatherings = {
      [&] { GatherSales(set.Umsaetze); },
      [&] { GatherTermine(set.Termine); },
      [&] { kundeSeit_ = GatherKundenDates(set.Kunden, &CKunde::GetKundeSeit); },
      [&] { partnerSeit_ = GatherKundenDates(set.Kunden, &CKunde::GetGpDatum); },
  };
  const auto records = static_cast<std::size_t>(set.Umsaetze.GetCount()) +
                       static_cast<std::size_t>(set.Termine.GetCount()) +
                       2 * static_cast<std::size_t>(set.Kunden.GetCount());
  const bool sideBySide = parallel_chunks::ThreadsFor(records) > 1;
  const std::vector<std::size_t> edges =
      sideBySide ? std::vector<std::size_t>{0, 1, 2, 3, 4} : std::vector<std::size_t>{0, 4};
  parallel_chunks::RunChunks(edges, [&](std::size_t begin, std::size_t end) {
    for (std::size_t g = begin; g < end; ++g) gatherings[g]();
  });
}

void Sources::GatherSales(const CUmsatzArray& umsaetze) {
  sales_ = GatherByMonth<Sale>(
      static_cast<std::size_t>(umsaetze.GetCount()), [&](std::size_t i, Sale& item) {
        const CUmsatz& sale = umsaetze.At(static_cast<int>(i));
        if (!(sale.GetEinheiten() > 0)) return false;
        const CDatum date = GetEffectiveDate(sale);
        if (!MayTake(date)) return false;
        const int month = date.GetMonthNumber();  // -1 when the date is not valid
        if (!Takes(month)) return false;
        item = {date.GetValue(), sale.GetGesamtBetrag(), month, sale.GetGruppenNr()};
        return true;
      },
      months_ != nullptr);
  monthUmsatz_ = MonthSums(sales_);
}

void Sources::GatherTermine(const CTerminArray& termine) {
  CollectTerminGruppen(termine);
  doneTermine_ = GatherByMonth<Termin>(
      static_cast<std::size_t>(termine.GetCount()), [&](std::size_t i, Termin& item) {
        const CTermin& termin = termine.At(static_cast<int>(i));
        if ((termin.GetStatus() & CTermin::kDone) == 0) return false;
        const CDatum day = termin.GetDatum().GetDatePart();
        const int month = day.GetMonthNumber();
        if (!Takes(month)) return false;
        item = {day.GetValue(), month, static_cast<int>(i)};
        return true;
      },
      months_ != nullptr);
}

// The plans test an appointment's groups often; kept together, they are read
// without a visit to each record.
void Sources::CollectTerminGruppen(const CTerminArray& termine) {
  const auto count = static_cast<std::size_t>(termine.GetCount());
  terminGruppenStart_.resize(count + 1);
  terminGruppen_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    terminGruppenStart_[i] = terminGruppen_.size();
    const CShortArray& gruppen = termine.At(static_cast<int>(i)).GetGruppenNummern();
    terminGruppen_.insert(terminGruppen_.end(), gruppen.begin(), gruppen.end());
  }
  terminGruppenStart_[count] = terminGruppen_.size();
}

// Two days around the months: a stored value within a day of them may still
// round into them.
void Sources::FindBand() {
  if (!months_ || months_->empty()) return;
  const auto firstDay = [](int month) { return CDatum(month / 12, month % 12 + 1, 1); };
  const CDatum low = firstDay(months_->front());
  const CDatum high = firstDay(months_->back() + 1);
  if (!low.IsValid() || !high.IsValid()) return;
  low_ = low.GetValue() - 2.0;
  high_ = high.GetValue() + 2.0;
}

bool Sources::MayTake(const CDatum& date) const {
  return !months_ || (date.GetValue() >= low_ && date.GetValue() <= high_);
}

bool Sources::Takes(int month) const {
  return month >= 0 && (!months_ || std::binary_search(months_->begin(), months_->end(), month));
}

MonthOrdered<Sources::Dated> Sources::GatherKundenDates(const CKundeArray& kunden,
                                                        const CDatum& (CKunde::*get)() const) const {
  return GatherByMonth<Dated>(static_cast<std::size_t>(kunden.GetCount()),
                              [&](std::size_t i, Dated& item) {
                                const CDatum& date = (kunden.At(static_cast<int>(i)).*get)();
                                const int month = date.GetMonthNumber();
                                if (!Takes(month)) return false;
                                item = {date.GetValue(), month};
                                return true;
                              },
                              months_ != nullptr);
}

void Sources::Compute(std::span<CZielPlan> months, const CDatum& today) const {
  if (months.empty()) return;
  const auto count = static_cast<std::size_t>(months.front().GetMonthCount());
  months = months.first(std::min(count, months.size()));
  if (months.empty()) return;
  const int first = months.front().GetZeitraum().From.GetMonthNumber();
  for (std::size_t i = 0; i < months.size(); ++i) {
    if (!months_ || (first >= 0 && Takes(first + static_cast<int>(i)))) months[i].ClearActuals();
  }
  const GruppenMask gruppen = MaskOf(months.front());
  CountSales(months, gruppen);
  CountTermine(months, gruppen);
  CountDates(months, kundeSeit_, CZielPlan::kNeukunden);
  CountDates(months, partnerSeit_, CZielPlan::kPartner);
  UpdateDerived(months, today.GetDatePart());
}

std::size_t Sources::SalesOf(std::span<const CZielPlan> months) const {
  if (months.empty()) return 0;
  const CDateWindow& period = months.front().GetZeitraum();
  const int first = period.From.GetMonthNumber();
  if (first < 0) return 0;
  const int last =
      std::min(period.To.GetMonthNumber(), first + static_cast<int>(months.size()) - 1);
  std::size_t sales = 0;
  for (int month = first; month <= last; ++month) sales += sales_.OfMonth(month).size();
  return sales;
}

// Each month's turnover is added up from 0 in slot order; a month whose
// sales all count takes the sum made once for all plans.
void Sources::CountSales(std::span<CZielPlan> months, const GruppenMask& gruppen) const {
  const bool alle = months.front().HasAlleGruppen();
  ForEachPlanMonth(sales_, months, [&](int m, CZielPlan& month, const PlanMonth<Sale>& sales) {
    if (alle && !sales.tested) {
      month.SetUmsatz(CZielPlan::kIst,
                      monthUmsatz_[static_cast<std::size_t>(m - sales_.FirstMonth())]);
      return;
    }
    double sum = month.GetUmsatz(CZielPlan::kIst);
    for (const Sale& sale : sales.items) {
      if (sales.InPeriod(sale) && HasGruppe(gruppen, sale.gruppenNr)) sum += sale.amount;
    }
    month.SetUmsatz(CZielPlan::kIst, sum);
  });
}

std::span<const short> Sources::TerminGruppen(int index) const {
  const auto i = static_cast<std::size_t>(index);
  return std::span<const short>(terminGruppen_).subspan(
      terminGruppenStart_[i], terminGruppenStart_[i + 1] - terminGruppenStart_[i]);
}

void Sources::CountTermine(std::span<CZielPlan> months, const GruppenMask& gruppen) const {
  const bool alle = months.front().HasAlleGruppen();
  const auto presents = [&](const Termin& termin) {
    return HasAnyGruppe(gruppen, TerminGruppen(termin.index));
  };
  ForEachPlanMonth(
      doneTermine_, months, [&](int, CZielPlan& month, const PlanMonth<Termin>& termine) {
        AddCount(month, CZielPlan::kTermine, alle ? termine.Count() : termine.Count(presents));
      });
}

void Sources::CountDates(std::span<CZielPlan> months, const MonthOrdered<Dated>& dates, int kind) {
  ForEachPlanMonth(dates, months, [&](int, CZielPlan& month, const PlanMonth<Dated>& dated) {
    AddCount(month, kind, dated.Count());
  });
}

// A plan reads a sale of its months in a few nanoseconds: fewer reads than
// this are not worth a thread.
constexpr std::size_t kSalesReadPerThread = std::size_t{1} << 18;

// A plan is a run of month records whose names compare equal, ignoring case.
// The plans are independent of each other: when they read many sales they are
// computed side by side, each plan by the next thread free. Plans differ much
// in their work (a plan for all groups takes the months' sums), so fixed
// shares of plans per thread left threads waiting.
namespace {

// The first record of each plan, and the count of records after the last.
std::vector<std::size_t> PlanFirsts(const std::vector<CZielPlan>& block, std::size_t count) {
  std::vector<std::size_t> firsts;
  for (std::size_t i = 0; i < count; ++i) {
    if (i == 0 || block[i].GetName().CompareEmptyLast(block[i - 1].GetName()) != 0) {
      firsts.push_back(i);
    }
  }
  firsts.push_back(count);
  return firsts;
}

}  // namespace

void ComputeEveryPlan(CDatabaseData& set, const CDatum& today) {
  const Sources sources(set);
  std::vector<CZielPlan>& block = set.ZielPlaene.Block();
  const std::vector<std::size_t> firsts =
      PlanFirsts(block, static_cast<std::size_t>(set.ZielPlaene.GetCount()));
  const std::size_t plans = firsts.size() - 1;
  const auto plan = [&](std::size_t p) {
    return std::span<CZielPlan>(block.data() + firsts[p], firsts[p + 1] - firsts[p]);
  };
  std::size_t reads = 0;
  for (std::size_t p = 0; p < plans; ++p) reads += sources.SalesOf(plan(p));
  const int threads = std::min(parallel_chunks::ThreadsFor(reads, kSalesReadPerThread),
                               static_cast<int>(std::max<std::size_t>(plans, 1)));
  if (threads <= 1) {
    for (std::size_t p = 0; p < plans; ++p) sources.Compute(plan(p), today);
    return;
  }
  ParallelTasks::AllPass({static_cast<int>(plans)}, [&](int, int p) {
    sources.Compute(plan(static_cast<std::size_t>(p)), today);
    return true;
  });
}

// Few months change at a save: each plan recounts those of its months and
// takes its running sums anew; the other months keep what they counted.
void ComputeChangedMonths(CDatabaseData& set, const std::vector<int>& months,
                          const CDatum& today) {
  if (months.empty()) return;
  const Sources sources(set, &months);
  std::vector<CZielPlan>& block = set.ZielPlaene.Block();
  const std::vector<std::size_t> firsts =
      PlanFirsts(block, static_cast<std::size_t>(set.ZielPlaene.GetCount()));
  for (std::size_t p = 0; p + 1 < firsts.size(); ++p) {
    sources.Compute(std::span<CZielPlan>(block.data() + firsts[p], firsts[p + 1] - firsts[p]),
                    today);
  }
}

}  // namespace zielplan_actuals
