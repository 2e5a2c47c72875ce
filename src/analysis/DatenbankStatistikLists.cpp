#include "DatenbankStatistikLists.h"

#include "records/CDatFilter.h"
#include "records/GlobalConstants.h"
#include "text/NumberText.h"

namespace datenbank_statistik {

namespace {

using S = CDatenbankStatistik;

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

CStr Money(const char* title) { return CStr(title) + GlobalConstants::Get().CurrencySuffix; }

CStr Count(int value) { return CStr::CStr_FromInt(value, "%d"); }
CStr Amount(double value) { return FormatNumber(value, "%.2f"); }

std::array<ListDef, 8> MakeLists() {
  return {{
      {Database::kKunden, "Kun", "Kundendatenbank-Statistik:",
       {{"Kundenstatus", kLeft, 130}, {"Anzahl", kCentre, 46}, {"Damen", kCentre, 48},
        {"Herren", kCentre, 46}, {"unbek.", kCentre, 47}, {Money("Umsatz "), kRight, 82},
        {"Termine", kCentre, 52}, {Money("Terminums. "), kRight, 82}}},
      {Database::kProdukte, "Pro", "Produktdatenbank-Statistik:",
       {{"Produktstatus", kLeft, 136}, {"Anzahl", kCentre, 46}, {"Verm. Einh.", kRight, 69},
        {Money("Umsatz "), kRight, 82}}},
      {Database::kUmsaetze, "Ums", "Umsatzdatenbank-Statistik:",
       {{"Datenalter", kLeft, 136}, {"Anzahl", kCentre, 46}, {"Verm. Einh.", kRight, 69},
        {Money("Umsatz "), kRight, 82}}},
      {Database::kGruppen, "Grp", "Produktgruppendatenbank-Statistik:",
       {{"Produktgruppenstatus", kLeft, 136}, {"Anzahl", kCentre, 46},
        {"Verm. Einh.", kRight, 69}, {Money("Umsatz "), kRight, 82}}},
      {Database::kKinder, "Kin", "Kinderdatenbank-Statistik:",
       {{"Kindermodus", kLeft, 147}, {"Anzahl", kCentre, 46}, {"Alter unbek.", kCentre, 73},
        {"Kleinkinder", kCentre, 67}, {"Teenager", kCentre, 61}, {"Erwachsene", kCentre, 74}}},
      {Database::kTermine, "Ter", "Termindatenbank-Statistik:",
       {{"Terminstatus", kLeft, 120}, {"Anzahl", kCentre, 46}, {Money("Umsatz "), kRight, 82},
        {"Vorgest. Produktgruppen", kCentre, 132}, {"Vermittelte Produkte", kCentre, 109}}},
      {Database::kZielPlaene, "Zpl", "Zielplandatenbank-Statistik:",
       {{"Zielplanstatus", kLeft, 126}, {"Zielplanungen", kCentre, 82},
        {"Planungsmonate", kCentre, 95}}},
      {Database::kUrlaube, "Url", "Urlaubsdatenbank-Statistik:",
       {{"Kundenurlaube", kLeft, 90}, {"Anzahl", kCentre, 46}, {"Frühling", kCentre, 52},
        {"Sommer", kCentre, 53}, {"Herbst", kCentre, 46}, {"Winter", kCentre, 46}}},
  }};
}

// The titles of a table's rows, then "Gesamt".
template <std::size_t N>
std::vector<CStr> WithTotal(const std::array<CStr, N>& names) {
  std::vector<CStr> titles(names.begin(), names.end());
  titles.emplace_back("Gesamt");
  return titles;
}

// One row per counter row, titled in order.
template <typename Row, std::size_t N, typename Texts>
std::vector<CStatistikZeile> Make(const std::vector<CStr>& titles, const std::array<Row, N>& rows,
                                  Texts texts) {
  std::vector<CStatistikZeile> result;
  for (std::size_t i = 0; i < N && i < titles.size(); ++i) {
    std::vector<CStr> cells{titles[i]};
    for (CStr& cell : texts(rows[i])) cells.push_back(std::move(cell));
    result.emplace_back(static_cast<int>(i), std::move(cells));
  }
  return result;
}

std::vector<CStr> KundenTexts(const S::KundenZeile& r) {
  return {Count(r.kunden), Count(r.damen),   Count(r.herren),        Count(r.unbekannt),
          Amount(r.umsatz), Count(r.termine), Amount(r.terminUmsatz)};
}
std::vector<CStr> KinderTexts(const S::KinderZeile& r) {
  return {Count(r.kinder), Count(r.ohneAlter), Count(r.kleinkinder), Count(r.teenager),
          Count(r.erwachsene)};
}
std::vector<CStr> TerminTexts(const S::TerminZeile& r) {
  return {Count(r.termine), Amount(r.umsatz), Count(r.gruppen), Count(r.produkte)};
}
std::vector<CStr> MengenTexts(const S::MengenZeile& r) {
  return {Count(r.anzahl), Amount(r.einheiten), Amount(r.umsatz)};
}
std::vector<CStr> ZielPlanTexts(const S::ZielPlanZeile& r) {
  return {Count(r.planungen), Count(r.monate)};
}
std::vector<CStr> UrlaubTexts(const S::UrlaubZeile& r) {
  std::vector<CStr> texts{Count(r.urlaube)};
  for (int n : r.jahreszeiten) texts.push_back(Count(n));
  return texts;
}

std::vector<CStr> SelectorTitles(const CDatFilter& filter) {
  std::vector<CStr> titles;
  for (int selector = 0; selector < 6; ++selector) titles.push_back(filter.GetText(selector));
  return titles;
}

}  // namespace

const std::array<ListDef, 8>& Lists() {
  static const std::array<ListDef, 8> lists = MakeLists();
  return lists;
}

std::vector<CStatistikZeile> Rows(Database database, const CDatenbankStatistik& s,
                                  const CDatFilter& filter) {
  const GlobalConstants& c = GlobalConstants::Get();
  switch (database) {
    case Database::kKunden: return Make(WithTotal(c.CustomerStatusNames), s.kunden, KundenTexts);
    case Database::kProdukte: return Make(WithTotal(c.ProductStatusNames), s.produkte, MengenTexts);
    case Database::kUmsaetze: return Make(SelectorTitles(filter), s.umsaetze, MengenTexts);
    case Database::kGruppen: return Make(WithTotal(c.GroupStatusNames), s.gruppen, MengenTexts);
    case Database::kKinder:
      return Make(std::vector<CStr>(c.ChildFilterNames.begin(), c.ChildFilterNames.end()),
                  s.kinder, KinderTexts);
    case Database::kTermine:
      return Make(WithTotal(c.AppointmentStatusNames), s.termine, TerminTexts);
    case Database::kZielPlaene:
      return Make(WithTotal(c.TargetPlanStatusNames), s.zielPlaene, ZielPlanTexts);
    case Database::kUrlaube:
      return Make({CStr("Alle Daten")}, std::array<S::UrlaubZeile, 1>{s.urlaube}, UrlaubTexts);
  }
  return {};
}

}  // namespace datenbank_statistik
