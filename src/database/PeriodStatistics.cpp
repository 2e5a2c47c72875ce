#include "PeriodStatistics.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <memory>
#include <vector>

#include "CDatabaseData.h"
#include "DerivedValues.h"
#include "GruppeIndex.h"
#include "KundeCursor.h"
#include "ParallelChunks.h"
#include "ProduktIndex.h"
#include "TerminDayIndex.h"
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
// that the block needs no clearing first.
struct SaleFacts {
  int produkt;
  int gruppe;
  unsigned periods;
  int kundenNr;
  double einheiten;
  double gesamtBetrag;
  bool amTermin;  // booked at an appointment date
};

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

  // CDatum::IsInWindow, not yearly, with the comparisons inline.
  bool InPeriod(int p, const CDatum& date) const {
    return date.IsValid() && date >= periods_[p].From && date <= periods_[p].To;
  }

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
      for (std::size_t i = begin; i < end; ++i) {
        CountSale(static_cast<int>(i), kundeCursor, terminCursor);
      }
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

  void CountSale(int i, KundeCursor& kundeCursor, TerminDayIndex::Cursor& terminCursor) {
    const CUmsatz& sale = set_.Umsaetze.At(i);
    SaleFacts& facts = saleFacts_[static_cast<std::size_t>(i)];
    facts.periods = 0;
    if (!(sale.GetEinheiten() > 0)) return;
    const CDatum date = GetEffectiveDate(sale);
    for (int p = 0; p < kPeriods; ++p) {
      if (InPeriod(p, date)) facts.periods |= 1u << p;
    }
    if (facts.periods != 0) CountInPeriods(sale, facts, kundeCursor);
    BookAtTermin(sale, terminCursor);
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

  void BookAtTermin(const CUmsatz& sale, TerminDayIndex::Cursor& terminCursor) {
    const int index = terminCursor.Find(sale.GetKundenNr(), sale.GetTerminDatum());
    if (index < 0) return;
    std::size_t& booked = booked_[static_cast<std::size_t>(index)];
    set_.Termine.At(index).BookSale(booked++, sale.GetGesamtBetrag(), sale.GetBestellNr(),
                                    sale.GetArtikelBezeichnung());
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
    const PerPeriod<double> months =
        EachPeriod([&](int p) { return Round(periods_[p].GetMonths(), 2); });
    parallel_chunks::ForEachChunk(
        static_cast<std::size_t>(set_.Kunden.GetCount()),
        [&](std::size_t begin, std::size_t end) {
          for (std::size_t i = begin; i < end; ++i) {
            StoreKunde(set_.Kunden.At(static_cast<int>(i)), kunden_[i], months);
          }
        },
        kKundenPerThread);
  }

  static void StoreKunde(CKunde& k, const KundeTotals& t, const PerPeriod<double>& months) {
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

  void StoreProdukte() {
    for (int i = 0; i < set_.Produkte.GetCount(); ++i) {
      CProdukt& produkt = set_.Produkte.At(i);
      produkt.ClearStatistics();
      StoreArtikel(produkt, produkte_[static_cast<std::size_t>(i)]);
      UpdateDifferences(produkt);
    }
  }

  void StoreGruppen() {
    for (int i = 0; i < set_.Gruppen.GetCount(); ++i) {
      CGruppe& gruppe = set_.Gruppen.At(i);
      const GruppeTotals& totals = gruppen_[static_cast<std::size_t>(i)];
      gruppe.ClearStatistics();
      StoreArtikel(gruppe, totals.artikel);
      SetPair(gruppe, &CGruppe::SetTerminAnzahlBzr1, &CGruppe::SetTerminAnzahlBzr2, totals.termine);
      UpdateDifferences(gruppe);
    }
  }

  CDatabaseData& set_;
  PerPeriod<CDateWindow> periods_;
  std::vector<KundeTotals> kunden_;
  std::vector<ArtikelTotals> produkte_;
  std::vector<GruppeTotals> gruppen_;
  std::unique_ptr<SaleFacts[]> saleFacts_;  // one per sale
  std::vector<std::size_t> booked_;  // per appointment, the sales booked at it
  TerminDayIndex termineByDay_;
  ProduktIndex produktIndex_;
  GruppeIndex gruppeIndex_;
  KundeIndex kundeIndex_;
};

}  // namespace

void Compute(CDatabaseData& set) { Pass(set).Run(); }

}  // namespace period_statistics
