#include "CListTotals.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "CListRows.h"
#include "database/derived/DerivedValues.h"
#include "database/set/CDatabaseSet.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/GlobalConstants.h"
#include "records/Rounding.h"

namespace {

// ---- the pages of each list kind

enum class LabelSet { kComparison, kSingle, kPlan };

// One page: its parameter name (with the currency suffix appended when asked),
// its label set and the field of its first value. The comparison and plan
// sets show four consecutive fields, a single value only the first.
struct PageDef {
  int kind;
  const char* name;
  bool currency;
  LabelSet labels;
  int firstField;
};

// In page order within each kind.
constexpr PageDef kPages[] = {
    {kKunde, "Umsatz ", true, LabelSet::kComparison, 36},
    {kKunde, "Mittlerer Monatsumsatz ", true, LabelSet::kComparison, 40},
    {kKunde, "Terminanzahl", false, LabelSet::kComparison, 44},
    {kKunde, "Terminumsatz ", true, LabelSet::kComparison, 48},
    {kKunde, "Mittlerer Terminumsatz ", true, LabelSet::kComparison, 52},
    {kKunde, "Nachbestellanteil [%]", false, LabelSet::kComparison, 56},
    {kProdukt, "Einheiten Demowarenbestand", false, LabelSet::kSingle, 12},
    {kProdukt, "Wert Demowarenbestand ", true, LabelSet::kSingle, 13},
    {kProdukt, "Vermittelte Einheiten", false, LabelSet::kComparison, 14},
    {kProdukt, "Umsatz ", true, LabelSet::kComparison, 18},
    {kProdukt, "Terminumsatz ", true, LabelSet::kComparison, 22},
    {kProdukt, "Nachbestellanteil [%]", false, LabelSet::kComparison, 26},
    {kProdukt, "Kundenanzahl", false, LabelSet::kComparison, 30},
    {kUmsatz, "Vermittelte Einheiten", false, LabelSet::kSingle, 12},
    {kUmsatz, "Gesamtbetrag", false, LabelSet::kSingle, 14},
    {kGruppe, "Vermittelte Einheiten", false, LabelSet::kComparison, 4},
    {kGruppe, "Umsatz ", true, LabelSet::kComparison, 8},
    {kGruppe, "Terminanzahl", false, LabelSet::kComparison, 12},
    {kGruppe, "Terminumsatz ", true, LabelSet::kComparison, 16},
    {kGruppe, "Nachbestellanteil [%]", false, LabelSet::kComparison, 20},
    {kGruppe, "Kundenanzahl", false, LabelSet::kComparison, 24},
    {kKaufListe, "Vermittelte Einheiten", false, LabelSet::kSingle, 10},
    {kKaufListe, "Umsatz ", true, LabelSet::kSingle, 11},
    {kTermin, "Terminumsatz ", true, LabelSet::kSingle, 9},
    {kZielPlan, "Umsatzplanung ", true, LabelSet::kPlan, 12},
    {kZielPlan, "Terminplanung", false, LabelSet::kPlan, 20},
    {kZielPlan, "Neukundenplanung", false, LabelSet::kPlan, 28},
    {kZielPlan, "Geschäftspartnerplanung", false, LabelSet::kPlan, 36},
};

using FieldTable =
    std::array<std::array<std::array<int, CListTotals::kValueCount>, CListTotals::kMaxPages>,
               kRecordTypeCount>;

// The tables built from kPages, once.
struct PageTables {
  PageTables() {
    const CStr& suffix = GlobalConstants::Get().CurrencySuffix;
    for (const PageDef& def : kPages) {
      const int page = counts[def.kind]++;
      params[def.kind][page] = def.currency ? CStr(def.name) + suffix : CStr(def.name);
      labels[def.kind][page] = LabelsOf(def.labels);
      fields[def.kind][page] = FieldsOf(def);
    }
  }

