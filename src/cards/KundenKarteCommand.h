#pragma once

class CPelkDoc;
class CKunde;

namespace kunden_karte {

// The customer card command: a new customer (32800, or the customer given
// when it is not empty), else the customer of the shown list's current row
// or one picked; after the card the shown list is rebuilt and, on the
// customer list, the card's customer found again.
void OpenKundenKarte(CPelkDoc& doc, bool isNew, const CKunde& kunde);

// The customer number of the current row of the shown list: the customer,
// sales, birthday, purchase, children, appointment and vacation lists name
// one; 0 for the other lists and without a current row.
int KundenNrOfCurrentRow(const CPelkDoc& doc);

}  // namespace kunden_karte
