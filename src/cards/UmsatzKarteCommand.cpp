#include "UmsatzKarteCommand.h"

#include "CUmsatzKarteDialog.h"
#include "CardCommand.h"
#include "records/CKaufListe.h"

namespace umsatz_karte {

namespace {

// The stored sale of the current row of the sales or purchase list; an empty
// sale elsewhere.
CUmsatz SaleOfRow(const CPelkDoc& doc) {
  const int row = doc.ShownList().CurRow;
  if (row < 0) return CUmsatz();
  if (doc.ListKind == kUmsatz) return doc.CopyRow<CUmsatz>(row);
  if (doc.ListKind != kKaufListe) return CUmsatz();
  const CKaufListe kauf = doc.CopyRow<CKaufListe>(row);
  return doc.Databases.Umsaetze.GetByKundeProdukt(kauf.GetKundenNr(), kauf.GetBestellNr());
}

}  // namespace

void OpenUmsatzKarte(CPelkDoc& doc, bool isNew, const CUmsatz* vorlage) {
  CardCommand<CUmsatz> command;
  command.caption = "Mit Umsatzdatenkartei arbeiten ...";
  command.prompt =
      "Bitte wählen Sie den Umsatzdatensatz aus, für den die Umsatzdatenkarteikarte geöffnet "
      "werden soll:";
  command.newRecord = [vorlage](CPelkDoc&) {
    return CUmsatzArray::NewUmsatz(vorlage, vorlage != nullptr);
  };
  // A caller that names a stored sale gets that sale, whatever row the
  // shown list stands on.
  command.recordOfRow = [vorlage](const CPelkDoc& d) { return vorlage != nullptr ? *vorlage : SaleOfRow(d); };
  command.runCard = &card_command::RunCard<CUmsatzKarteDialog, CUmsatz>;
  RunCardCommand(doc, isNew, command);
}

}  // namespace umsatz_karte
