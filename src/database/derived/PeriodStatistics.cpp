#include "database/derived/PeriodStatistics.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/derived/DerivedChanges.h"
#include "database/derived/DerivedValues.h"
#include "database/slots/CDatabaseData.h"
#include "database/slots/GruppeIndex.h"
#include "database/slots/KundeCursor.h"
#include "database/slots/ProduktIndex.h"
#include "database/slots/SlotQueries.h"
#include "database/slots/TerminDayIndex.h"
#include "database/threads/ParallelChunks.h"
#include "records/Rounding.h"

namespace period_statistics {
namespace {

constexpr int kPeriods = 2;  // BZR1, BZR2
template <typename V>
using PerPeriod = std::array<V, kPeriods>;

// Storing a customer's figures is work enough to share from a few thousand on.
constexpr std::size_t kKundenPerThread = 2048;

// No customer has this number: the last-customer entries start with it.
constexpr int kNoKunde = INT_MIN;

struct KundeTotals {
  PerPeriod<double> umsatz{};
  PerPeriod<int> termine{};
  PerPeriod<double> terminUmsatz{};
};

// What products and groups gather from the sales.
struct ArtikelTotals {
  PerPeriod<double> einheiten{};
  PerPeriod<double> umsatz{};
  PerPeriod<double> terminUmsatz{};
  PerPeriod<int> kunden{};
  PerPeriod<int> letzterKunde{kNoKunde, kNoKunde};
};

struct GruppeTotals {
  ArtikelTotals artikel;
  PerPeriod<int> termine{};
};

// What the pass over the sales keeps of each sale for the products and
// groups: their indexes (-1: none) and the periods the sale counts in (bit p
// for period p; 0 for a sale that does not count). Plain data: the pass
// writes the periods of every sale and the rest of each sale that counts, so
// that the block needs no clearing first. Packed into 32 bytes: the block is
// memory new to the process at each pass, paid page by page.
struct SaleFacts {
  int produkt;
  int gruppe;
  int kundenNr;
  std::uint8_t periods;
  bool amTermin;  // booked at an appointment date
  double einheiten;
  double gesamtBetrag;
};
static_assert(sizeof(SaleFacts) == 32);

template <typename R, typename V, typename W>
void SetPair(R& record, void (R::*setBzr1)(V), void (R::*setBzr2)(V), const PerPeriod<W>& values) {
  (record.*setBzr1)(static_cast<V>(values[0]));
  (record.*setBzr2)(static_cast<V>(values[1]));
}

template <typename F>
auto EachPeriod(F f) {
  return PerPeriod<decltype(f(0))>{f(0), f(1)};
}

PerPeriod<float> ReorderShares(const PerPeriod<double>& umsatz,
                               const PerPeriod<double>& terminUmsatz) {
  return EachPeriod([&](int p) { return CalcRemainderPercent(umsatz[p], terminUmsatz[p]); });
}

double MeanPerMonth(double umsatz, double months) {
  return months > 0 ? Round(umsatz / months, 2) : 0.0;
}

// The products' and groups' blocks of units, turnover, appointment turnover,
// reorder share and customers, by their common member names.
template <typename R>
void StoreArtikel(R& r, const ArtikelTotals& t) {
  SetPair(r, &R::SetEinheitenBzr1, &R::SetEinheitenBzr2, t.einheiten);
  SetPair(r, &R::SetUmsatzBzr1, &R::SetUmsatzBzr2, t.umsatz);
  SetPair(r, &R::SetTerminUmsatzBzr1, &R::SetTerminUmsatzBzr2, t.terminUmsatz);
  SetPair(r, &R::SetNachbestellBzr1, &R::SetNachbestellBzr2,
          ReorderShares(t.umsatz, t.terminUmsatz));
  SetPair(r, &R::SetKundenBzr1, &R::SetKundenBzr2, t.kunden);
}

void StoreKunde(CKunde& k, const KundeTotals& t, const PerPeriod<double>& months) {
  using K = CKunde;
  k.ClearStatistics();
  SetPair(k, &K::SetUmsatzBzr1, &K::SetUmsatzBzr2, t.umsatz);
  SetPair(k, &K::SetMonatsumsatzBzr1, &K::SetMonatsumsatzBzr2,
          EachPeriod([&](int p) { return MeanPerMonth(t.umsatz[p], months[p]); }));
  SetPair(k, &K::SetTerminAnzahlBzr1, &K::SetTerminAnzahlBzr2, t.termine);
  SetPair(k, &K::SetTerminUmsatzBzr1, &K::SetTerminUmsatzBzr2, t.terminUmsatz);
  SetPair(k, &K::SetMittlTerminUmsatzBzr1, &K::SetMittlTerminUmsatzBzr2,
          EachPeriod([&](int p) { return CalcPercent(t.terminUmsatz[p], t.termine[p]); }));
  SetPair(k, &K::SetNachbestellAnteilBzr1, &K::SetNachbestellAnteilBzr2,
          ReorderShares(t.umsatz, t.terminUmsatz));
  UpdateDifferences(k);
}

void StoreProdukt(CProdukt& produkt, const ArtikelTotals& totals) {
  produkt.ClearStatistics();
  StoreArtikel(produkt, totals);
  UpdateDifferences(produkt);
}

void StoreGruppe(CGruppe& gruppe, const GruppeTotals& totals) {
  gruppe.ClearStatistics();
  StoreArtikel(gruppe, totals.artikel);
  SetPair(gruppe, &CGruppe::SetTerminAnzahlBzr1, &CGruppe::SetTerminAnzahlBzr2, totals.termine);
  UpdateDifferences(gruppe);
}

// CDatum::IsInWindow, not yearly, with the comparisons inline.
bool InWindow(const CDateWindow& period, const CDatum& date) {
  return date.IsValid() && date >= period.From && date <= period.To;
}

// The periods the date lies in: bit p for period p.
unsigned PeriodsOf(const PerPeriod<CDateWindow>& periods, const CDatum& date) {
  unsigned bits = 0;
  for (int p = 0; p < kPeriods; ++p) {
    if (InWindow(periods[p], date)) bits |= 1u << p;
  }
  return bits;
}

PerPeriod<double> PeriodMonths(const PerPeriod<CDateWindow>& periods) {
  return EachPeriod([&](int p) { return Round(periods[p].GetMonths(), 2); });
}

void AddSale(ArtikelTotals& t, int p, const SaleFacts& sale) {
  t.einheiten[p] += sale.einheiten;
  t.umsatz[p] += sale.gesamtBetrag;
  if (sale.amTermin) t.terminUmsatz[p] += sale.gesamtBetrag;
  // The sales lie by customer, so each customer is counted once.
  if (t.letzterKunde[p] != sale.kundenNr) {
    ++t.kunden[p];
    t.letzterKunde[p] = sale.kundenNr;
  }
}

// The sales are taken in chunks of whole customers, so that each chunk adds
// to its own customers and appointments only; products and groups gather
// afterwards in slot order, so that every sum adds in the same order as a
// single pass.
// A sale booked at an appointment: both indexes.
struct Booking {
  int sale;
  int termin;
};

class Pass {
 public:
  explicit Pass(CDatabaseData& set)
      : set_(set),
        periods_{set.BZR1, set.BZR2},
        kunden_(static_cast<std::size_t>(set.Kunden.GetCount())),
        produkte_(static_cast<std::size_t>(set.Produkte.GetCount())),
        gruppen_(static_cast<std::size_t>(set.Gruppen.GetCount())),
        saleFacts_(std::make_unique_for_overwrite<SaleFacts[]>(
            static_cast<std::size_t>(set.Umsaetze.GetCount()))),
        booked_(static_cast<std::size_t>(set.Termine.GetCount()), 0),
        bookedSoFar_(static_cast<std::size_t>(set.Termine.GetCount()), 0),
        termineByDay_(set.Termine),
        produktIndex_(set.Produkte),
        gruppeIndex_(set.Gruppen),
        kundeIndex_(set.Kunden) {}

