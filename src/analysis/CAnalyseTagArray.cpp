#include "CAnalyseTagArray.h"

#include <algorithm>
#include <cmath>

#include "database/set/CDatabaseSet.h"
#include "records/CKinder.h"
#include "records/CKunde.h"
#include "records/CTermin.h"
#include "records/CUrlaub.h"

namespace {

constexpr const char* kDateFormat = "%d.%m.%Y";
constexpr const char* kSeparator = "\r\n\r\n";

// The entry of the date in the period: whole days from the period's start,
// negative for any time before it (a date hours before the start is not its
// first day).
double DayIndex(const CDatum& date, const CDateWindow& period) {
  return std::floor(period.From.GetDaysTo(date));
}

// The bit of an appointment's status flag; 0 for a status that is none of the four.
int TerminBit(int status) {
  switch (status) {
    case CTermin::kDone: return CAnalyseTagArray::kDone;
    case CTermin::kFixed: return CAnalyseTagArray::kFixed;
    case CTermin::kPlanned: return CAnalyseTagArray::kPlanned;
    case CTermin::kExpired: return CAnalyseTagArray::kExpired;
    default: return 0;
  }
}

CStr TerminText(const CTermin& termin) {
  CStr text = termin.GetFieldText(6) + " am " + termin.GetFieldText(7) + "\r\nThema: " +
              termin.GetFieldText(8);
  if (termin.GetGruppenNummern().GetSize() > 0) {
    text += CStr("\r\nVorgestellte Produktgruppen:\r\n") + termin.GetFieldText(11);
  }
  return text;
}

CStr UrlaubText(const CUrlaub& urlaub) {
  CStr text = CStr("Urlaub von ") + urlaub.GetFieldText(6) + " bis " + urlaub.GetFieldText(7);
  const CStr ziel = urlaub.GetFieldText(8);
  if (!ziel.IsEmpty()) text += CStr("\r\nReiseziel: ") + ziel;
  return text;
}

}  // namespace

void CAnalyseTagArray::BuildEvents(const CDatabaseSet& set, const CKunde& kunde,
                                   const CDateWindow& period, const CDatum& today) {
  tags_.clear();
  if (!period.From.IsValid() || !(period.From <= period.To)) return;
  tags_.resize(static_cast<std::size_t>(DayIndex(period.To, period)) + 1);

  const CDatum day = today.GetDatePart();
  AddEvent(day, period, kToday, day.Format(kDateFormat) + " / Heute");
  AddKundeEvents(kunde, period);
  for (const CKinder& kind : set.GetKinderOfKunde(kunde.GetKundenNr())) {
    AddYearlyEvent(kind.GetGeburtsdatum(), period, kChildBirthday,
                   CStr("Geburtstag von Kind ") + kind.GetFullName());
  }
  for (const CUrlaub& urlaub : set.GetUrlaubeOfKunde(kunde.GetKundenNr())) {
    AddVacation(urlaub, period);
  }
  for (const CTermin& termin : set.GetTermineOfKunde(kunde.GetKundenNr(), 15)) {
    AddEvent(termin.GetDatum().GetDatePart(), period, TerminBit(termin.GetStatus()),
             TerminText(termin));
  }
}

void CAnalyseTagArray::AddKundeEvents(const CKunde& kunde, const CDateWindow& period) {
  AddYearlyEvent(kunde.GetGeburtsdatum(), period, kBirthday,
                 CStr("Geburtstag von Kunde ") + kunde.GetDisplayName(false, false));
  AddYearlyEvent(kunde.GetPartnerGeburtsdatum(), period, kPartnerBirthday,
                 CStr("Geburtstag von Partner ") + kunde.GetPartnerName());
  AddYearlyEvent(kunde.GetHochzeitsdatum(), period, kWedding, "Hochzeitstag");
  AddEvent(kunde.GetLetzterKontakt(), period, kLastContact,
           CStr("Letzter Kontakttermin am ") + kunde.GetFieldText(24));
  AddEvent(kunde.GetNaechsterKontakt(), period, kNextContact,
           CStr("Nächster Kontakttermin am ") + kunde.GetFieldText(25));
  AddYearlyEvent(kunde.GetKundeSeit(), period, kAnniversary, "Beratungsstellenjubiläum");
  AddEvent(kunde.GetTaDatum(), period, kTA, CStr("Terminabsprache am ") + kunde.GetFieldText(32));
  AddEvent(kunde.GetGvDatum(), period, kGV,
           CStr("Geschäftsvorstellung am ") + kunde.GetFieldText(33));
  AddEvent(kunde.GetGpDatum(), period, kGP,
           CStr("Geschäftspartner seit ") + kunde.GetFieldText(34));
}

// Marks the departure day and each following day up to the return, as far
// as they lie in the period. Without a valid return only the departure day.
void CAnalyseTagArray::AddVacation(const CUrlaub& urlaub, const CDateWindow& period) {
  const CDatum abreise = urlaub.GetAbreise().GetDatePart();
  if (!abreise.IsValid()) return;
  const CStr text = UrlaubText(urlaub);
  AddEvent(abreise, period, kVacationStart, text);
  const CDatum rueckkunft = urlaub.GetRueckkunft().GetDatePart();
  if (!rueckkunft.IsValid() || tags_.empty()) return;
  const double first = std::max(DayIndex(abreise, period) + 1, 0.0);
  const double last = std::min(DayIndex(rueckkunft, period), GetSize() - 1.0);
  for (int i = static_cast<int>(first); i <= last; ++i) AddAt(i, kVacationDay, text);
}

void CAnalyseTagArray::AddEvent(const CDatum& date, const CDateWindow& period, int bit,
                                const CStr& text) {
  if (!date.IsValid()) return;
  const double index = DayIndex(date, period);
  if (index < 0 || index >= GetSize()) return;
  AddAt(static_cast<int>(index), bit, text);
}

void CAnalyseTagArray::AddYearlyEvent(const CDatum& date, const CDateWindow& period, int bit,
                                      const CStr& text) {
  if (!date.IsValid() || !period.From.IsValid() || !period.To.IsValid()) return;
  const int ownYear = date.GetYear();
  for (int year = std::max(period.From.GetYear(), ownYear); year <= period.To.GetYear(); ++year) {
    const CDatum inYear = date.GetInYear(year);
    const int n = year - ownYear;
    CStr line = n > 0 ? CStr::CStr_FromInt(n, "%d") + ". " + text : text;
    line += CStr(" am ") + inYear.Format(kDateFormat);
    if (inYear.GetDay() != date.GetDay()) {
      line += CStr("\r\nDas Ereignis fand ursprünglich am ") + date.Format(kDateFormat) + " statt";
    }
    AddEvent(inYear, period, bit, line);
  }
}

void CAnalyseTagArray::AddAt(int index, int bit, const CStr& text) {
  CAnalyseTag& tag = tags_[static_cast<std::size_t>(index)];
  tag.Bits |= bit;
  if (!tag.Text.IsEmpty()) tag.Text += kSeparator;
  tag.Text += text;
}
