#pragma once

class CPelkDoc;
class QWidget;

// The commands "Datenbanken exportieren ..." and "Datenbanken importieren
// ...": the file dialog for the container, then the export or the import
// with its safety copies, reload and the question whether to restore.
namespace database_transfer {

// Asks where to write the container (the backup folder is offered) and
// writes it there. A target the export refuses (a database file, a folder of
// the import's safety copies) is reported and the dialog opens again. A
// successful export shows no message.
void OnExportDatabases(CPelkDoc& doc, QWidget* owner);

// Makes the safety copies (a failed copy asks whether to go on), asks for
// the container, imports it and loads the databases; a failure asks whether
// to restore the original databases. Afterwards the full customer list is
// shown afresh. Cancelling the file dialog changes nothing.
void OnImportDatabases(CPelkDoc& doc, QWidget* owner);

}  // namespace database_transfer
