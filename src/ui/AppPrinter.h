#pragma once

#include <functional>

#include "text/CStr.h"

class QPrinter;

// The application's printer: one for the whole run, so the A4 correction and
// the printer and settings the user picks in the print dialog stay for every
// later printout and for the printer setup. Made on first use.
QPrinter& GetAppPrinter();
// Drops the printer; done when the application object ends, and by tests.
void ReleaseAppPrinter();

// The pages of a printout, both counted from 1.
struct PrintPageRange {
  int first = 1;
  int last = 1;
};

// Shows the print dialog on the printer; true when the user chose to print.
// selectionChosen tells whether the user asked for the selection only (only
// offered when allowSelection is set). The page range is offered only with
// pages: within pages->first..last, "all pages" being that whole range; the
// range chosen is given back there and the printer is left printing all the
// pages it is given.
using PrintDialogRunner =
    std::function<bool(QPrinter& printer, bool allowSelection, bool& selectionChosen)>;
bool RunPrintDialog(QPrinter& printer, bool allowSelection, bool& selectionChosen,
                    PrintPageRange* pages = nullptr);
// Replaces the print dialog (tests); an empty runner gives back Qt's dialog.
// A runner chooses a page range as the dialog does: on the printer, with
// QPrinter::PageRange and setFromTo.
void SetPrintDialogRunner(PrintDialogRunner runner);

// The application's title at the left of every page header, set at start-up.
void SetPrintTitle(const CStr& title);
const CStr& GetPrintTitle();
