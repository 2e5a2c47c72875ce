#pragma once

class CPelkDoc;
class CKunde;

namespace kunden_karte {

// The customer card command: a new customer (32800, or the customer given
// when it is not empty), else the customer of the shown list's current row
// or one picked; after the card the shown list is rebuilt and, on the
// customer list, the card's customer found again.
void OpenKundenKarte(CPelkDoc& doc, bool isNew, const CKunde& kunde);

}  // namespace kunden_karte
