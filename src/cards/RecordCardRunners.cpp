#include "RecordCardRunners.h"

#include "CGruppenKarteDialog.h"
#include "CKundenKarteDialog.h"
#include "CProduktKarteDialog.h"
#include "CUmsatzKarteDialog.h"

namespace record_cards {

CKunde RunKundenKarte(CPelkDoc& doc, const CKunde& kunde) {
  CKundenKarteDialog card(&doc, kunde, false);
  card.DoModal();
  return card.GetCurrentKunde();
}

void RunProduktKarte(CPelkDoc& doc, const CProdukt& produkt) {
  CProduktKarteDialog card(&doc, produkt, false);
  card.DoModal();
}

void RunGruppenKarte(CPelkDoc& doc, const CGruppe& gruppe) {
  CGruppenKarteDialog card(&doc, gruppe, false);
  card.DoModal();
}

void RunUmsatzKarte(CPelkDoc& doc, const CUmsatz& umsatz) {
  CUmsatzKarteDialog card(&doc, umsatz, false);
  card.DoModal();
}

}  // namespace record_cards
