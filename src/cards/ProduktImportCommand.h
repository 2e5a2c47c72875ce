#pragma once

class CPelkDoc;

namespace produkt_import {

// The document command that imports the products of another product
// database file with the groups they need: the file dialog in the backup
// folder, then the import dialog; after an import the active list is rebuilt.
void OnImportProdukte(CPelkDoc& doc);

}  // namespace produkt_import
