#include "database/extraction/ListRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace list_rows {

namespace {

// The twelve zodiac signs, each text made once, and the sign of each day of
// the year (by month and day, 29 February included): the rows of the
// birthday list share the texts instead of holding a text of their own each,
// and find them without a comparison of texts.
struct ZodiacTable {
  std::vector<CStr> signs;
  std::array<std::array<std::uint8_t, 32>, 13> signOfDay{};
};

const ZodiacTable& Zodiac() {
  static const ZodiacTable table = [] {
    ZodiacTable made;
    for (CDatum day(2000, 1, 1); day.GetYear() == 2000; day = day.AddDays(1)) {
      const CStr sign = day.GetZodiacSign();
      auto found = std::find(made.signs.begin(), made.signs.end(), sign);
      if (found == made.signs.end()) found = made.signs.insert(made.signs.end(), sign);
      made.signOfDay[static_cast<std::size_t>(day.GetMonth())][static_cast<std::size_t>(day.GetDay())] =
          static_cast<std::uint8_t>(found - made.signs.begin());
    }
    return made;
  }();
  return table;
}

CStr SharedZodiacSign(const CDatum& birthday) {
  const int month = birthday.GetMonth();
  const int day = birthday.GetDay();
  if (month < 1 || month > 12 || day < 1 || day > 31) return birthday.GetZodiacSign();
  const ZodiacTable& zodiac = Zodiac();
  return zodiac.signs[zodiac.signOfDay[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)]];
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