  static std::array<CStr, CListTotals::kValueCount> LabelsOf(LabelSet set) {
    switch (set) {
      case LabelSet::kComparison:
        return {"BZR1:", "BZR2:", "Differenz:", "Steigerung [%]:"};
      case LabelSet::kPlan:
        return {"Plan:", "Ist:", "Differenz:", "Erreicht [%]:"};
      case LabelSet::kSingle:
        break;
    }
    return {"Wert:", "", "", ""};
  }

  static std::array<int, CListTotals::kValueCount> FieldsOf(const PageDef& def) {
    const int f = def.firstField;
    if (def.labels == LabelSet::kSingle) return {f, 0, 0, 0};
    return {f, f + 1, f + 2, f + 3};
  }

  std::array<int, kRecordTypeCount> counts{};
  CListTotals::ParamTable params;
  CListTotals::LabelTable labels;
  FieldTable fields{};
};

const PageTables& Tables() {
  static const PageTables tables;
  return tables;
}

using record_kinds::IsKind;
bool IsSlot(int slot) { return slot >= 0 && slot < CListTotals::kValueCount; }

// ---- the marked rows

struct MarkedRows {
  int first = 0;
  int count = 0;
};

// From the current row (0 when none) to the end of the range (the last row
// when none), kept within the rows and in order.
MarkedRows MarkedRowsOf(int rowCount, int curRow, int rangeEnd) {
  if (rowCount <= 0) return {};
  int first = std::clamp(curRow >= 0 ? curRow : 0, 0, rowCount - 1);
  int last = std::clamp(rangeEnd >= 0 ? rangeEnd : rowCount - 1, 0, rowCount - 1);
  if (first > last) std::swap(first, last);
  return {first, last - first + 1};
}

// ---- adding up

// The total of a value over the rows; counts are added in 64 bits and held
// within 32 bits.
template <typename Rows, typename Get>
auto Total(const Rows& rows, Get get) {
  using R = typename Rows::value_type;
  using V = std::decay_t<std::invoke_result_t<Get, const R&>>;
  if constexpr (std::is_integral_v<V>) {
    std::int64_t total = 0;
    for (const R& row : rows) total += std::invoke(get, row);
    return SaturatedInt(total);
  } else {
    double total = 0;
    for (const R& row : rows) total += std::invoke(get, row);
    return total;
  }
}

template <typename R, typename Rows, typename V>
void SumInto(R& sums, const Rows& rows, V (R::*get)() const, void (R::*set)(V)) {
  (sums.*set)(static_cast<V>(Total(rows, get)));
}

// The turnover per row and month of the period; 0 when the period has no
// months (no valid dates).
double MeanMonthly(double umsatz, std::size_t rows, const CDateWindow& period) {
  const double months = Round(period.GetMonths(), 2);
  if (!(months > 0) || rows == 0) return 0.0;
  return Round(umsatz / static_cast<double>(rows) / months, 2);
}

// Customers who bought a matching product in each observation period. The
// sales lie by customer, so a customer is counted once per period however
// many matching sales they have.
template <typename Matches>
std::array<int, 2> CountBuyers(const CDatabaseSet& databases, Matches matches) {
  const std::array<const CDateWindow*, 2> periods{&databases.BZR1, &databases.BZR2};
  std::array<int, 2> counts{};
  std::array<int, 2> lastCounted{INT_MIN, INT_MIN};
  const CUmsatzArray& sales = databases.Umsaetze;
  for (int i = 0; i < sales.GetCount(); ++i) {
    const CUmsatz& sale = sales.At(i);
    if (!(sale.GetEinheiten() > 0) || !matches(sale)) continue;
    const CDatum date = GetEffectiveDate(sale);
    for (std::size_t p = 0; p < periods.size(); ++p) {
      if (sale.GetKundenNr() == lastCounted[p]) continue;
      if (!date.IsInWindow(periods[p]->From, periods[p]->To, false)) continue;
      ++counts[p];
      lastCounted[p] = sale.GetKundenNr();
    }
  }
  return counts;
}

template <typename Rows>
std::array<int, 2> CountBuyersOf(const Rows& produkte, const CDatabaseSet& db)
  requires std::is_same_v<typename Rows::value_type, CProdukt>
{
  std::unordered_set<std::string_view> numbers;
  for (const CProdukt& produkt : produkte) numbers.insert(produkt.GetBestellNr().Bytes());
  return CountBuyers(
      db, [&](const CUmsatz& sale) { return numbers.count(sale.GetBestellNr().Bytes()) != 0; });
}

template <typename Rows>
std::array<int, 2> CountBuyersOf(const Rows& gruppen, const CDatabaseSet& db)
  requires std::is_same_v<typename Rows::value_type, CGruppe>
{
  std::unordered_set<int> numbers;
  for (const CGruppe& gruppe : gruppen) numbers.insert(gruppe.GetGruppenNr());
  return CountBuyers(db,
                     [&](const CUmsatz& sale) { return numbers.count(sale.GetGruppenNr()) != 0; });
}

template <typename Rows>
void Sum(CKunde& s, const Rows& rows, const CDatabaseSet& db) {
  using K = CKunde;
  SumInto(s, rows, &K::GetUmsatzBzr1, &K::SetUmsatzBzr1);
  SumInto(s, rows, &K::GetUmsatzBzr2, &K::SetUmsatzBzr2);
  SumInto(s, rows, &K::GetTerminAnzahlBzr1, &K::SetTerminAnzahlBzr1);
  SumInto(s, rows, &K::GetTerminAnzahlBzr2, &K::SetTerminAnzahlBzr2);
  SumInto(s, rows, &K::GetTerminUmsatzBzr1, &K::SetTerminUmsatzBzr1);
  SumInto(s, rows, &K::GetTerminUmsatzBzr2, &K::SetTerminUmsatzBzr2);
  s.SetMonatsumsatzBzr1(MeanMonthly(s.GetUmsatzBzr1(), rows.size(), db.BZR1));
  s.SetMonatsumsatzBzr2(MeanMonthly(s.GetUmsatzBzr2(), rows.size(), db.BZR2));
  s.SetMittlTerminUmsatzBzr1(CalcPercent(s.GetTerminUmsatzBzr1(), s.GetTerminAnzahlBzr1()));
  s.SetMittlTerminUmsatzBzr2(CalcPercent(s.GetTerminUmsatzBzr2(), s.GetTerminAnzahlBzr2()));
  s.SetNachbestellAnteilBzr1(CalcRemainderPercent(s.GetUmsatzBzr1(), s.GetTerminUmsatzBzr1()));
  s.SetNachbestellAnteilBzr2(CalcRemainderPercent(s.GetUmsatzBzr2(), s.GetTerminUmsatzBzr2()));
  UpdateDifferences(s);
}

// The blocks products and groups share, by their common member names: units,
// turnover, appointment turnover, reorder share and the customers from the
// sales scan.
template <typename R, typename Rows>
void SumArtikel(R& s, const Rows& rows, const CDatabaseSet& db) {
  SumInto(s, rows, &R::GetEinheitenBzr1, &R::SetEinheitenBzr1);
  SumInto(s, rows, &R::GetEinheitenBzr2, &R::SetEinheitenBzr2);
  SumInto(s, rows, &R::GetUmsatzBzr1, &R::SetUmsatzBzr1);
  SumInto(s, rows, &R::GetUmsatzBzr2, &R::SetUmsatzBzr2);
  SumInto(s, rows, &R::GetTerminUmsatzBzr1, &R::SetTerminUmsatzBzr1);
  SumInto(s, rows, &R::GetTerminUmsatzBzr2, &R::SetTerminUmsatzBzr2);
  s.SetNachbestellBzr1(CalcRemainderPercent(s.GetUmsatzBzr1(), s.GetTerminUmsatzBzr1()));
  s.SetNachbestellBzr2(CalcRemainderPercent(s.GetUmsatzBzr2(), s.GetTerminUmsatzBzr2()));
  const std::array<int, 2> buyers = CountBuyersOf(rows, db);
  s.SetKundenBzr1(buyers[0]);
  s.SetKundenBzr2(buyers[1]);
}

template <typename Rows>
void Sum(CProdukt& s, const Rows& rows, const CDatabaseSet& db) {
  SumInto(s, rows, &CProdukt::GetDemoEinheiten, &CProdukt::SetDemoEinheiten);
  SumInto(s, rows, &CProdukt::GetDemoWert, &CProdukt::SetDemoWert);
  SumArtikel(s, rows, db);
  UpdateDifferences(s);
}

template <typename Rows>
void Sum(CGruppe& s, const Rows& rows, const CDatabaseSet& db) {
  SumInto(s, rows, &CGruppe::GetTerminAnzahlBzr1, &CGruppe::SetTerminAnzahlBzr1);
  SumInto(s, rows, &CGruppe::GetTerminAnzahlBzr2, &CGruppe::SetTerminAnzahlBzr2);
  SumArtikel(s, rows, db);
  UpdateDifferences(s);
}

template <typename Rows>
void Sum(CUmsatz& s, const Rows& rows, const CDatabaseSet&) {
  SumInto(s, rows, &CUmsatz::GetEinheiten, &CUmsatz::SetEinheiten);
  SumInto(s, rows, &CUmsatz::GetGesamtBetrag, &CUmsatz::SetGesamtBetrag);
}

template <typename Rows>
void Sum(CKaufListe& s, const Rows& rows, const CDatabaseSet&) {
  SumInto(s, rows, &CKaufListe::GetEinheiten, &CKaufListe::SetEinheiten);
  SumInto(s, rows, &CKaufListe::GetUmsatz, &CKaufListe::SetUmsatz);
}

template <typename Rows>
void Sum(CTermin& s, const Rows& rows, const CDatabaseSet&) {
  SumInto(s, rows, &CTermin::GetUmsatz, &CTermin::SetUmsatz);
}

template <typename Rows>
void Sum(CZielPlan& s, const Rows& rows, const CDatabaseSet&) {
  using Z = CZielPlan;
  for (const Z::Wert wert : {Z::kPlan, Z::kIst}) {
    s.SetUmsatz(wert, Total(rows, [wert](const Z& plan) { return plan.GetUmsatz(wert); }));
    for (int kind = Z::kTermine; kind < Z::kKindCount; ++kind) {
      s.SetAnzahl(kind, wert,
                  Total(rows, [kind, wert](const Z& plan) { return plan.GetAnzahl(kind, wert); }));
    }
  }
  s.UpdateDifferences();
}

// Whether the rows of a kind are added up; birthdays, children and vacations
// have no sums.
template <int Kind>
constexpr bool HasSums = requires(record_kinds::RowOf<Kind>& sums,
                                  const std::vector<record_kinds::RowOf<Kind>>& rows,
                                  const CDatabaseSet& db) { Sum(sums, rows, db); };

// The marked rows of a buffer, read where the buffer holds them.
template <typename R, typename It>
struct MarkedSpan {
  using value_type = R;
  It first;
  It last;
  It begin() const { return first; }
  It end() const { return last; }
  std::size_t size() const { return static_cast<std::size_t>(last - first); }
};

// Resets the sum record to a default record and adds up the marked rows.
template <int Kind, typename R>
void SumMarked(R& sums, const CListRows& rows, MarkedRows marked, const CDatabaseSet& db) {
  sums = R();
  if (marked.count == 0) return;
  const auto& buffer = rows.Get<Kind>();
  const auto first = buffer.begin() + marked.first;
  Sum(sums, MarkedSpan<R, decltype(first)>{first, first + marked.count}, db);
}

}  // namespace

