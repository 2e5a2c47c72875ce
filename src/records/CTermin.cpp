#include "CTermin.h"

#include <algorithm>
#include <array>

#include "ArchiveFields.h"
#include "CArchive.h"
#include "GlobalConstants.h"
#include "GruppenListen.h"
#include "RecordRules.h"

namespace {

constexpr int kDateField = 7;

}  // namespace

CStr CTermin::FormatTerminDatum(const CDatum& date, int status) {
  return date.Format(status == kPlanned ? "%d.%m.%Y" : "%d.%m.%Y %H:%M");
}

std::span<const FieldDef<CTermin>> CTermin::FieldDefs() {
  const GlobalConstants& constants = GlobalConstants::Get();
  static const std::array<FieldDef<CTermin>, kFieldCount> defs = {{
      {FieldKind::None},
      {FieldKind::Number, &CTermin::m_kundenNr},
      {FieldKind::StatusFlag, &CTermin::m_kundenStatus,
       FieldNames{constants.CustomerStatusNames.data(), 14}},
      {FieldKind::Salutation, &CTermin::m_anrede},
      {FieldKind::Text, &CTermin::m_vorname},
      {FieldKind::Text, &CTermin::m_nachname},
      {FieldKind::StatusFlag, &CTermin::m_status,
       FieldNames{constants.AppointmentStatusNames.data(), kStatusCount}},
      {FieldKind::Custom, &CTermin::m_datum},  // date-time, date only when planned
      {FieldKind::Text, &CTermin::m_thema},
      {FieldKind::Amount, &CTermin::m_umsatz},
      {FieldKind::NumberList, &CTermin::m_gruppenNummern},
      {FieldKind::TextList, &CTermin::m_gruppenNamen},
      {FieldKind::TextList, &CTermin::m_bestellNummern},
      {FieldKind::TextList, &CTermin::m_artikel},
      {FieldKind::Text, &CTermin::m_bemerkungen},
  }};
  return defs;
}

// ---- the date: shown without time for a planned appointment, otherwise a date-time

CStr CTermin::CustomFieldText(int field) const {
  return field == kDateField ? FormatTerminDatum(m_datum, m_status) : CStr();
}

int CTermin::CustomCompare(const CTermin& other, int field) const {
  return field == kDateField ? KindCompare(FieldKind::DateTime, m_datum, other.m_datum) : 0;
}

SortCode CTermin::CustomSortCode(int field) const {
  return field == kDateField ? KindSortCode(FieldKind::DateTime, m_datum) : SortCode{};
}

bool CTermin::CustomMatch(int field, int op, const CStr& text) const {
  return field == kDateField && KindMatch(FieldKind::DateTime, FieldNames{}, m_datum, op, text);
}

void CTermin::ClearSales() {
  m_umsatz = 0.0;
  m_bestellNummern.RemoveAll();
  m_artikel.RemoveAll();
}

namespace {
void PutAt(CStringArrayEx& texts, std::size_t n, const CStr& text) {
  if (n < texts.size()) {
    texts[n] = text;
  } else {
    texts.resize(n);
    texts.Add(text);
  }
}
}  // namespace

void CTermin::BookSale(std::size_t n, double amount, const CStr& bestellNr, const CStr& artikel) {
  m_umsatz += amount;
  PutAt(m_bestellNummern, n, bestellNr);
  PutAt(m_artikel, n, artikel);
}

void CTermin::EndSales(std::size_t n) {
  if (m_bestellNummern.size() > n) m_bestellNummern.resize(n);
  if (m_artikel.size() > n) m_artikel.resize(n);
}

bool CTermin::AddGruppe(short gruppenNr, const CStr& name) {
  return InsertGruppeSorted(m_gruppenNummern, m_gruppenNamen, gruppenNr, name);
}

bool CTermin::RemoveGruppe(short gruppenNr) {
  return RemoveGruppeFromLists(m_gruppenNummern, m_gruppenNamen, gruppenNr);
}

// ---- archive and validity

bool CTermin::Serialize(CArchive& ar, int version) {
  if (ar.IsLoading() && !IsAcceptedVersion<CTermin>(version)) return false;
  ar.Transfer(m_kundenNr);
  ar.Transfer(m_status);
  SerializeDatum(ar, m_datum);
  ar.Transfer(m_thema);
  m_gruppenNummern.Serialize(ar);
  ar.Transfer(m_bemerkungen);
  return true;
}

bool CTermin::IsValid() const {
  return IsKundenNr(m_kundenNr) && FlagToIndex(m_status, kStatusCount) >= 0 &&
         m_datum.IsValidInRange(false) && !m_thema.IsEmpty() &&
         std::all_of(m_gruppenNummern.begin(), m_gruppenNummern.end(), [](short n) { return IsGruppenNr(n); });
}

CTermin CTermin::CTermin_ForKunde(const CKunde& kunde, const CDatum& day) {
  CTermin termin;
  termin.m_kundenNr = kunde.GetKundenNr();
  termin.m_kundenStatus = kunde.GetStatus();
  termin.m_anrede = kunde.GetAnrede();
  termin.m_vorname = kunde.GetVorname();
  termin.m_nachname = kunde.GetNachname();
  termin.m_status = kPlanned;
  termin.m_datum = day.GetDatePart();
  return termin;
}
