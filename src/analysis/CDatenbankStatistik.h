#pragma once

#include <array>

class CDatabaseSet;

// The counters of the database statistics: per database one row per status
// or other category, and a total row where the database has one. Every
// record counts, whatever the data filter selects.
struct CDatenbankStatistik {
  struct KundenZeile {
    int kunden = 0;
    int damen = 0;
    int herren = 0;
    int unbekannt = 0;
    double umsatz = 0;
    int termine = 0;
    double terminUmsatz = 0;
  };
  struct KinderZeile {
    int kinder = 0;
    int ohneAlter = 0;
    int kleinkinder = 0;  // 0 to 9
    int teenager = 0;     // 10 to 17
    int erwachsene = 0;   // 18 and more
  };
  struct TerminZeile {
    int termine = 0;
    double umsatz = 0;
    int gruppen = 0;   // presented product groups
    int produkte = 0;  // sold products
  };
  struct UrlaubZeile {
    int urlaube = 0;
    std::array<int, 4> jahreszeiten{};  // spring, summer, autumn, winter
  };
  struct MengenZeile {
    int anzahl = 0;
    double einheiten = 0;
    double umsatz = 0;
  };
  struct ZielPlanZeile {
    int planungen = 0;
    int monate = 0;
  };

  // Rows in status-bit order, the total last.
  std::array<KundenZeile, 15> kunden{};
  // Without own customer number, with one, all.
  std::array<KinderZeile, 3> kinder{};
  std::array<TerminZeile, 5> termine{};
  UrlaubZeile urlaube{};
  std::array<MengenZeile, 3> produkte{};
  std::array<MengenZeile, 3> gruppen{};
  std::array<ZielPlanZeile, 4> zielPlaene{};
  // One row per data-age selector of the data filter; no total.
  std::array<MengenZeile, 6> umsaetze{};
};

// Counts every database of the set. The turnover figures of customers,
// products and groups cover all recorded time: the first observation period
// is widened to the whole date range for the count and the statistics are
// derived over it; the period and every derived figure are restored
// afterwards, also when the count fails.
//
// A record whose status is none of its type's flags counts in the total row
// only; a vacation whose departure is not valid counts in no season.
CDatenbankStatistik CountDatenbankStatistik(CDatabaseSet& set);