  // After the sales, the products' sums are gathered beside the
  // appointments and customers: the one side writes only the products' and
  // the groups' sales totals, the other only the customers' totals and
  // records and the groups' appointment counts.
  void Run() {
    for (int i = 0; i < set_.Termine.GetCount(); ++i) set_.Termine.At(i).BeginSales();
    CountSalesByKunde();
    parallel_chunks::RunSideBySide(
        parallel_chunks::ThreadsFor(static_cast<std::size_t>(set_.Umsaetze.GetCount())) > 1,
        [&] {
          CountSalesByArtikel();
          StoreProdukte();
        },
        [&] {
          EndSales();
          CountTermine();
          StoreKunden();
        });
    StoreGruppen();
  }

 private:
  template <typename Totals>
  static Totals* TotalsAt(std::vector<Totals>& totals, int index) {
    return index >= 0 ? &totals[static_cast<std::size_t>(index)] : nullptr;
  }

  bool InPeriod(int p, const CDatum& date) const { return InWindow(periods_[p], date); }

  // Whether the sales lie by customer number, so that no customer's sales
  // are cut apart by a chunk edge between two different numbers.
  bool SalesLieByKunde() const {
    const CUmsatzArray& sales = set_.Umsaetze;
    std::atomic<bool> ordered{true};
    parallel_chunks::ForEachChunk(
        static_cast<std::size_t>(sales.GetCount()), [&](std::size_t begin, std::size_t end) {
          for (auto i = static_cast<int>(std::max<std::size_t>(begin, 1)); i < static_cast<int>(end);
               ++i) {
            if (sales.At(i - 1).GetKundenNr() > sales.At(i).GetKundenNr()) {
              ordered.store(false);
              return;
            }
          }
        });
    return ordered.load();
  }

