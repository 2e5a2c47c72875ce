#include "database/extraction/ListExtraction.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

#include "database/extraction/ListRows.h"
#include "database/files/DatabaseFile.h"
#include "database/slots/CDatabaseData.h"
#include "database/slots/RecordKinds.h"
#include "database/slots/SlotQueries.h"

namespace list_extraction {
namespace {

// A negative argument takes the data filter's value.
int OrFilter(int argument, int filterValue) { return argument < 0 ? filterValue : argument; }

bool InMask(int status, int mask) { return (status & mask) != 0; }

// The customer status copied into the head of a record of a customer.
int KundenStatusOf(const CUmsatz& sale) { return sale.GetStatus(); }
template <typename T>
int KundenStatusOf(const T& record) {
  return record.GetKundenStatus();
}

// The date the age selector tests.
const CDatum& AgeDateOf(const CUmsatz& sale) { return sale.GetKaufDatum(); }
const CDatum& AgeDateOf(const CTermin& termin) { return termin.GetDatum(); }
const CDatum& AgeDateOf(const CUrlaub& urlaub) { return urlaub.GetAbreise(); }

// ---- the filters of the list kinds

// Records whose own status is in the mask.
struct StatusFilter {
  int mask;
  template <typename T>
  bool operator()(const T& record) const {
    return InMask(record.GetStatus(), mask);
  }
};

// Records of customers whose status is in the mask, dated in the years of the
// age selector.
struct KundeYearsFilter {
  const CDatFilter* filter;
  int kundenMask;
  int selector;
  template <typename T>
  bool operator()(const T& record) const {
    return InMask(KundenStatusOf(record), kundenMask) &&
           filter->IsInAgeSelector(AgeDateOf(record), selector);
  }
};

// Appointments with a status in the mask that pass the customer and year test.
struct TerminFilter {
  int terminMask;
  KundeYearsFilter kunde;
  bool operator()(const CTermin& termin) const {
    return InMask(termin.GetStatus(), terminMask) && kunde(termin);
  }
};

// Children of customers in the mask that pass the children mode.
struct KinderFilter {
  int mode;
  int kundenMask;
  bool operator()(const CKinder& child) const {
    if (!InMask(child.GetKundenStatus(), kundenMask)) return false;
    if (mode == CKinderArray::kOhneKundenNr) return child.GetKindKundenNr() == 0;
    if (mode == CKinderArray::kMitKundenNr) return child.GetKindKundenNr() != 0;
    return true;
  }
};

struct AnyRecord {
  template <typename T>
  bool operator()(const T&) const {
    return true;
  }
};

StatusFilter KundenFilter(const CDatabaseData& set, int mask) {
  return {OrFilter(mask, set.DatFilter.GetKunFilter())};
}
StatusFilter ProduktFilter(const CDatabaseData& set, int mask) {
  return {OrFilter(mask, set.DatFilter.GetProFilter())};
}
StatusFilter GruppenFilter(const CDatabaseData& set, int mask) {
  return {OrFilter(mask, set.DatFilter.GetGrpFilter())};
}
StatusFilter ZielPlanFilter(const CDatabaseData& set, int mask) {
  return {OrFilter(mask, set.DatFilter.GetZplFilter())};
}
StatusFilter TerminStatusFilter(const CDatabaseData& set, int mask) {
  return {OrFilter(mask, set.DatFilter.GetTerFilter())};
}
KundeYearsFilter DatedFilter(const CDatabaseData& set, int kundenMask, int selector) {
  return {&set.DatFilter, OrFilter(kundenMask, set.DatFilter.GetKunFilter()),
          OrFilter(selector, set.DatFilter.GetDaltModus())};
}
TerminFilter TermineFilter(const CDatabaseData& set, int terminMask, int kundenMask, int selector) {
  return {OrFilter(terminMask, set.DatFilter.GetTerFilter()),
          DatedFilter(set, kundenMask, selector)};
}
KinderFilter ChildrenFilter(const CDatabaseData& set, int mode, int kundenMask) {
  return {OrFilter(mode, set.DatFilter.GetKinderModus()),
          OrFilter(kundenMask, set.DatFilter.GetKunFilter())};
}

// ---- copies of records

// The records lie hundreds of bytes apart. A pass that branches on each
// record's test waits for each record's memory in turn once the records
// outgrow the processor's caches; asking for the record some places ahead
// lets those waits overlap.
constexpr int kPrefetchAhead = 16;

template <typename T>
void PrefetchAhead(const CRecordSlot<T>& slot, int i) {
  if (i + kPrefetchAhead < slot.GetCount()) __builtin_prefetch(&slot.At(i + kPrefetchAhead));
}

template <typename T>
KeyRun WholeSlot(const CRecordSlot<T>& slot) {
  return {0, slot.GetCount()};
}

// The records of the range that pass, in slot order.
template <typename T, typename Filter>
std::vector<T> CopyIf(const CRecordSlot<T>& slot, KeyRun range, Filter pass) {
  const auto first = slot.Block().begin() + range.first;
  const auto last = slot.Block().begin() + range.end;
  std::vector<T> rows;
  rows.reserve(static_cast<std::size_t>(std::count_if(first, last, pass)));
  std::copy_if(first, last, std::back_inserter(rows), pass);
  return rows;
}

template <typename T, typename Filter>
std::vector<T> CopyIf(const CRecordSlot<T>& slot, Filter pass) {
  return CopyIf(slot, WholeSlot(slot), pass);
}

// The records of the slot that pass the list's filter and the caller's test,
// each tested once where it lies. The copies go into a vector of their exact
// size: grown copy by copy, a large one would take about three times its
// size in memory new from the system, page by page.
template <typename T, typename Filter>
std::vector<T> CopyIfBoth(const CRecordSlot<T>& slot, Filter pass, const RowTest<T>& test) {
  std::vector<int> kept;
  for (int i = 0; i < slot.GetCount(); ++i) {
    PrefetchAhead(slot, i);
    const T& record = slot.At(i);
    if (pass(record) && test(record)) kept.push_back(i);
  }
  std::vector<T> rows;
  rows.reserve(kept.size());
  for (const int i : kept) rows.push_back(slot.At(i));
  return rows;
}

// ---- birthday rows

// A birthday row reads the customer's status and names, its birthdays
// further into the record, and shares the texts of the names, which lie
// elsewhere: the record is asked for some places ahead, its texts (to be
// shared, so written) once the record is there.
constexpr int kNamesAhead = kPrefetchAhead / 2;

void FetchBirthdayFields(const CKunde& kunde) {
  __builtin_prefetch(&kunde);
  __builtin_prefetch(&kunde.GetGeburtsdatum());
  __builtin_prefetch(&kunde.GetPartnerGeburtsdatum());
}

void FetchText(const CStr& text) { __builtin_prefetch(&text.Bytes(), 1); }

void FetchBirthdayNames(const CKunde& kunde) {
  FetchText(kunde.GetVorname());
  FetchText(kunde.GetNachname());
  if (kunde.GetPartnerNr() != 0) return;
  FetchText(kunde.GetPartnerVorname());
  FetchText(kunde.GetPartnerNachname());
}

// What a pass over the birthday rows reads of each customer.
enum class BirthdayReads { kFields, kFieldsAndNames };

void FetchBirthdayAhead(const CKundeArray& kunden, int i, BirthdayReads reads) {
  if (i + kPrefetchAhead < kunden.GetCount()) FetchBirthdayFields(kunden.At(i + kPrefetchAhead));
  if (reads == BirthdayReads::kFieldsAndNames && i + kNamesAhead < kunden.GetCount()) {
    FetchBirthdayNames(kunden.At(i + kNamesAhead));
  }
}

// Calls sink(customer, partner) for each birthday row of the customers in the mask.
template <typename Sink>
void ForEachBirthday(const CKundeArray& kunden, int mask, BirthdayReads reads, Sink sink) {
  for (int i = 0; i < kunden.GetCount(); ++i) {
    FetchBirthdayAhead(kunden, i, reads);
    const CKunde& kunde = kunden.At(i);
    if (!InMask(kunde.GetStatus(), mask)) continue;
    if (list_rows::HasOwnBirthdayRow(kunde)) sink(kunde, false);
    if (list_rows::HasPartnerBirthdayRow(kunde)) sink(kunde, true);
  }
}

// ---- purchase rows

// A sale in the years of the selector (and, for the whole list, of a customer
// in the mask) opens a row; the sales after it join while they lie in those
// years and have its customer and order number (compared exactly).
struct PurchaseRule {
  const CDatFilter* filter;
  int selector;
  std::optional<int> kundenMask;

