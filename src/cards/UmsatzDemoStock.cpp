#include "UmsatzDemoStock.h"

#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/CUmsatz.h"

namespace umsatz_demo_stock {

namespace {

bool AgreesToCorrect() {
  return Platform::GetPrompts().Ask(
             "Da das Produkt bzw. die Anzahl der vermittelten Einheiten im bestehenden Umsatz-\n"
             "datensatz geändert wurden, muss der Demowarenbestand korrigiert werden!\n\n"
             "Wählen Sie \"Ok\" um den Demowarenbestand jetzt automatisch zu korrigieren.\n"
             "Wählen Sie \"Abbrechen\" um den Demowarenbestand zu belassen.",
             "Demowarenbestand korrigieren ...", PromptIcon::Information,
             PromptButtons::OkCancel) == PromptAnswer::Ok;
}

}  // namespace

int Correct(CDatabaseSet& db, const CUmsatz* stored, const CUmsatz& working) {
  if (stored == nullptr) return db.AdjustDemoStock(working.GetBestellNr(), -working.GetEinheiten(), false);
  if (stored->GetBestellNr().Compare(working.GetBestellNr()) == 0 &&
      stored->GetEinheiten() == working.GetEinheiten()) {
    return kDbNone;
  }
  if (!AgreesToCorrect()) return kDbNone;
  int flags = db.AdjustDemoStock(stored->GetBestellNr(), stored->GetEinheiten(), false);
  flags |= db.AdjustDemoStock(working.GetBestellNr(), -working.GetEinheiten(), false);
  return flags;
}

}  // namespace umsatz_demo_stock