  void CountSalesByKunde() {
    const CUmsatzArray& sales = set_.Umsaetze;
    const auto count = static_cast<std::size_t>(sales.GetCount());
    const auto work = [&](std::size_t begin, std::size_t end) {
      KundeCursor kundeCursor(kundeIndex_);
      TerminDayIndex::Cursor terminCursor(termineByDay_);
      std::vector<Booking> bookings;
      for (std::size_t i = begin; i < end; ++i) {
        CountSale(static_cast<int>(i), kundeCursor, terminCursor, bookings);
      }
      BookAtTermine(bookings);
    };
    if (!SalesLieByKunde()) {
      work(0, count);
      return;
    }
    parallel_chunks::ForEachChunkAt(
        count,
        [&](std::size_t i) {
          return sales.At(static_cast<int>(i) - 1).GetKundenNr() !=
                 sales.At(static_cast<int>(i)).GetKundenNr();
        },
        work);
  }

  void CountSale(int i, KundeCursor& kundeCursor, TerminDayIndex::Cursor& terminCursor,
                 std::vector<Booking>& bookings) {
    const CUmsatz& sale = set_.Umsaetze.At(i);
    SaleFacts& facts = saleFacts_[static_cast<std::size_t>(i)];
    facts.periods = 0;
    if (!(sale.GetEinheiten() > 0)) return;
    facts.periods = static_cast<std::uint8_t>(PeriodsOf(periods_, GetEffectiveDate(sale)));
    if (facts.periods != 0) CountInPeriods(sale, facts, kundeCursor);
    const int termin = terminCursor.Find(sale.GetKundenNr(), sale.GetTerminDatum());
    if (termin >= 0) bookings.push_back({i, termin});
  }

  // A sale that counts in a period: its facts for the products and groups,
  // its turnover for the customer.
  void CountInPeriods(const CUmsatz& sale, SaleFacts& facts, KundeCursor& kundeCursor) {
    facts.kundenNr = sale.GetKundenNr();
    facts.einheiten = sale.GetEinheiten();
    facts.gesamtBetrag = sale.GetGesamtBetrag();
    facts.amTermin = sale.GetTerminDatum().IsValid();
    facts.produkt = produktIndex_.Find(sale.GetBestellNr());
    facts.gruppe = gruppeIndex_.Find(sale.GetGruppenNr());
    if (KundeTotals* kunde = TotalsAt(kunden_, kundeCursor.Find(sale.GetKundenNr()))) {
      for (int p = 0; p < kPeriods; ++p) {
        if (facts.periods & (1u << p)) kunde->umsatz[p] += sale.GetGesamtBetrag();
      }
    }
  }

