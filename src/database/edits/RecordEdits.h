#pragma once

#include <span>

#include "text/CStr.h"

class CBestellPosition;
class CDatabaseData;
class CGruppe;
class CKinder;
class CKunde;
class CProdukt;
class CTermin;
class CUmsatz;
class CUrlaub;
class CZielPlan;

// Changes of single records in the database set, as the cards and dialogs
// make them. A replace takes the record as the caller copied it from the set
// (old) and the edited record (new); the stored record is found by what
// identifies it, the new record is assigned over it (derived fields included)
// and the slot is sorted again; a changed key is then carried into every
// record that refers to it. Each operation returns the DatabaseFlags of the
// databases it changed; saving them is the set's step (CDatabaseSet).
//
// An operation whose record is not found changes nothing and returns
// kDbNone; so does a replace whose new key another record already holds. The
// caller reports it.
namespace record_edits {

// Found by the old customer number. A new number is carried into the partner
// numbers of all customers, the children's own and parent numbers, the sales,
// the appointments and the vacations. Customers, plus children, sales,
// appointments and vacations where any changed.
int ReplaceKunde(CDatabaseData& set, const CKunde& oldRecord, const CKunde& newRecord);
// Found by the exact old order number. A new order number is carried into the
// sales with exactly the old one (sorted again). Products, plus sales when any
// changed. Refused when another product has the new number, ignoring case.
int ReplaceProdukt(CDatabaseData& set, const CProdukt& oldRecord, const CProdukt& newRecord);
// Found by its stored fields within its customer's sales. Sales.
int ReplaceUmsatz(CDatabaseData& set, const CUmsatz& oldRecord, const CUmsatz& newRecord);
// Found by the old group number. A new number is carried into the products,
// the presented groups of the appointments and the groups of the plan
// months, with the new group's name. Groups, plus products, appointments and
// target plans where any changed.
int ReplaceGruppe(CDatabaseData& set, const CGruppe& oldRecord, const CGruppe& newRecord);
// Found by its stored fields within its parent's children. Children. Refused
// when the new own customer number is another child's.
int ReplaceKind(CDatabaseData& set, const CKinder& oldRecord, const CKinder& newRecord);
// Found by its stored fields within its customer's appointments. A new
// date-time moves the customer's sales booked at the old one. Appointments,
// plus sales when any moved.
int ReplaceTermin(CDatabaseData& set, const CTermin& oldRecord, const CTermin& newRecord);
// Found by its stored fields within its customer's vacations. Vacations.
int ReplaceUrlaub(CDatabaseData& set, const CUrlaub& oldRecord, const CUrlaub& newRecord);

// Removes the customer; partners referring to it keep their copied partner
// data with partner number 0, children that were this customer become
// children without a customer number, its children and vacations are
// removed. Its sales and appointments stay. Customers, plus children and
// vacations where any changed.
int DeleteKunde(CDatabaseData& set, const CKunde& record);
int DeleteProdukt(CDatabaseData& set, const CProdukt& record);
int DeleteUmsatz(CDatabaseData& set, const CUmsatz& record);
int DeleteGruppe(CDatabaseData& set, const CGruppe& record);
int DeleteKind(CDatabaseData& set, const CKinder& record);
int DeleteTermin(CDatabaseData& set, const CTermin& record);
int DeleteUrlaub(CDatabaseData& set, const CUrlaub& record);
// Removes the plan of the record's name: the month records from the first one
// with that name (ignoring case) as long as their names equal it (ignoring
// case). Target plans.
int DeleteZielPlan(CDatabaseData& set, const CZielPlan& record);

// Demonstration stock. Each product is the stored one its order number names
// (exactly, else ignoring case); numbers that name no product are skipped.
// Products when any product was found.
//
// Sets each named product's stock to the units of the given copy.
int SetDemoStock(CDatabaseData& set, std::span<const CProdukt> products);
// Adds each position's units to its product's stock.
int AddOrderToDemoStock(CDatabaseData& set, std::span<const CBestellPosition> positions);
// Adds the (signed) quantity to the stock of the product with the number.
int AdjustDemoStock(CDatabaseData& set, const CStr& bestellNr, double quantity);

}  // namespace record_edits
