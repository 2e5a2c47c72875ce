#pragma once

#include <optional>
#include <vector>

#include "records/CGruppe.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CTermin.h"
#include "records/CUmsatz.h"
#include "text/CStr.h"

class CDatabaseSet;

// What the enabling of the appointment card's controls depends on.
struct TerminCardState {
  bool valid = true;               // the working appointment may be saved
  bool modified = false;           // it differs from the shown one
  bool isNew = false;              // the card shows the template of a new appointment
  bool soldAny = false;            // products were sold at the shown appointment
  bool planned = false;            // the working status is "planned"
  bool hasAppointments = false;    // the customer has stored appointments
  bool onToday = false;            // the calendar stands on the program's today
  bool appointmentsFull = false;   // the appointment database takes no more
  bool vacationsFull = false;      // the vacation database takes no more
  bool vacationMarked = false;     // a row of the vacation list is marked
  bool groupAddable = false;       // the marked presented group is not yet the appointment's
  bool groupMarked = false;        // a row of the appointment's groups is marked
};

// The appointment card's decisions that need none of its controls: which of
// its controls are enabled, the appointments it offers and the one it shows,
// the title over it, the date it takes, the sale a sold product opens,
// whether a done appointment offers its day as the customer's "Kunde seit"
// and in which words, and what its save changes.
namespace termin_service_rules {

// The card's title, with the customer's name.
CStr CardCaption(const CKunde& kunde);

// The part of the state the appointments give: whether the working one
// differs from the one shown (the stored one, or a new one's template),
// whether products were sold at it and whether it is planned.
void TakeAppointments(TerminCardState& state, const CTermin& working, const CTermin& shown);

// The controls the rules enable or disable, each true when enabled: the
// appointments' list, "Gehe zu Heute" and the calendar while nothing is
// modified; the status unless products were sold at a stored appointment;
// the time unless the appointment is planned; restoring while modified;
// deleting a stored appointment without sales; saving a valid, modified
// appointment the database takes; the vacation buttons; adding and removing
// a group of the appointment.
struct TerminCardControls {
  bool appointments = false;
  bool today = false;
  bool calendar = false;
  bool status = false;
  bool time = false;
  bool restore = false;
  bool deleteAppointment = false;
  bool save = false;
  bool addVacation = false;
  bool editVacation = false;
  bool deleteVacation = false;
  bool addGroup = false;
  bool removeGroup = false;

  bool operator==(const TerminCardControls&) const = default;
};
TerminCardControls ControlsFor(const TerminCardState& state);
// Whether the group of the marked presented row (none without a marked row)
// may be added to the working appointment (see CanAddGroup).
bool IsGroupAddable(const CTermin& working, std::optional<short> markedGruppenNr);

// Whether the card holds changes not yet saved (those the restore button
// offers to undo): closing the card asks first then, and the sold products'
// list opens no sale until they are saved or restored.
bool HoldsChanges(const TerminCardState& state);

// The customer's appointments the card offers, the latest first (of equal
// dates in the database's order).
std::vector<CTermin> AppointmentsOf(const CDatabaseSet& db, int kundenNr);
// The index of the first of the appointments on the day; -1 when none is.
int AppointmentOnDay(const std::vector<CTermin>& termine, const CDatum& day);
// The products sold at the appointment and the groups presented at it, as
// stored (an empty record for a number no longer stored), in its order.
std::vector<CProdukt> SoldProducts(const CDatabaseSet& db, const CTermin& working);
std::vector<CGruppe> PresentedGroups(const CDatabaseSet& db, const CTermin& working);

// The title over the shown appointment: a new one (shown -1), the only one,
// or the n-th of count counted from the earliest (termine latest first).
CStr HeaderText(int shown, int count);
// The date-time the working appointment takes from the day and the time of
// its controls: a planned appointment keeps the day only.
CDatum TakenDate(const CDatum& day, int hour, int minute, int status);

// The sale a double click on the row of the appointment's sold products
// opens: a new sale of the customer (a right click, or no row marked), on
// the appointment's day when it is done; or the customer's sale of the
// row's product at the appointment, when there is one (found false without).
struct SaleToOpen {
  bool found = true;
  bool isNew = false;
  CUmsatz sale;
};
SaleToOpen SaleOfProductRow(const CDatabaseSet& db, const CKunde& kunde, const CTermin& working,
                            const std::vector<CProdukt>& produkte, int row, bool rightButton);
inline constexpr const char* kNoSaleText = "Kein Umsatz dieses Produkts am Termin";

// Whether the working appointment's date may be saved: not after the first
// purchase booked at the shown stored appointment (stored; null for a new
// one), and no other appointment of the customer on that day.
bool DateCheckPassed(const CDatabaseSet& db, const CKunde& kunde, const CTermin* stored,
                     const CTermin& working);
// Whether the group may be added to the working appointment's presented
// groups: it is not among them yet.
bool CanAddGroup(const CTermin& working, short gruppenNr);

// Whether saving the working appointment asks to take its day as the
// customer's "Kunde seit": for a done appointment on another day than the
// customer's "Kunde seit", earlier than the customer's earliest done
// appointment (earliestDone; a null date when there is none).
bool OffersKundeSeit(const CKunde& kunde, const CTermin& working, const CDatum& earliestDone);
// The question that offers it; "erste" without an earlier done appointment,
// else "älteste".
CStr KundeSeitQuestion(const CKunde& kunde, const CTermin& working, const CDatum& earliestDone);
inline constexpr const char* kKundeSeitCaption = "Der erste durchgeführte Termin mit diesem Kunden ...";

// Saves the working appointment in one edit: inserted as a new one (stored
// null) or in place of the stored one, and with takeKundeSeit the customer's
// "Kunde seit" set to its day. True when the save was written.
bool SaveTermin(CDatabaseSet& db, const CKunde& kunde, const CTermin* stored, const CTermin& working,
                bool takeKundeSeit);

}  // namespace termin_service_rules