  bool InYears(const CUmsatz& sale) const {
    return filter->IsInAgeSelector(sale.GetKaufDatum(), selector);
  }
  bool Opens(const CUmsatz& sale) const {
    return (!kundenMask || InMask(sale.GetStatus(), *kundenMask)) && InYears(sale);
  }
  bool Joins(const CUmsatz& opening, const CUmsatz& next) const {
    return InYears(next) && next.GetKundenNr() == opening.GetKundenNr() &&
           next.GetBestellNr() == opening.GetBestellNr();
  }
};

PurchaseRule ListRule(const CDatabaseData& set, int kundenMask, int selector) {
  return {&set.DatFilter, OrFilter(selector, set.DatFilter.GetDaltModus()),
          OrFilter(kundenMask, set.DatFilter.GetKunFilter())};
}

PurchaseRule KundeRule(const CDatabaseData& set, int selector) {
  return {&set.DatFilter, OrFilter(selector, set.DatFilter.GetDaltModus()), std::nullopt};
}

// Walks the sales of the range once: open(sale) for each sale that opens a
// row, join(sale) for each sale that joins the row opened last.
template <typename Open, typename Join>
void WalkPurchases(const CUmsatzArray& sales, KeyRun range, const PurchaseRule& rule, Open open,
                   Join join) {
  int i = range.first;
  while (i < range.end) {
    const CUmsatz& opening = sales.At(i++);
    if (!rule.Opens(opening)) continue;
    open(opening);
    while (i < range.end && rule.Joins(opening, sales.At(i))) join(sales.At(i++));
  }
}

int CountPurchases(const CUmsatzArray& sales, KeyRun range, const PurchaseRule& rule) {
  int count = 0;
  WalkPurchases(
      sales, range, rule, [&count](const CUmsatz&) { ++count; }, [](const CUmsatz&) {});
  return count;
}

std::vector<CKaufListe> BuildPurchases(const CUmsatzArray& sales, KeyRun range,
                                       const PurchaseRule& rule, std::vector<CKaufListe> rows = {}) {
  const CDatum today = CDatum::GetToday(true);
  // Room for the most rows the sales can give, one each, instead of a pass
  // that counts them, as for the birthday list: a second walk would take
  // each sale's year and order number again. Storage given that is far
  // larger is given back rather than kept.
  const auto most = static_cast<std::size_t>(std::max(range.end - range.first, 0));
  rows.clear();
  if (rows.capacity() / 2 > most) std::vector<CKaufListe>().swap(rows);
  rows.reserve(most);
  WalkPurchases(
      sales, range, rule,
      [&rows, &today](const CUmsatz& sale) { rows.push_back(list_rows::KaufListeRow(sale, today)); },
      [&rows](const CUmsatz& sale) { list_rows::JoinKaufListeRow(rows.back(), sale); });
  return rows;
}

// The rows made rows of their own, which outlive the sales' places.
std::vector<CKaufListe> Detached(std::vector<CKaufListe> rows) {
  for (CKaufListe& row : rows) row = row.Detached();
  return rows;
}

// The rows whose use-up day passes the test: a run of sales is walked for
// its use-up day first and made into a row only when that day passes.
std::vector<CKaufListe> BuildPurchasesIf(const CUmsatzArray& sales, const PurchaseRule& rule,
                                         const CDatum& today, const RowTest<CDatum>& useUpTest) {
  std::vector<CKaufListe> rows;
  std::vector<const CUmsatz*> run;
  CDatum useUp;
  const auto finish = [&] {
    if (!run.empty() && useUpTest(useUp)) {
      rows.push_back(list_rows::KaufListeRow(*run.front(), today));
      for (std::size_t i = 1; i < run.size(); ++i) list_rows::JoinKaufListeRow(rows.back(), *run[i]);
    }
    run.clear();
  };
  WalkPurchases(
      sales, WholeSlot(sales), rule,
      [&](const CUmsatz& sale) {
        finish();
        run.push_back(&sale);
        useUp = list_rows::UseUpDate(sale);
      },
      [&](const CUmsatz& sale) {
        run.push_back(&sale);
        useUp = list_rows::LaterUseUpDate(useUp, sale);
      });
  finish();
  return rows;
}

// ---- presented groups

// The row of the group number in rows ordered by group number; null when the
// group has no row.
CTerminCardRow* FindCardRow(std::vector<CTerminCardRow>& rows, short gruppenNr) {
  const auto row = std::lower_bound(
      rows.begin(), rows.end(), gruppenNr,
      [](const CTerminCardRow& r, short nr) { return r.GetGruppenNr() < nr; });
  return row != rows.end() && row->GetGruppenNr() == gruppenNr ? &*row : nullptr;
}

// ---- import files

template <typename T>
bool ReadFileSortedLike(const CRecordSlot<T>& model, const std::string& path,
                        std::vector<T>& records) {
  records.clear();
  CRecordSlot<T> slot(model.GetSortKeys());
  if (!ReadDatabase(slot, path)) return false;
  // Amounts the user chose not to convert are not euros: such a file gives
  // nothing to merge into the program's records.
  constexpr int type = T::kRecordType;
  if (HasCurrencyLabel(type) && slot.GetCurrencyLabel() != CurrencyLabelOf(type)) return false;
  const int count = slot.GetCount();
  records = std::move(slot.Block());
  records.erase(records.begin() + count, records.end());
  return true;
}

// Each stored kind's list filter with every mask and selector the data filter's.
constexpr int kFilter = CDatabaseData::kDataFilter;
template <typename T>
using RowTag = std::type_identity<T>;
StatusFilter ListFilter(const CDatabaseData& set, RowTag<CKunde>) { return KundenFilter(set, kFilter); }
StatusFilter ListFilter(const CDatabaseData& set, RowTag<CProdukt>) { return ProduktFilter(set, kFilter); }
KundeYearsFilter ListFilter(const CDatabaseData& set, RowTag<CUmsatz>) {
  return DatedFilter(set, kFilter, kFilter);
}
StatusFilter ListFilter(const CDatabaseData& set, RowTag<CGruppe>) { return GruppenFilter(set, kFilter); }
KinderFilter ListFilter(const CDatabaseData& set, RowTag<CKinder>) {
  return ChildrenFilter(set, kFilter, kFilter);
}
TerminFilter ListFilter(const CDatabaseData& set, RowTag<CTermin>) {
  return TermineFilter(set, kFilter, kFilter, kFilter);
}
KundeYearsFilter ListFilter(const CDatabaseData& set, RowTag<CUrlaub>) {
  return DatedFilter(set, kFilter, kFilter);
}
StatusFilter ListFilter(const CDatabaseData& set, RowTag<CZielPlan>) {
  return ZielPlanFilter(set, kFilter);
}

// The rows of a kind's list under the data filter, counted without copying
// them: the stored kinds through their slot, the two derived lists their own way.
template <int Kind>
int CountList(const CDatabaseData& set) {
  if constexpr (Kind == kGebListe) {
    return CountBirthdays(set, kFilter);
  } else if constexpr (Kind == kKaufListe) {
    return CountPurchases(set.Umsaetze, WholeSlot(set.Umsaetze), ListRule(set, kFilter, kFilter));
  } else {
    return CountRecordsIf(RecordKind<Kind>::Slot(set),
                          ListFilter(set, RowTag<record_kinds::RowOf<Kind>>()));
  }
}

template <int Kind>
std::vector<int> ListIndexes(const CDatabaseData& set) {
  std::vector<int> indexes;
  if constexpr (record_kinds::kStored<Kind>) {
    const auto& slot = RecordKind<Kind>::Slot(set);
    const auto pass = ListFilter(set, RowTag<record_kinds::RowOf<Kind>>());
    indexes.reserve(static_cast<std::size_t>(slot.GetCount()));
    for (int i = 0; i < slot.GetCount(); ++i) {
      PrefetchAhead(slot, i);
      if (pass(slot.At(i))) indexes.push_back(i);
    }
  }
  return indexes;
}

}  // namespace

std::vector<int> GetListIndexes(const CDatabaseData& set, int kind) {
  std::vector<int> indexes;
  record_kinds::Visit(kind, [&](auto k) { indexes = ListIndexes<k.value>(set); });
  return indexes;
}

int GetListCount(const CDatabaseData& set, int kind) {
  int count = -1;
  record_kinds::Visit(kind, [&](auto k) { count = CountList<k.value>(set); });
  return count;
}

int CountBirthdays(const CDatabaseData& set, int kundenMask) {
  int count = 0;
  ForEachBirthday(set.Kunden, OrFilter(kundenMask, set.DatFilter.GetKunFilter()), BirthdayReads::kFields,
                  [&count](const CKunde&, bool) { ++count; });
  return count;
}

std::vector<CKunde> GetKundenListe(const CDatabaseData& set, int kundenMask) {
  return CopyIf(set.Kunden, KundenFilter(set, kundenMask));
}

std::vector<CProdukt> GetProduktListe(const CDatabaseData& set, int produktMask) {
  return CopyIf(set.Produkte, ProduktFilter(set, produktMask));
}

std::vector<CUmsatz> GetUmsatzListe(const CDatabaseData& set, int kundenMask, int ageSelector) {
  return CopyIf(set.Umsaetze, DatedFilter(set, kundenMask, ageSelector));
}

std::vector<CGebListe> GetGebListe(const CDatabaseData& set, int kundenMask) {
  const int mask = OrFilter(kundenMask, set.DatFilter.GetKunFilter());
  const CDatum today = CDatum::GetToday(true);
  std::vector<CGebListe> rows;
  // Room for the most rows the customers can give, two each, instead of a
  // pass that counts them: the customers far outgrow the processor's caches,
  // and a second pass would read them all from memory again. Room that no
  // row takes stays unwritten: where it is new from the system, its pages
  // are never mapped.
  rows.reserve(2 * static_cast<std::size_t>(set.Kunden.GetCount()));
  ForEachBirthday(set.Kunden, mask, BirthdayReads::kFieldsAndNames, [&](const CKunde& kunde, bool partner) {
    rows.push_back(list_rows::GebListeRow(kunde, partner, today));
  });
  return rows;
}

std::vector<CGruppe> GetGruppenListe(const CDatabaseData& set, int gruppenMask) {
  return CopyIf(set.Gruppen, GruppenFilter(set, gruppenMask));
}

std::vector<CKaufListe> GetKaufListe(const CDatabaseData& set, int kundenMask, int ageSelector) {
  return Detached(GetLinkedKaufListe(set, kundenMask, ageSelector));
}

std::vector<CKaufListe> GetLinkedKaufListe(const CDatabaseData& set, int kundenMask,
                                           int ageSelector, std::vector<CKaufListe> storage) {
  return BuildPurchases(set.Umsaetze, WholeSlot(set.Umsaetze),
                        ListRule(set, kundenMask, ageSelector), std::move(storage));
}

std::vector<CKinder> GetKinderListe(const CDatabaseData& set, int kinderMode, int kundenMask) {
  return CopyIf(set.Kinder, ChildrenFilter(set, kinderMode, kundenMask));
}

std::vector<CTermin> GetTerminListe(const CDatabaseData& set, int terminMask, int kundenMask,
                                    int ageSelector) {
  return CopyIf(set.Termine, TermineFilter(set, terminMask, kundenMask, ageSelector));
}

std::vector<CUrlaub> GetUrlaubListe(const CDatabaseData& set, int kundenMask, int ageSelector) {
  return CopyIf(set.Urlaube, DatedFilter(set, kundenMask, ageSelector));
}

std::vector<CZielPlan> GetZielPlanListe(const CDatabaseData& set, int planMask) {
  return CopyIf(set.ZielPlaene, ZielPlanFilter(set, planMask));
}

std::vector<CKunde> GetKundenListeIf(const CDatabaseData& set, int kundenMask,
                                     const RowTest<CKunde>& test) {
  return CopyIfBoth(set.Kunden, KundenFilter(set, kundenMask), test);
}

std::vector<CGebListe> GetGebListeIf(const CDatabaseData& set, int kundenMask, const CDatum& today,
                                     const BirthdayTest& test) {
  std::vector<CGebListe> rows;
  ForEachBirthday(set.Kunden, OrFilter(kundenMask, set.DatFilter.GetKunFilter()), BirthdayReads::kFields,
                  [&](const CKunde& kunde, bool partner) {
                    if (test(kunde, partner)) rows.push_back(list_rows::GebListeRow(kunde, partner, today));
                  });
  return rows;
}

std::vector<CKinder> GetKinderListeIf(const CDatabaseData& set, int kinderMode, int kundenMask,
                                      const RowTest<CKinder>& test) {
  return CopyIfBoth(set.Kinder, ChildrenFilter(set, kinderMode, kundenMask), test);
}

std::vector<CUrlaub> GetUrlaubListeIf(const CDatabaseData& set, int kundenMask, int ageSelector,
                                      const RowTest<CUrlaub>& test) {
  return CopyIfBoth(set.Urlaube, DatedFilter(set, kundenMask, ageSelector), test);
}

std::vector<CTermin> GetTerminListeIf(const CDatabaseData& set, int terminMask, int kundenMask,
                                      int ageSelector, const RowTest<CTermin>& test) {
  return CopyIfBoth(set.Termine, TermineFilter(set, terminMask, kundenMask, ageSelector), test);
}

std::vector<CKaufListe> GetKaufListeIf(const CDatabaseData& set, int kundenMask, int ageSelector,
                                       const CDatum& today, const RowTest<CDatum>& useUpTest) {
  return Detached(
      BuildPurchasesIf(set.Umsaetze, ListRule(set, kundenMask, ageSelector), today, useUpTest));
}

std::vector<CKaufListe> GetKaufListeOfKunde(const CDatabaseData& set, int kundenNr,
                                            int ageSelector) {
  return Detached(
      BuildPurchases(set.Umsaetze, RunOfKey(set.Umsaetze, kundenNr), KundeRule(set, ageSelector)));
}

std::vector<CKinder> GetKinderOfKunde(const CDatabaseData& set, int kundenNr) {
  return CopyIf(set.Kinder, RunOfKey(set.Kinder, kundenNr), AnyRecord{});
}

std::vector<CTermin> GetTermineOfKunde(const CDatabaseData& set, int kundenNr, int terminMask) {
  return CopyIf(set.Termine, RunOfKey(set.Termine, kundenNr),
                TerminStatusFilter(set, terminMask));
}

std::vector<CUrlaub> GetUrlaubeOfKunde(const CDatabaseData& set, int kundenNr) {
  return CopyIf(set.Urlaube, RunOfKey(set.Urlaube, kundenNr), AnyRecord{});
}

std::vector<CTerminCardRow> GetPresentedGruppen(const CDatabaseData& set, int kundenNr,
                                                int gruppenMask) {
  const StatusFilter passes = GruppenFilter(set, gruppenMask);
  std::vector<CTerminCardRow> rows;
  for (int i = 0; i < set.Gruppen.GetCount(); ++i) {
    if (passes(set.Gruppen.At(i))) rows.push_back(list_rows::CardRowFromGruppe(set.Gruppen.At(i)));
  }
  const KeyRun run = RunOfKey(set.Termine, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    const CTermin& termin = set.Termine.At(i);
    if (InMask(termin.GetStatus(), CTermin::kExpired)) continue;
    for (const short gruppenNr : termin.GetGruppenNummern()) {
      CTerminCardRow* row = FindCardRow(rows, gruppenNr);
      if (row != nullptr) list_rows::AddPresentation(*row, termin);
    }
  }
  return rows;
}

CStr GetGruppenSummaryCaption(const CDatabaseData& set, int gruppenSelector) {
  const int selector = gruppenSelector <= 0 ? set.DatFilter.GetGrpFilter() : gruppenSelector;
  const char* which = selector == 1 ? "aktive" : (selector == 2 ? "inaktive" : "alle");
  return CStr("Insgesamt vorgestellte (") + CStr(which) + CStr(") Produktgruppen:");
}

bool ReadKundenFile(const CDatabaseData& set, const std::string& path,
                    std::vector<CKunde>& records) {
  return ReadFileSortedLike(set.Kunden, path, records);
}

bool ReadProdukteFile(const CDatabaseData& set, const std::string& path,
                      std::vector<CProdukt>& records) {
  return ReadFileSortedLike(set.Produkte, path, records);
}

}  // namespace list_extraction
