#include "RegisterCards.h"

#include "CGruppenKarteDialog.h"
#include "CKundenKarteDialog.h"
#include "CProduktKarteDialog.h"
#include "CUmsatzKarteDialog.h"
#include "CardCommand.h"
#include "KundenImportCommand.h"
#include "KundenKarteCommand.h"
#include "ProduktImportCommand.h"
#include "ProduktKartenCommands.h"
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
  entries.RunKundenKarte = &card_command::RunStoredCard<CKundenKarteDialog, CKunde>;
  entries.RunProduktKarte = &card_command::RunStoredCard<CProduktKarteDialog, CProdukt>;
  entries.RunGruppenKarte = &card_command::RunStoredCard<CGruppenKarteDialog, CGruppe>;
  entries.RunUmsatzKarte = &card_command::RunStoredCard<CUmsatzKarteDialog, CUmsatz>;
  entries.RunTerminServiceKarte = [](CPelkDoc& doc, QWidget* parent, int kundenNr) {
    termin_service::RunTerminServiceKarte(doc, kundenNr, nullptr, parent);
  };
}
