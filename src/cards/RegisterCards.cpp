#include "RegisterCards.h"

#include "KundenImportCommand.h"
#include "KundenKarteCommand.h"
#include "ProduktImportCommand.h"
#include "ProduktKartenCommands.h"
#include "RecordCardRunners.h"
#include "TerminServiceCommand.h"
#include "UmsatzKarteCommand.h"
#include "app/CommandEntries.h"

// The cards whose commands are part of the program fill their entries; the
// other card commands stay disabled.
void RegisterCards(CommandEntries& entries) {
  entries.OpenKundenKarte = &kunden_karte::OpenKundenKarte;
  entries.OnImportKunden = &kunden_import::OnImportKunden;
  entries.OnTerminservicekarte = &termin_service::OnTerminservicekarte;
  entries.OnImportProdukte = &produkt_import::OnImportProdukte;
  entries.OpenProduktKarte = &produkt_karten::OpenProduktKarte;
  entries.OpenGruppenKarte = &produkt_karten::OpenGruppenKarte;
  entries.OpenUmsatzKarte = &umsatz_karte::OpenUmsatzKarte;
  entries.RunKundenKarte = &record_cards::RunKundenKarte;
  entries.RunProduktKarte = &record_cards::RunProduktKarte;
  entries.RunGruppenKarte = &record_cards::RunGruppenKarte;
  entries.RunUmsatzKarte = &record_cards::RunUmsatzKarte;
  entries.RunTerminServiceKarte = [](CPelkDoc& doc, QWidget* parent, int kundenNr) {
    termin_service::RunTerminServiceKarte(doc, kundenNr, nullptr, parent);
  };
}