// ---- page tables

int CListTotals::PageCount(int kind) { return IsKind(kind) ? Tables().counts[kind] : 0; }

const CListTotals::ParamTable& CListTotals::TotalsBarParams() { return Tables().params; }

const CListTotals::LabelTable& CListTotals::TotalsBarLabels() { return Tables().labels; }

int CListTotals::ValueField(int kind, int page, int slot) {
  if (!IsKind(kind) || page < 0 || page >= PageCount(kind) || !IsSlot(slot)) return 0;
  return Tables().fields[kind][page][slot];
}

// ---- settings

namespace {
std::string PageValueName(int kind) { return "Param[" + std::to_string(kind) + "]"; }
}  // namespace

void CListTotals::LoadSettings(std::string_view section) {
  const Profile& profile = Platform::GetProfile();
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    const int last = std::max(PageCount(kind) - 1, 0);
    page_[kind] = profile.GetIntInRange(section, PageValueName(kind), page_[kind], 0, last);
  }
}

void CListTotals::SaveSettings(std::string_view section) const {
  Profile& profile = Platform::GetProfile();
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    profile.WriteInt(section, PageValueName(kind), page_[kind]);
  }
}

// ---- texts

int CListTotals::GetPage(int kind) const { return IsKind(kind) ? page_[kind] : 0; }

