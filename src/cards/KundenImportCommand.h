#pragma once

class CPelkDoc;

namespace kunden_import {

// The document command that imports the customers of another customer
// database file: the file dialog in the backup folder, then the import
// dialog; after an import the active list is rebuilt.
void OnImportKunden(CPelkDoc& doc);

}  // namespace kunden_import
