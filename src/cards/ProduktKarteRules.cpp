#include "ProduktKarteRules.h"

#include "database/slots/CGruppeArray.h"
#include "database/slots/CProduktArray.h"
#include "database/slots/CUmsatzArray.h"

namespace produkt_karte_rules {

CStr CardCaption(const CProdukt& working, bool isNew) {
  if (isNew) return "Neue Produktkarteikarte";
  return CStr("Produktkarteikarte für Produkt ") + working.GetDisplayName(true);
}

CStr PrintTitle(const CProdukt& produkt) {
  return CStr("Produktkarteikarte Nr. ") + produkt.GetBestellNr();
}

void ChooseGruppe(CProdukt& working, const CGruppeArray& gruppen, short gruppenNr) {
  const CGruppe gruppe = gruppen.GetByNumber(gruppenNr);
  working.SetGruppenNr(gruppe.GetGruppenNr());
  working.SetGruppenName(gruppe.GetName());
}

bool IsDuplicateNumber(const CProduktArray& produkte, const CProdukt& working,
                       const CProdukt& shown) {
  const CStr& number = working.GetBestellNr();
  if (number.CompareEmptyLast(shown.GetBestellNr()) == 0) return false;
  return produkte.FindByNumber(number) >= 0;
}

bool MaySave(const CProduktArray& produkte, const CProdukt& working, const CProdukt& shown) {
  return working.IsValid() && !IsDuplicateNumber(produkte, working, shown);
}

ProductControls ControlsFor(const CProduktArray& produkte, const CProdukt& working,
                            const CProdukt& shown, bool isNew, bool topListOffered,
                            bool demoStockOffered) {
  ProductControls controls;
  controls.warning = IsDuplicateNumber(produkte, working, shown);
  controls.valid = working.IsValid() && !controls.warning;
  const bool stored = controls.valid && !isNew;
  controls.topList = stored && working.GetKundenBzr1() != 0 && topListOffered;
  controls.demoStock = stored && demoStockOffered;
  controls.periods = stored;
  return controls;
}

bool RenamesSales(const CProdukt& working, const CProdukt& shown, bool isNew) {
  return !isNew && working.GetBestellNr().Compare(shown.GetBestellNr()) != 0;
}

SalesCounts CountSales(const CUmsatzArray& sales) {
  SalesCounts counts;
  for (int i = 0; i < sales.GetCount(); ++i) ++counts[sales.At(i).GetBestellNr().Bytes()];
  return counts;
}

int SalesOf(const SalesCounts& counts, const CProdukt& produkt) {
  const auto found = counts.find(produkt.GetBestellNr().Bytes());
  return found == counts.end() ? 0 : found->second;
}

CStr SalesLinkText(int count) {
  return CStr::Format("%d Umsatzdatenlink%s", count, count == 1 ? "" : "s");
}

}  // namespace produkt_karte_rules
