#include "TerminServiceCommand.h"

#include "CTerminServiceDialog.h"
#include "CardCommand.h"

namespace termin_service {

namespace {

// The appointment date of the current row: the party appointment of a sale
// or the appointment itself; null elsewhere.
CDatum DayOfCurrentRow(const CPelkDoc& doc) {
  const int row = doc.Lists[doc.ListKind].CurRow;
  if (row < 0) return CDatum();
  if (doc.ListKind == kUmsatz) return doc.CopyRow<CUmsatz>(row).GetTerminDatum();
  if (doc.ListKind == kTermin) return doc.CopyRow<CTermin>(row).GetDatum();
  return CDatum();
}

int PickKundenNr(CPelkDoc& doc) {
  CardCommand<CKunde> command;
  command.caption = "Mit Terminservicekarte arbeiten ...";
  command.prompt =
      "Bitte wählen Sie den Kunden aus, für den die Terminservicekarte geöffnet werden soll:";
  const std::optional<CKunde> picked = card_command::PickRecord(doc, command);
  return picked ? picked->GetKundenNr() : 0;
}

}  // namespace

void OnTerminservicekarte(CPelkDoc& doc) {
  int kundenNr = doc.CurrentKundenNr();
  if (kundenNr == 0) kundenNr = PickKundenNr(doc);
  if (kundenNr == 0) return;
  const CDatum day = DayOfCurrentRow(doc);
  CTerminServiceDialog card(&doc, kundenNr, &day);
  card.DoModal();
  card_command::ShowListAfterCard(doc, card.GetCurrentTermin());
}

void RunTerminServiceKarte(CPelkDoc& doc, int kundenNr, const CDatum* day, QWidget* parent) {
  CTerminServiceDialog card(&doc, kundenNr, day, parent);
  card.DoModal();
}

}  // namespace termin_service
