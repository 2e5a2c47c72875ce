#pragma once

#include "records/CDatum.h"
#include "records/CGebListe.h"
#include "records/CGruppe.h"
#include "records/CKaufListe.h"
#include "records/CKunde.h"
#include "records/CTermin.h"
#include "records/CTerminCardRow.h"
#include "records/CUmsatz.h"

// The rows of the lists that no database holds, each built from the records
// it stands for.
namespace list_rows {

// Whether the customer gives a birthday row of its own (a valid birthday) and
// one for its partner (a partner held in the record, with a valid birthday).
bool HasOwnBirthdayRow(const CKunde& kunde);
bool HasPartnerBirthdayRow(const CKunde& kunde);

// The birthday row of the customer or, with partner, of the partner held in
// its record; the age is counted in completed years at today.
CGebListe GebListeRow(const CKunde& kunde, bool partner, const CDatum& today);

// A purchase row opened by a sale: its customer and product, units and
// amount, the purchase date, the day its units are used up, and its remarks
// followed by the units; today marks a use-up day that has come. The row
// reads the sale where it lies (CKaufListe::Linked).
CKaufListe KaufListeRow(const CUmsatz& sale, const CDatum& today);
// Adds an older sale of the same customer and product to the row: its units
// and amount, and its use-up day when that is later. Its remarks stay out.
void JoinKaufListeRow(CKaufListe& row, const CUmsatz& sale);
// The day a sale's units are used up.
CDatum UseUpDate(const CUmsatz& sale);
// The use-up day of a row after the sale joined it: the later of the two.
CDatum LaterUseUpDate(const CDatum& rowUseUp, const CUmsatz& sale);

// The presented-group row of a group never presented.
CTerminCardRow CardRowFromGruppe(const CGruppe& gruppe);
// Counts a presentation of the row's group at the appointment; the row keeps
// the date and status of the latest one.
void AddPresentation(CTerminCardRow& row, const CTermin& termin);

}  // namespace list_rows
