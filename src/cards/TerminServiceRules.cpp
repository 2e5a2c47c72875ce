#include "TerminServiceRules.h"

#include <algorithm>

#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"
#include "records/GlobalConstants.h"

namespace termin_service_rules {

namespace {

// The field number of "Kunde seit" in the customer record.
constexpr int kKundeSeitField = 26;

}  // namespace

bool IsEnabled(int id, const TerminCardState& s) {
  switch (id) {
    case kAppointments: return !s.modified && s.hasAppointments;
    case kToday: return !s.modified && !s.onToday;
    case kCalendar: return !s.modified;
    case kStatus: return s.isNew || !s.soldAny;
    case kTime: return !s.planned;
    case kRestore: return s.modified;
    case kDelete: return !s.isNew && !s.soldAny;
    case kSave: return s.valid && s.modified && !(s.isNew && s.appointmentsFull);
    case kAddVacation: return !s.vacationsFull;
    case kEditVacation:
    case kDeleteVacation: return s.vacationMarked;
    default: return false;
  }
}

bool HoldsChanges(const TerminCardState& state) { return IsEnabled(kRestore, state); }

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