  // Books a chunk's sales at their appointments in sale order, each
  // appointment's lists sized once for all its sales (a chunk holds every
  // sale of its appointments).
  void BookAtTermine(const std::vector<Booking>& bookings) {
    for (const Booking& booking : bookings) ++booked_[static_cast<std::size_t>(booking.termin)];
    for (const Booking& booking : bookings) {
      const auto t = static_cast<std::size_t>(booking.termin);
      CTermin& termin = set_.Termine.At(booking.termin);
      if (bookedSoFar_[t] == 0) termin.ReserveSales(booked_[t]);
      const CUmsatz& sale = set_.Umsaetze.At(booking.sale);
      termin.BookSale(bookedSoFar_[t]++, sale.GetGesamtBetrag(), sale.GetBestellNr(),
                      sale.GetArtikelBezeichnung());
    }
  }

  void CountSalesByArtikel() {
    for (int i = 0; i < set_.Umsaetze.GetCount(); ++i) {
      const SaleFacts& facts = saleFacts_[static_cast<std::size_t>(i)];
      if (facts.periods == 0) continue;
      ArtikelTotals* produkt = TotalsAt(produkte_, facts.produkt);
      GruppeTotals* gruppe = TotalsAt(gruppen_, facts.gruppe);
      for (int p = 0; p < kPeriods; ++p) {
        if ((facts.periods & (1u << p)) == 0) continue;
        if (produkt) AddSale(*produkt, p, facts);
        if (gruppe) AddSale(gruppe->artikel, p, facts);
      }
    }
  }

  void EndSales() {
    for (int i = 0; i < set_.Termine.GetCount(); ++i) {
      set_.Termine.At(i).EndSales(booked_[static_cast<std::size_t>(i)]);
    }
  }

  void CountTermine() {
    KundeCursor kundeCursor(kundeIndex_);
    for (int i = 0; i < set_.Termine.GetCount(); ++i) CountTermin(set_.Termine.At(i), kundeCursor);
  }

  void CountTermin(const CTermin& termin, KundeCursor& kundeCursor) {
    if ((termin.GetStatus() & CTermin::kDone) == 0) return;
    KundeTotals* kunde = TotalsAt(kunden_, kundeCursor.Find(termin.GetKundenNr()));
    for (int p = 0; p < kPeriods; ++p) {
      if (!InPeriod(p, termin.GetDatum())) continue;
      if (kunde) {
        ++kunde->termine[p];
        kunde->terminUmsatz[p] += termin.GetUmsatz();
      }
      for (short nr : termin.GetGruppenNummern()) {
        if (GruppeTotals* gruppe = TotalsAt(gruppen_, gruppeIndex_.Find(nr))) {
          ++gruppe->termine[p];
        }
      }
    }
  }
  void StoreKunden() {
    const PerPeriod<double> months = PeriodMonths(periods_);
    parallel_chunks::ForEachChunk(
        static_cast<std::size_t>(set_.Kunden.GetCount()),
        [&](std::size_t begin, std::size_t end) {
          for (std::size_t i = begin; i < end; ++i) {
            StoreKunde(set_.Kunden.At(static_cast<int>(i)), kunden_[i], months);
          }
        },
        kKundenPerThread);
  }

  void StoreProdukte() {
    for (int i = 0; i < set_.Produkte.GetCount(); ++i) {
      StoreProdukt(set_.Produkte.At(i), produkte_[static_cast<std::size_t>(i)]);
    }
  }

  void StoreGruppen() {
    for (int i = 0; i < set_.Gruppen.GetCount(); ++i) {
      StoreGruppe(set_.Gruppen.At(i), gruppen_[static_cast<std::size_t>(i)]);
    }
  }

  CDatabaseData& set_;
  PerPeriod<CDateWindow> periods_;
  std::vector<KundeTotals> kunden_;
  std::vector<ArtikelTotals> produkte_;
  std::vector<GruppeTotals> gruppen_;
  std::unique_ptr<SaleFacts[]> saleFacts_;  // one per sale
  std::vector<std::size_t> booked_;  // per appointment, the sales booked at it
  std::vector<std::size_t> bookedSoFar_;  // while booking: those booked already
  TerminDayIndex termineByDay_;
  ProduktIndex produktIndex_;
  GruppeIndex gruppeIndex_;
  KundeIndex kundeIndex_;
};

// The figures the changes reach, each added up as Pass adds it: the changed
// customers' from their own sales and appointments (which lie by customer),
// the changed products' and their groups' from the sales of those groups in
// slot order. A group keeps its appointment counts unless the changes name
// it. The indexes the lookups give are those Pass's indexes give.
class ChangedPass {
 public:
  ChangedPass(CDatabaseData& set, const DerivedChanges& changes)
      : set_(set), changes_(changes), periods_{set.BZR1, set.BZR2} {}

