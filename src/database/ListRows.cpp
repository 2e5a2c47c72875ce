#include "ListRows.h"

#include <algorithm>
#include <vector>

namespace list_rows {

namespace {

// The twelve zodiac signs, each text made once: the rows of the birthday
// list share them instead of holding a text of their own each.
const std::vector<CStr>& ZodiacSigns() {
  static const std::vector<CStr> signs = [] {
    std::vector<CStr> found;
    for (CDatum day(2000, 1, 1); day.GetYear() == 2000; day = day.AddDays(1)) {
      const CStr sign = day.GetZodiacSign();
      if (std::find(found.begin(), found.end(), sign) == found.end()) found.push_back(sign);
    }
    return found;
  }();
  return signs;
}

CStr SharedZodiacSign(const CDatum& birthday) {
  const CStr sign = birthday.GetZodiacSign();
  const std::vector<CStr>& signs = ZodiacSigns();
  const auto shared = std::find(signs.begin(), signs.end(), sign);
  return shared != signs.end() ? *shared : sign;
}

}  // namespace

CDatum UseUpDate(const CUmsatz& sale) {
  return sale.GetKaufDatum().AddDays(sale.GetVerbrauchsDauer());
}

CDatum LaterUseUpDate(const CDatum& rowUseUp, const CUmsatz& sale) {
  const CDatum useUp = UseUpDate(sale);
  return useUp > rowUseUp ? useUp : rowUseUp;
}

bool HasOwnBirthdayRow(const CKunde& kunde) { return kunde.GetGeburtsdatum().IsValid(); }

bool HasPartnerBirthdayRow(const CKunde& kunde) {
  return kunde.GetPartnerNr() == 0 && kunde.GetPartnerGeburtsdatum().IsValid();
}

CGebListe GebListeRow(const CKunde& kunde, bool partner, const CDatum& today) {
  CGebListe row;
  row.SetKundenNr(kunde.GetKundenNr());
  row.SetStatus(kunde.GetStatus());
  if (partner) {
    row.SetAnrede(kunde.GetPartnerAnrede());
    row.SetVorname(kunde.GetPartnerVorname());
    row.SetNachname(kunde.GetPartnerNachname());
    row.SetGeburtsDatum(kunde.GetPartnerGeburtsdatum());
    row.SetBemerkungen(CStr("Partner von ") + kunde.GetDisplayName(false, false));
  } else {
    row.SetAnrede(kunde.GetAnrede());
    row.SetVorname(kunde.GetVorname());
    row.SetNachname(kunde.GetNachname());
    row.SetGeburtsDatum(kunde.GetGeburtsdatum());
  }
  row.SetAlter(row.GetGeburtsDatum().GetAge(today));
  row.SetSternzeichen(SharedZodiacSign(row.GetGeburtsDatum()));
  return row;
}

CKaufListe KaufListeRow(const CUmsatz& sale, const CDatum& today) {
  CKaufListe row = CKaufListe::Linked(sale);
  row.SetToday(today);
  row.SetEinheiten(sale.GetEinheiten());
  row.SetUmsatz(sale.GetGesamtBetrag());
  row.SetLetzterKauf(sale.GetKaufDatum());
  row.SetAufbrauchDatum(UseUpDate(sale));
  return row;
}

void JoinKaufListeRow(CKaufListe& row, const CUmsatz& sale) {
  row.SetEinheiten(row.GetEinheiten() + sale.GetEinheiten());
  row.SetUmsatz(row.GetUmsatz() + sale.GetGesamtBetrag());
  row.SetAufbrauchDatum(LaterUseUpDate(row.GetAufbrauchDatum(), sale));
}

CTerminCardRow CardRowFromGruppe(const CGruppe& gruppe) {
  CTerminCardRow row;
  row.SetGruppenNr(gruppe.GetGruppenNr());
  row.SetGruppenName(gruppe.GetName());
  return row;
}

void AddPresentation(CTerminCardRow& row, const CTermin& termin) {
  row.SetAnzahl(row.GetAnzahl() + 1);
  if (!row.GetDatum().IsValid() || row.GetDatum() < termin.GetDatum()) {
    row.SetDatum(termin.GetDatum());
    row.SetStatus(termin.GetStatus());
  }
}

}  // namespace list_rows
