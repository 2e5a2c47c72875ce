#include "CDatenbankStatistik.h"

#include <array>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "database/derived/PeriodStatistics.h"
#include "database/derived/StatisticsSnapshot.h"
#include "database/set/CDatabaseSet.h"
#include "database/threads/ParallelChunks.h"
#include "records/FieldValues.h"
#include "records/GlobalConstants.h"

namespace {

using S = CDatenbankStatistik;

// The first observation period widened to all dates, and the statistics
// derived over it, for the lifetime of the object; afterwards the period and
// the figures of the records are those from before.
class WholeTimeStatistics {
 public:
  explicit WholeTimeStatistics(CDatabaseSet& set) : set_(set), saved_(set.BZR1), figures_(set) {
    const GlobalConstants& constants = GlobalConstants::Get();
    set_.BZR1 = CDateWindow(constants.MinDate, constants.MaxDate);
    try {
      period_statistics::Compute(set_);
    } catch (...) {
      Restore();
      throw;
    }
  }
  ~WholeTimeStatistics() { Restore(); }
  WholeTimeStatistics(const WholeTimeStatistics&) = delete;
  WholeTimeStatistics& operator=(const WholeTimeStatistics&) = delete;

 private:
  // The appointments' sales parts, which the run also fills, do not depend
  // on the periods: they come out as they were.
  void Restore() {
    set_.BZR1 = saved_;
    figures_.Restore(set_);
  }

  CDatabaseSet& set_;
  CDateWindow saved_;
  StatisticsSnapshot figures_;
};

// Adds to the row of the flag (when it is one of n) and to the total row.
template <typename Row, std::size_t N, typename Add>
void AddByFlag(std::array<Row, N>& rows, int flag, int n, Add add) {
  const int index = FlagToIndex(flag, n);
  if (index >= 0) add(rows[static_cast<std::size_t>(index)]);
  add(rows.back());
}

void CountKunden(const CDatabaseSet& set, S& s) {
  for (int i = 0; i < set.Kunden.GetCount(); ++i) {
    const CKunde& kunde = set.Kunden.At(i);
    AddByFlag(s.kunden, kunde.GetStatus(), CKunde::kStatusCount, [&](S::KundenZeile& row) {
      ++row.kunden;
      if (kunde.GetAnrede() == 0) {
        ++row.damen;
      } else if (kunde.GetAnrede() == 1) {
        ++row.herren;
      } else {
        ++row.unbekannt;
      }
      row.umsatz += kunde.GetUmsatzBzr1();
      row.termine += kunde.GetTerminAnzahlBzr1();
      row.terminUmsatz += kunde.GetTerminUmsatzBzr1();
    });
  }
}

void AddChild(S::KinderZeile& row, int age) {
  ++row.kinder;
  if (age < 0) {
    ++row.ohneAlter;
  } else if (age < 10) {
    ++row.kleinkinder;
  } else if (age < 18) {
    ++row.teenager;
  } else {
    ++row.erwachsene;
  }
}

void CountKinder(const CDatabaseSet& set, S& s) {
  for (int i = 0; i < set.Kinder.GetCount(); ++i) {
    const CKinder& kind = set.Kinder.At(i);
    AddChild(s.kinder[kind.GetKindKundenNr() != 0 ? 1 : 0], kind.GetAlter());
    AddChild(s.kinder[2], kind.GetAlter());
  }
}

void CountTermine(const CDatabaseSet& set, S& s) {
  for (int i = 0; i < set.Termine.GetCount(); ++i) {
    const CTermin& termin = set.Termine.At(i);
    AddByFlag(s.termine, termin.GetStatus(), 4, [&](S::TerminZeile& row) {
      ++row.termine;
      row.umsatz += termin.GetUmsatz();
      row.gruppen += termin.GetGruppenNummern().GetSize();
      row.produkte += termin.GetBestellNummern().GetSize();
    });
  }
}

// The season of a day: 0 spring from 20 March, 1 summer from 21 June,
// 2 autumn from 23 September, 3 winter from 21 December to 19 March.
int SeasonOf(const CDatum& date) {
  const auto& starts = GlobalConstants::Get().SeasonStarts;
  const std::pair<int, int> day{date.GetMonth(), date.GetDay()};
  int season = 3;
  for (int i = 0; i < 4; ++i) {
    const CDatum& start = starts[static_cast<std::size_t>(i)];
    if (day >= std::pair<int, int>{start.GetMonth(), start.GetDay()}) season = i;
  }
  return season;
}

void CountUrlaube(const CDatabaseSet& set, S& s) {
  for (int i = 0; i < set.Urlaube.GetCount(); ++i) {
    const CDatum& abreise = set.Urlaube.At(i).GetAbreise();
    ++s.urlaube.urlaube;
    if (abreise.IsValid()) ++s.urlaube.jahreszeiten[static_cast<std::size_t>(SeasonOf(abreise))];
  }
}

template <typename Slot>
void CountMengen(const Slot& slot, std::array<S::MengenZeile, 3>& rows) {
  for (int i = 0; i < slot.GetCount(); ++i) {
    const auto& record = slot.At(i);
    AddByFlag(rows, record.GetStatus(), 2, [&](S::MengenZeile& row) {
      ++row.anzahl;
      row.einheiten += record.GetEinheitenBzr1();
      row.umsatz += record.GetUmsatzBzr1();
    });
  }
}

void CountZielPlaene(const CDatabaseSet& set, S& s) {
  for (int i = 0; i < set.ZielPlaene.GetCount(); ++i) {
    const CZielPlan& plan = set.ZielPlaene.At(i);
    const bool first = i == 0 || plan.GetName() != set.ZielPlaene.At(i - 1).GetName();
    AddByFlag(s.zielPlaene, plan.GetStatus(), 3, [&](S::ZielPlanZeile& row) {
      ++row.monate;
      if (first) ++row.planungen;
    });
  }
}

constexpr std::int16_t kNoYear = -1;

// The purchase year of each sale (kNoYear for a date that is not valid),
// taken on several threads.
std::vector<std::int16_t> PurchaseYears(const CUmsatzArray& sales) {
  std::vector<std::int16_t> years(static_cast<std::size_t>(sales.GetCount()));
  parallel_chunks::ForEachChunk(years.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const int monthNumber = sales.At(static_cast<int>(i)).GetKaufDatum().GetMonthNumber();
      years[i] = monthNumber < 0 ? kNoYear : static_cast<std::int16_t>(monthNumber / 12);
    }
  });
  return years;
}

