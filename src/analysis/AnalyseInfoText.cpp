#include "AnalyseInfoText.h"

#include "analysis/CKundenAnalyseRow.h"
#include "text/NumberText.h"

CStr SaleInfoText(const CKundenAnalyseRow& row, int sale) {
  const CUmsatz& umsatz = row.Umsaetze[static_cast<std::size_t>(sale)];
  double total = 0;
  for (const CUmsatz& bought : row.Umsaetze) total += bought.GetEinheiten();
  const CDatum usedUp = umsatz.GetKaufDatum().AddDays(umsatz.GetVerbrauchsDauer());
  CStr text = CStr("Bestellnummer ") + umsatz.GetBestellNr() + "\r\n" +
              umsatz.GetArtikelBezeichnung() + "\r\nUmsatz (" +
              umsatz.GetFieldText(CUmsatz::kFieldEinheiten) + " Einheiten) vom " +
              umsatz.GetFieldText(CUmsatz::kFieldKaufDatum) + "\r\nInsgesamt " +
              FormatNumber(total, "%.2f") +
              " Einheiten bezogen\r\nVoraussichtliches Aufbrauchdatum " +
              usedUp.Format("%d.%m.%Y");
  if (!umsatz.GetBemerkungen().IsEmpty()) text += CStr("\r\nBemerkungen: ") + umsatz.GetBemerkungen();
  return text;
}