  void Run() {
    const PerPeriod<double> months = PeriodMonths(periods_);
    for (int kundenNr : changes_.Kunden()) CountKunde(kundenNr, months);
    FindArtikel();
    if (produkte_.empty() && gruppen_.empty()) return;
    CountArtikel();
    CountGruppenTermine();
    for (const Wanted<ArtikelTotals>& produkt : produkte_) {
      StoreProdukt(set_.Produkte.At(produkt.index), produkt.totals);
    }
    for (const Wanted<GruppeTotals>& gruppe : gruppen_) {
      StoreGruppe(set_.Gruppen.At(gruppe.index), gruppe.totals);
    }
  }

 private:
  template <typename Totals>
  struct Wanted {
    int index;
    Totals totals{};
    bool recount = false;  // appointment counts recounted (groups)
  };

  template <typename Totals>
  static Wanted<Totals>* Find(std::vector<Wanted<Totals>>& wanted, int index) {
    for (Wanted<Totals>& w : wanted) {
      if (w.index == index) return &w;
    }
    return nullptr;
  }

  template <typename Totals>
  static Wanted<Totals>& Add(std::vector<Wanted<Totals>>& wanted, int index) {
    if (Wanted<Totals>* w = Find(wanted, index)) return *w;
    return wanted.emplace_back(Wanted<Totals>{index});
  }

  // The sales of the customer book at its appointments and add up its
  // turnover; its appointments its counts.
  void CountKunde(int kundenNr, const PerPeriod<double>& months) {
    KundeTotals totals;
    const KeyRun termine = RunOfKey(set_.Termine, kundenNr);
    std::vector<std::size_t> booked(static_cast<std::size_t>(termine.end - termine.first), 0);
    for (int i = termine.first; i < termine.end; ++i) set_.Termine.At(i).BeginSales();
    const KeyRun sales = RunOfKey(set_.Umsaetze, kundenNr);
    for (int i = sales.first; i < sales.end; ++i) {
      const CUmsatz& sale = set_.Umsaetze.At(i);
      if (!(sale.GetEinheiten() > 0)) continue;
      const unsigned periods = PeriodsOf(periods_, GetEffectiveDate(sale));
      for (int p = 0; p < kPeriods; ++p) {
        if (periods & (1u << p)) totals.umsatz[p] += sale.GetGesamtBetrag();
      }
      const int at = set_.Termine.FindByKundeDate(kundenNr, sale.GetTerminDatum());
      if (at < 0) continue;
      std::size_t& n = booked[static_cast<std::size_t>(at - termine.first)];
      set_.Termine.At(at).BookSale(n++, sale.GetGesamtBetrag(), sale.GetBestellNr(),
                                   sale.GetArtikelBezeichnung());
    }
    for (int i = termine.first; i < termine.end; ++i) {
      CTermin& termin = set_.Termine.At(i);
      termin.EndSales(booked[static_cast<std::size_t>(i - termine.first)]);
      if ((termin.GetStatus() & CTermin::kDone) == 0) continue;
      for (int p = 0; p < kPeriods; ++p) {
        if (!InWindow(periods_[p], termin.GetDatum())) continue;
        ++totals.termine[p];
        totals.terminUmsatz[p] += termin.GetUmsatz();
      }
    }
    const int index = set_.Kunden.FindByNumber(kundenNr);
    if (index >= 0) StoreKunde(set_.Kunden.At(index), totals, months);
  }

  // The changed products, their groups and the changed groups; the group
  // numbers whose sales they add up.
  void FindArtikel() {
    for (const CStr& bestellNr : changes_.Produkte()) {
      const int index = set_.Produkte.FindByNumber(bestellNr);
      if (index < 0) continue;
      Add(produkte_, index);
      AddGruppe(set_.Produkte.At(index).GetGruppenNr(), false);
    }
    for (short nr : changes_.Gruppen()) AddGruppe(nr, true);
  }