// A sale adds to each data-age selector whose years hold its purchase year.
// Each selector's row is summed on a thread of its own, the sales in their
// order, as on one thread.
void CountUmsaetze(const CDatabaseSet& set, S& s) {
  constexpr std::size_t kSelectors = std::tuple_size_v<decltype(s.umsaetze)>;
  const std::vector<std::int16_t> years = PurchaseYears(set.Umsaetze);
  parallel_chunks::RunParts(kSelectors, [&](std::size_t selector) {
    const int fromYear = set.DatFilter.GetFromYear(static_cast<int>(selector));
    const int toYear = set.DatFilter.GetToYear(static_cast<int>(selector));
    S::MengenZeile row;
    for (std::size_t i = 0; i < years.size(); ++i) {
      if (years[i] == kNoYear || years[i] < fromYear || years[i] > toYear) continue;
      const CUmsatz& sale = set.Umsaetze.At(static_cast<int>(i));
      ++row.anzahl;
      row.einheiten += sale.GetEinheiten();
      row.umsatz += sale.GetGesamtBetrag();
    }
    s.umsaetze[selector] = row;
  });
}

}  // namespace

CDatenbankStatistik CountDatenbankStatistik(CDatabaseSet& set) {
  CDatenbankStatistik s;
  {
    const WholeTimeStatistics wholeTime(set);
    CountKunden(set, s);
    CountKinder(set, s);
    CountTermine(set, s);
    CountUrlaube(set, s);
    CountMengen(set.Produkte, s.produkte);
    CountMengen(set.Gruppen, s.gruppen);
  }
  CountZielPlaene(set, s);
  CountUmsaetze(set, s);
  return s;
}
