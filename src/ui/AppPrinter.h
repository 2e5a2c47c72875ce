#pragma once

#include <functional>

#include "records/CStr.h"

class QPrinter;

// The application's printer: one for the whole run, so the A4 correction and
// the printer and settings the user picks in the print dialog stay for every
// later printout and for the printer setup. Made on first use.
QPrinter& GetAppPrinter();
// Drops the printer; done when the application object ends, and by tests.
void ReleaseAppPrinter();

// Shows the print dialog on the printer; true when the user chose to print.
// selectionChosen tells whether the user asked for the selection only (only
// offered when allowSelection is set). The page range is never offered.
using PrintDialogRunner =
    std::function<bool(QPrinter& printer, bool allowSelection, bool& selectionChosen)>;
bool RunPrintDialog(QPrinter& printer, bool allowSelection, bool& selectionChosen);
// Replaces the print dialog (tests); an empty runner gives back Qt's dialog.
void SetPrintDialogRunner(PrintDialogRunner runner);

// The application's title at the left of every page header, set at start-up.
void SetPrintTitle(const CStr& title);
const CStr& GetPrintTitle();
