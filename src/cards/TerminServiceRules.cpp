#include "TerminServiceRules.h"

#include <algorithm>
#include <string>

#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"
#include "records/GlobalConstants.h"

namespace termin_service_rules {

namespace {

// The field number of "Kunde seit" in the customer record.
constexpr int kKundeSeitField = 26;
// The appointments of every status.
constexpr int kAllTerminStatuses = 15;

}  // namespace

TerminCardControls ControlsFor(const TerminCardState& s) {
  TerminCardControls controls;
  controls.appointments = !s.modified && s.hasAppointments;
  controls.today = !s.modified && !s.onToday;
  controls.calendar = !s.modified;
  controls.status = s.isNew || !s.soldAny;
  controls.time = !s.planned;
  controls.restore = s.modified;
  controls.deleteAppointment = !s.isNew && !s.soldAny;
  controls.save = s.valid && s.modified && !(s.isNew && s.appointmentsFull);
  controls.addVacation = !s.vacationsFull;
  controls.editVacation = s.vacationMarked;
  controls.deleteVacation = s.vacationMarked;
  controls.addGroup = s.groupAddable;
  controls.removeGroup = s.groupMarked;
  return controls;
}

bool IsGroupAddable(const CTermin& working, std::optional<short> markedGruppenNr) {
  return markedGruppenNr.has_value() && CanAddGroup(working, *markedGruppenNr);
}

void TakeAppointments(TerminCardState& state, const CTermin& working, const CTermin& shown) {
  state.modified = !working.IsEqual(shown);
  state.soldAny = !working.GetBestellNummern().empty();
  state.planned = working.GetStatus() == CTermin::kPlanned;
}

bool HoldsChanges(const TerminCardState& state) { return ControlsFor(state).restore; }

CStr CardCaption(const CKunde& kunde) {
  return CStr("Terminservicekarte für Kunde ") + kunde.GetDisplayName(true, true);
}

std::vector<CTermin> AppointmentsOf(const CDatabaseSet& db, int kundenNr) {
  std::vector<CTermin> termine = db.GetTermineOfKunde(kundenNr, kAllTerminStatuses);
  std::stable_sort(termine.begin(), termine.end(), [](const CTermin& a, const CTermin& b) {
    return a.GetDatum() > b.GetDatum();
  });
  return termine;
}

int AppointmentOnDay(const std::vector<CTermin>& termine, const CDatum& day) {
  for (std::size_t i = 0; i < termine.size(); ++i) {
    if (termine[i].GetDatum().GetDatePart() == day) return static_cast<int>(i);
  }
  return -1;
}

std::vector<CProdukt> SoldProducts(const CDatabaseSet& db, const CTermin& working) {
  std::vector<CProdukt> produkte;
  for (const CStr& number : working.GetBestellNummern()) produkte.push_back(db.Produkte.GetByNumber(number));
  return produkte;
}

std::vector<CGruppe> PresentedGroups(const CDatabaseSet& db, const CTermin& working) {
  std::vector<CGruppe> gruppen;
  for (short number : working.GetGruppenNummern()) gruppen.push_back(db.Gruppen.GetByNumber(number));
  return gruppen;
}

CStr HeaderText(int shown, int count) {
  if (shown < 0) return "Informationen über einen neuen Termin:";
  if (count < 2) return "Informationen über den einzigen Termin:";
  return CStr("Informationen über den ") + CStr(std::to_string(count - shown).c_str()) +
         ". von insgesamt " + CStr(std::to_string(count).c_str()) + " Terminen:";
}

CDatum TakenDate(const CDatum& day, int hour, int minute, int status) {
  if (status == CTermin::kPlanned) return day.GetDatePart();
  return CDatum(day.GetYear(), day.GetMonth(), day.GetDay(), hour, minute, 0);
}

SaleToOpen SaleOfProductRow(const CDatabaseSet& db, const CKunde& kunde, const CTermin& working,
                            const std::vector<CProdukt>& produkte, int row, bool rightButton) {
  SaleToOpen open;
  if (row < 0 || rightButton || row >= static_cast<int>(produkte.size())) {
    const bool done = working.GetStatus() == CTermin::kDone;
    open.isNew = true;
    open.sale = CUmsatzArray::NewUmsatzForKunde(kunde, done ? &working.GetDatum() : nullptr);
    return open;
  }
  const int index = db.Umsaetze.FindByKundeProduktDate(
      kunde.GetKundenNr(), produkte[static_cast<std::size_t>(row)].GetBestellNr(), working.GetDatum());
  open.found = index >= 0;
  if (open.found) open.sale = db.Umsaetze.At(index);
  return open;
}

bool DateCheckPassed(const CDatabaseSet& db, const CKunde& kunde, const CTermin* stored,
                     const CTermin& working) {
  const CDatum day = working.GetDatum().GetDatePart();
  if (stored != nullptr) {
    const CDatum first = db.Umsaetze.GetFirstPurchaseDate(kunde.GetKundenNr(), stored->GetDatum());
    if (first.IsValid() && first.GetDatePart() < day) return false;
  }
  const int found = db.Termine.FindByKundeDate(kunde.GetKundenNr(), working.GetDatum());
  if (found < 0) return true;
  return stored != nullptr && db.Termine.At(found).IsEqual(*stored);
}

bool CanAddGroup(const CTermin& working, short gruppenNr) {
  const CShortArray& numbers = working.GetGruppenNummern();
  return std::find(numbers.begin(), numbers.end(), gruppenNr) == numbers.end();
}

bool OffersKundeSeit(const CKunde& kunde, const CTermin& working, const CDatum& earliestDone) {
  if (working.GetStatus() != CTermin::kDone) return false;
  const CDatum& seit = kunde.GetKundeSeit();
  if (seit.IsValid() && seit.GetDatePart() == working.GetDatum().GetDatePart()) return false;
  return !earliestDone.IsValid() || working.GetDatum() < earliestDone;
}

CStr KundeSeitQuestion(const CKunde& kunde, const CTermin& working, const CDatum& earliestDone) {
  const CDatum& seit = kunde.GetKundeSeit();
  const CDatum day = working.GetDatum().GetDatePart();
  const CStr& label = GlobalConstants::Get().FieldLabels[kKunde * kFieldSlots + kKundeSeitField];
  return CStr("Dies ist der ") + (earliestDone.IsValid() ? "älteste" : "erste") +
         " durchgeführte Termin mit Kunde \"" + kunde.GetDisplayName(true, false) +
         "\"!\n\nSoll das Datum " + day.Format("%d.%m.%Y") + " in das Datenfeld \"" + label +
         "\" der Kundendatenbank eingetragen werden?\nDieses Datenfeld " +
         (seit.IsValid() ? CStr("trug bisher das Datum ") + kunde.GetFieldText(kKundeSeitField)
                         : CStr("war bisher leer")) +
         ".";
}

bool SaveTermin(CDatabaseSet& db, const CKunde& kunde, const CTermin* stored, const CTermin& working,
                bool takeKundeSeit) {
  CEditTransaction edit(db);
  int flags = 0;
  if (takeKundeSeit) {
    CKunde changed = kunde;
    changed.SetKundeSeit(working.GetDatum().GetDatePart());
    flags |= db.ReplaceKunde(kunde, changed, false);
  }
  flags |= stored == nullptr ? db.InsertTermin(working, false) : db.ReplaceTermin(*stored, working, false);
  db.SaveDatabases(flags);
  return edit.Commit();
}

}  // namespace termin_service_rules
