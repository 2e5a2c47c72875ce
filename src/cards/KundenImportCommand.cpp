#include "KundenImportCommand.h"

#include "CKundenImportDialog.h"
#include "ImportCommand.h"

namespace kunden_import {

void OnImportKunden(CPelkDoc& doc) {
  import_command::Run<CKundenImportDialog>(doc, QStringLiteral("Kundendaten importieren ..."),
                                           QStringLiteral("Pelk-Kundendatenbanken"));
}

}  // namespace kunden_import
