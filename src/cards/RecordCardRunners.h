#pragma once

class CGruppe;
class CKunde;
class CPelkDoc;
class CProdukt;
class CUmsatz;

// The record cards run modally on one stored record, for the windows of
// other features that open them (the customer analysis).
namespace record_cards {

// The customer card on the customer; the card's current customer once it
// has closed.
CKunde RunKundenKarte(CPelkDoc& doc, const CKunde& kunde);
void RunProduktKarte(CPelkDoc& doc, const CProdukt& produkt);
void RunGruppenKarte(CPelkDoc& doc, const CGruppe& gruppe);
void RunUmsatzKarte(CPelkDoc& doc, const CUmsatz& umsatz);

}  // namespace record_cards
