#include "CKundenAnalyse.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "database/set/CDatabaseSet.h"
#include "records/GlobalConstants.h"

namespace {

// The purchase rows of GetKaufListeOfKunde without restriction by age.
constexpr int kAllYears = 5;

}  // namespace

void CKundenAnalyse::Load(const CDatabaseSet& set, const CKunde& kunde, int gruppenMask,
                          const CDatum& now, int screenWidth) {
  kunde_ = kunde;
  BuildRows(set, gruppenMask);
  PlaceSales(set);
  ComputePeriod(set, now.GetDatePart(), screenWidth);
  tags_.BuildEvents(set, kunde_, period_, now);
  loaded_ = true;
}

// One row per presented group; each product the customer bought goes into
// its group's row, a further product of the group into a row of its own
// right after the group's last one. Products of groups without a row are
// left out.
void CKundenAnalyse::BuildRows(const CDatabaseSet& set, int gruppenMask) {
  const int kundenNr = kunde_.GetKundenNr();
  std::map<int, std::vector<CStr>> produkteOfGruppe;
  for (const CKaufListe& kauf : set.GetKaufListeOfKunde(kundenNr, kAllYears)) {
    produkteOfGruppe[kauf.GetGruppenNr()].push_back(kauf.GetBestellNr());
  }
  rows_.clear();
  for (const CTerminCardRow& gruppe : set.GetPresentedGruppen(kundenNr, gruppenMask)) {
    CKundenAnalyseRow row;
    row.GruppenNr = gruppe.GetGruppenNr();
    row.GruppenName = gruppe.GetGruppenName();
    row.Status = gruppe.GetStatus();
    const auto produkte = produkteOfGruppe.find(row.GruppenNr);
    if (produkte == produkteOfGruppe.end() || produkte->second.empty()) {
      rows_.push_back(row);
      continue;
    }
    for (const CStr& bestellNr : produkte->second) {
      row.BestellNr = bestellNr;
      rows_.push_back(row);
    }
    // A group number listed twice gets its products only once.
    produkteOfGruppe.erase(produkte);
  }
}

// The customer's run of sales (newest first within a product) goes into the
// first row of each sale's product, so that every row ends up oldest first.
void CKundenAnalyse::PlaceSales(const CDatabaseSet& set) {
  std::unordered_map<std::string, std::size_t> rowOfProdukt;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (!rows_[r].BestellNr.IsEmpty()) rowOfProdukt.emplace(rows_[r].BestellNr.Bytes(), r);
  }
  const CUmsatzArray& umsaetze = set.Umsaetze;
  const int kundenNr = kunde_.GetKundenNr();
  const int first = umsaetze.FindFirstByKey(kundenNr);
  for (int i = first; i >= 0 && umsaetze.IsIndex(i) && umsaetze.At(i).GetKundenNr() == kundenNr;
       ++i) {
    const auto row = rowOfProdukt.find(umsaetze.At(i).GetBestellNr().Bytes());
    if (row != rowOfProdukt.end()) rows_[row->second].Umsaetze.push_back(umsaetze.At(i));
  }
  for (CKundenAnalyseRow& row : rows_) std::reverse(row.Umsaetze.begin(), row.Umsaetze.end());
}

// From the first purchase to the last use-up day (the data range without a
// sale shown), at least to today, then whole years further as the screen is
// wide, in whole months, never beyond the calendar's last day.
void CKundenAnalyse::ComputePeriod(const CDatabaseSet& set, const CDatum& today,
                                   int screenWidth) {
  const GlobalConstants& constants = GlobalConstants::Get();
  CDatum from(2704, 12, 31);
  CDatum to(1796, 1, 1);
  for (const CKundenAnalyseRow& row : rows_) {
    for (const CUmsatz& sale : row.Umsaetze) {
      from = EarlierOf(sale.GetKaufDatum().GetDatePart(), from);
      to = LaterOf(sale.GetKaufDatum().AddDays(sale.GetVerbrauchsDauer()), to);
    }
  }
  if (to < from) set.GetDataDateRange(from, to);
  if (to < today) to = today;
  to = to.GetInYear(to.GetYear() + screenWidth / 3 / 365 + 1);
  from = LaterOf(from, constants.MinDate);
  to = EarlierOf(to, constants.MaxDate);
  period_ = CDateWindow(from.FirstOfMonth(), to.LastOfMonth());
}

int CKundenAnalyse::ToggleViewGroup(int viewMask, int group) {
  return (viewMask & group) != 0 ? viewMask & ~group : viewMask | group;
}