const CStr& CListTotals::GetLabel(int slot) const {
  static const CStr empty;
  return IsSlot(slot) ? labels_[slot] : empty;
}

const CStr& CListTotals::GetValue(int slot) const {
  static const CStr empty;
  return IsSlot(slot) ? values_[slot] : empty;
}

// ---- update

void CListTotals::Update(const ListState& list, const CListRows& rows,
                         const CDatabaseSet& databases) {
  if (!IsKind(list.kind)) return;
  kind_ = list.kind;
  // Never more rows than the buffer holds.
  int rowCount = 0;
  rows.Visit(kind_, [&](const auto& buffer) {
    rowCount = std::clamp(list.rowCount, 0, static_cast<int>(buffer.size()));
  });
  const MarkedRows marked = MarkedRowsOf(rowCount, list.curRow, list.rangeEnd);
  countText_ = CStr::CStr_FromInt(marked.count, "%d") +
               CStr(marked.count == rowCount ? "  (Alle) " : "  (Mark.) ");
  ComputeSums(kind_, marked.first, marked.count, rows, databases);
  ChangePage(0);
}

void CListTotals::ComputeSums(int kind, int first, int count, const CListRows& rows,
                              const CDatabaseSet& databases) {
  const MarkedRows marked{first, count};
  record_kinds::Visit(kind, [&](auto k) {
    if constexpr (HasSums<k.value>) {
      SumMarked<k.value>(std::get<k.value>(sums_), rows, marked, databases);
    }
  });
}

CStr CListTotals::SumText(int kind, int field) const {
  CStr text;
  if (field == 0) return text;
  record_kinds::Visit(kind, [&](auto k) {
    if constexpr (HasSums<k.value>) text = std::get<k.value>(sums_).GetFieldText(field);
  });
  return text;
}

void CListTotals::ChangePage(int step) {
  const int pages = PageCount(kind_);
  int page = page_[kind_] + step;
  if (page < 0) page = pages - 1;
  if (page >= pages) page = 0;
  page_[kind_] = std::max(page, 0);
  const PageTables& tables = Tables();
  paramName_ = tables.params[kind_][page_[kind_]];
  for (int slot = 0; slot < kValueCount; ++slot) {
    labels_[slot] = tables.labels[kind_][page_[kind_]][slot];
    values_[slot] = SumText(kind_, ValueField(kind_, page_[kind_], slot));
    if (!values_[slot].IsEmpty()) values_[slot] += ' ';
  }
}