  void AddGruppe(short nr, bool recount) {
    if (std::find(scanned_.begin(), scanned_.end(), nr) == scanned_.end()) scanned_.push_back(nr);
    const int index = set_.Gruppen.FindByNumber(nr);
    if (index < 0) return;
    Wanted<GruppeTotals>& gruppe = Add(gruppen_, index);
    gruppe.recount = gruppe.recount || recount;
  }

  void CountArtikel() {
    for (int i = 0; i < set_.Umsaetze.GetCount(); ++i) {
      const CUmsatz& sale = set_.Umsaetze.At(i);
      const short nr = sale.GetGruppenNr();
      if (std::find(scanned_.begin(), scanned_.end(), nr) == scanned_.end()) continue;
      if (!(sale.GetEinheiten() > 0)) continue;
      const SaleFacts facts{0,
                            0,
                            sale.GetKundenNr(),
                            static_cast<std::uint8_t>(PeriodsOf(periods_, GetEffectiveDate(sale))),
                            sale.GetTerminDatum().IsValid(),
                            sale.GetEinheiten(),
                            sale.GetGesamtBetrag()};
      if (facts.periods == 0) continue;
      Wanted<ArtikelTotals>* produkt = ProduktOf(sale);
      Wanted<GruppeTotals>* gruppe = Find(gruppen_, set_.Gruppen.FindByNumber(nr));
      for (int p = 0; p < kPeriods; ++p) {
        if ((facts.periods & (1u << p)) == 0) continue;
        if (produkt) AddSale(produkt->totals, p, facts);
        if (gruppe) AddSale(gruppe->totals.artikel, p, facts);
      }
    }
  }

  // The changed product the sale names; null for any other.
  Wanted<ArtikelTotals>* ProduktOf(const CUmsatz& sale) {
    for (Wanted<ArtikelTotals>& produkt : produkte_) {
      if (set_.Produkte.At(produkt.index).GetBestellNr().CompareEmptyLast(sale.GetBestellNr()) ==
          0) {
        return Find(produkte_, set_.Produkte.FindByNumber(sale.GetBestellNr()));
      }
    }
    return nullptr;
  }

  // The named groups count the done appointments that present them; the
  // others keep the counts they have.
  void CountGruppenTermine() {
    bool any = false;
    for (Wanted<GruppeTotals>& gruppe : gruppen_) {
      const CGruppe& record = set_.Gruppen.At(gruppe.index);
      gruppe.totals.termine = {record.GetTerminAnzahlBzr1(), record.GetTerminAnzahlBzr2()};
      if (gruppe.recount) gruppe.totals.termine = {};
      any = any || gruppe.recount;
    }
    if (!any) return;
    for (int i = 0; i < set_.Termine.GetCount(); ++i) {
      const CTermin& termin = set_.Termine.At(i);
      if ((termin.GetStatus() & CTermin::kDone) == 0) continue;
      const unsigned periods = PeriodsOf(periods_, termin.GetDatum());
      if (periods == 0) continue;
      for (short nr : termin.GetGruppenNummern()) {
        Wanted<GruppeTotals>* gruppe = Find(gruppen_, set_.Gruppen.FindByNumber(nr));
        if (!gruppe || !gruppe->recount) continue;
        for (int p = 0; p < kPeriods; ++p) {
          if (periods & (1u << p)) ++gruppe->totals.termine[p];
        }
      }
    }
  }

  CDatabaseData& set_;
  const DerivedChanges& changes_;
  PerPeriod<CDateWindow> periods_;
  std::vector<Wanted<ArtikelTotals>> produkte_;
  std::vector<Wanted<GruppeTotals>> gruppen_;
  std::vector<short> scanned_;  // the group numbers of the sales added up
};

}  // namespace

void Compute(CDatabaseData& set) { Pass(set).Run(); }

void ComputeChanged(CDatabaseData& set, const DerivedChanges& changes) {
  ChangedPass(set, changes).Run();
}

}  // namespace period_statistics
