#include "ProduktImportCommand.h"

#include "CProduktImportDialog.h"
#include "ImportCommand.h"

namespace produkt_import {

void OnImportProdukte(CPelkDoc& doc) {
  import_command::Run<CProduktImportDialog>(doc, QStringLiteral("Produktdaten importieren ..."),
                                            QStringLiteral("Pelk-Produktdatenbanken"));
}

}  // namespace produkt_import
