#pragma once

#include <vector>

#include "database/orders/CBestellung.h"
#include "records/CBestellPosition.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CUmsatz.h"
#include "text/CCompletionCandidates.h"
#include "text/CStr.h"

// The sales card's decisions that need none of its controls: its title, the
// remarks its remark edit completes from, the total of its figures, its own
// controls' enabling, what the sale takes over from a chosen customer or
// product and whether a chosen product changes the sale's figures,
// the position a reorder puts into the unfinished order with its messages,
// and the two sales and the question of a gift to another customer.
class CDatabaseSet;
class CKundeArray;
class CProduktArray;
class CUmsatzArray;

namespace umsatz_karte_rules {

inline constexpr const char* kReorderCaption = "Produkt nachbestellen ...";
inline constexpr const char* kGiftCaption = "Produkt verschenkt ...";

// The card's title: a new card's, or the shown sale's with its customer's
// name, its order number and its day.
CStr CardCaption(const CDatabaseSet& db, const CUmsatz& working, bool isNew);
// The remarks of every stored sale, which the remark edit completes from.
CCompletionCandidates Remarks(const CUmsatzArray& umsaetze);
// The sale's total: its units at its price, rounded to the cent.
void TakeTotal(CUmsatz& sale);

// The sales card's own controls in the state of its working copy: the
// warning of an appointment after the purchase, the reorder (a customer and
// an order number), the appointment card (a customer, on a new or a valid
// sale), the orders (when the program offers them), and the continuation and
// the gift (a valid stored sale in a database with room).
struct SaleControls {
  bool warning = false;
  bool reorder = false;
  bool appointmentCard = false;
  bool orders = false;
  bool continueSale = false;
  bool gift = false;
};
SaleControls ControlsFor(const CUmsatz& working, bool isNew, bool full, bool ordersOffered);

// The numbers of the customers that pass the data filter, ascending: the
// entries of the customer list (see CUmsatzKundenListe).
std::vector<int> FilteredCustomerNumbers(const CDatabaseSet& db);
// The sale after the customer list's entry with the number was chosen: a
// number other than the sale's takes over the customer part (number,
// status, salutation, first and last name) of the customer stored under
// it, of an empty customer when none is; the sale's own number changes
// nothing.
void ChooseCustomer(CUmsatz& sale, const CKundeArray& kunden, int number);
// The customers a sale of the giver may be given to: every other customer,
// in the order of the database.
std::vector<CKunde> GiftReceivers(const CKundeArray& kunden, int giverNr);

// The sale after the product list's entry with the order number was
// chosen: a number other than the sale's takes over the product part
// (order number, article name, group number and name) of the product
// stored under it, of an empty product when none is; the sale's own
// number changes nothing.
void ChooseProduct(CUmsatz& sale, const CProduktArray& produkte, const CStr& number);

// Whether the product's price or use-up days differ from the sale's, so a
// stored sale asks before it takes them.
bool ProductDiffers(const CProdukt& produkt, const CUmsatz& working);
// What a chosen product does to the sale's price and use-up days: a new
// sale takes them at once; a stored sale asks the question when they
// differ, and keeps its own when they do not.
enum class ProductFigures { kTake, kAsk, kKeep };
ProductFigures FiguresOfChosenProduct(const CProdukt& produkt, const CUmsatz& working, bool isNew);
inline constexpr const char* kProductFiguresQuestion =
    "Sie haben ein anderes Produkt ausgewählt, dessen Kaufpreis bzw. Verbrauchsdauer\nzum "
    "bisherigen Produkt unterschiedlich ist!\n\nSollen die Felder für Kaufpreis und "
    "Verbrauchsdauer jetzt aktualisiert werden?";
inline constexpr const char* kProductFiguresCaption = "Umsatzdaten aktualisieren ...";
// The product's price and use-up days as it shows them: the texts the
// sale's edits take (and the sale reads back as typed).
struct FigureTexts {
  CStr price;
  CStr useUpDays;
};
FigureTexts ProductFigureTexts(const CProdukt& produkt);

// The appointments a sale of the customer may be booked at, latest first:
// her done appointments, and the appointment the shown sale is booked at
// while it is the shown sale's customer (also one no longer done); whether
// she has done appointments at all.
struct AppointmentChoice {
  std::vector<CDatum> dates;
  bool anyDone = false;
};
AppointmentChoice AppointmentsOf(const CDatabaseSet& db, int kundenNr, const CUmsatz& shown);
// The appointment entries of the card are "Kein Terminumsatz" (entry 0) and
// the dates, entry i + 1 standing for the exact date-time dates[i]. The entry
// of a date (0 for a null date or one not among them) and the date of an
// entry (a null date for entry 0 or one beyond them).
int AppointmentEntry(const std::vector<CDatum>& dates, const CDatum& date);
CDatum AppointmentOfEntry(const std::vector<CDatum>& dates, int entry);

// What the customer bought of the product before: "(<n> Einheiten seit
// <first day> bezogen)", "(Bisher noch nicht bezogen)", or nothing while
// the customer or the product is not chosen.
CStr PurchaseHistoryText(const CDatabaseSet& db, int kundenNr, const CStr& bestellNr);

// Saves the working sale: a new one inserted, a stored one in place of the
// stored record; the databases the flags name (those the demo-stock
// correction changed) are saved with the sales (in the caller's edit).
void StoreSale(CDatabaseSet& db, const CUmsatz* stored, const CUmsatz& working, int flags);

// A reorder of the sale's product for its customer: the unfinished order
// with the position merged in (the sale's units rounded to whole units
// within one and the most a position takes, remarked "<n> Einh. für
// <customer>"), or refused when the order cannot take it (full, or the
// number at another price or content); the message that says which. The
// caller shows the message and then saves the order.
struct Reorder {
  CBestellung order;
  bool taken = false;
  CStr message;
};
Reorder PrepareReorder(const CProdukt& produkt, const CKunde& kunde, double einheiten);

// The two sales of a gift: the receiver's new sale without units remarked
// "Geschenk von <giver>", and the given sale remarked "Verschenkt an
// <receiver>" before its earlier remark.
struct Gift {
  CUmsatz received;
  CUmsatz given;
};
Gift MakeGift(const CUmsatz& sale, const CKunde& giver, const CKunde& receiver);
// Records the gift in the databases: the receiver's sale inserted, the
// given sale in place of the stored one, both asked to be saved (in the
// caller's edit).
void StoreGift(CDatabaseSet& db, const CUmsatz& stored, const Gift& gift);
// The question before a gift is recorded.
CStr GiftQuestion(const CUmsatz& sale, const CKunde& giver, const CProdukt& produkt,
                  const CKunde& receiver);

}  // namespace umsatz_karte_rules
