#include "KundenKarteCommand.h"

#include "CKundenKarteDialog.h"
#include "CardCommand.h"

namespace kunden_karte {

namespace {

CardCommand<CKunde> MakeCommand() {
  CardCommand<CKunde> command;
  command.caption = "Mit Kundenkartei arbeiten ...";
  command.prompt =
      "Bitte wählen Sie den Kunden aus, für den die Kundenkarteikarte geöffnet werden soll:";
  command.newRecord = [](CPelkDoc& doc) { return doc.Databases.Kunden.NewKunde(nullptr, false); };
  command.recordOfRow = [](const CPelkDoc& doc) {
    const int number = doc.CurrentKundenNr();
    return number == 0 ? CKunde() : doc.Databases.Kunden.GetByNumber(number);
  };
  command.runCard = &card_command::RunCard<CKundenKarteDialog, CKunde>;
  return command;
}

}  // namespace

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
