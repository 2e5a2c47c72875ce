#include "KundenKarteCommand.h"

#include "CKundenKarteDialog.h"
#include "CardCommand.h"

namespace kunden_karte {

namespace {

template <typename T>
int KundenNrOfRow(const CPelkDoc& doc) {
  const int row = doc.Lists[T::kRecordType].CurRow;
  return row < 0 ? 0 : doc.CopyRow<T>(row).GetKundenNr();
}

CardCommand<CKunde> MakeCommand() {
  CardCommand<CKunde> command;
  command.caption = "Mit Kundenkartei arbeiten ...";
  command.prompt =
      "Bitte wählen Sie den Kunden aus, für den die Kundenkarteikarte geöffnet werden soll:";
  command.newRecord = [](CPelkDoc& doc) { return doc.Databases.Kunden.NewKunde(nullptr, false); };
  command.recordOfRow = [](const CPelkDoc& doc) {
    const int number = KundenNrOfCurrentRow(doc);
    return number == 0 ? CKunde() : doc.Databases.Kunden.GetByNumber(number);
  };
  command.runCard = [](CPelkDoc& doc, const CKunde& record, bool isNew) {
    CKundenKarteDialog card(&doc, record, isNew);
    card.DoModal();
    return card.GetCurrentKunde();
  };
  return command;
}

}  // namespace

int KundenNrOfCurrentRow(const CPelkDoc& doc) {
  switch (doc.ListKind) {
    case kKunde: return KundenNrOfRow<CKunde>(doc);
    case kUmsatz: return KundenNrOfRow<CUmsatz>(doc);
    case kGebListe: return KundenNrOfRow<CGebListe>(doc);
    case kKaufListe: return KundenNrOfRow<CKaufListe>(doc);
    case kKinder: return KundenNrOfRow<CKinder>(doc);
    case kTermin: return KundenNrOfRow<CTermin>(doc);
    case kUrlaub: return KundenNrOfRow<CUrlaub>(doc);
    default: return 0;
  }
}

void OpenKundenKarte(CPelkDoc& doc, bool isNew, const CKunde& kunde) {
  const CardCommand<CKunde> command = MakeCommand();
  if (card_records::IsEmptyRecord(kunde)) {
    RunCardCommand(doc, isNew, command);
    return;
  }
  const CKunde current = command.runCard(doc, kunde, isNew);
  card_command::ShowListAfterCard(doc, current);
}

}  // namespace kunden_karte
