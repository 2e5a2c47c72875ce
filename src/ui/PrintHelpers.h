#pragma once

#include <cstdint>

#include "text/CStr.h"
#include "ui/AppPrinter.h"
#include "ui/AxisScale.h"
#include "ui/CPrintSurface.h"
#include "ui/PrintGeometry.h"

class QPrinter;

// The paper and page frame every printout shares. Units are hundredths of a
// millimetre with y up (CPrintSurface), font sizes tenths of a point.

// The printable body: 180 × 272 mm, turned on landscape paper, 19 mm from
// the paper's edge on its short side.
inline constexpr int kBodyShortSide = 18000;
inline constexpr int kBodyLongSide = 27200;
inline constexpr int kPrintMargin = 1900;

// The orientation a printout needs from the paper.
enum class PaperNeed { Portrait = 0, Landscape = 1, Either = 2 };

// The whole sheet.
PrintSize GetPhysicalPageSize(const CPrintSurface& surface);

// Checks that the printer's paper holds 180 × 272 mm in the needed
// orientation (180 × 180 mm for either). Paper that is too small or wrongly
// turned is set to A4 in the orientation needed, with a message. False when
// the printer refuses that setting.
bool CheckPaperA4(QPrinter& printer, PaperNeed need);

// Corrects the application's paper, shows the print dialog and corrects the
// paper the user chose once more. False when the printer cannot be used or
// the user cancelled; selectionChosen tells whether only the selection is
// to be printed. With pages the dialog offers that page range and gives
// back the range chosen (RunPrintDialog).
bool SetupPrinterA4(QPrinter& printer, PaperNeed need, bool allowSelection,
                    bool& selectionChosen, PrintPageRange* pages = nullptr);

// Places the body on the paper: 19 mm from the paper's left edge and centred
// in height on portrait paper, centred in width and 19 mm from the top on
// landscape paper, always inside the printable area. Asks whether to print
// anyway when the body does not fit the printable area; false only when the
// user declines (page then stays as it was).
bool CheckPrintableArea(const CPrintSurface& surface, PrintRect& page);

bool StartPrintDoc(CPrintSurface& surface, const CStr& name);
bool StartPrintPage(CPrintSurface& surface);
// Ends the page; when that fails the job is aborted and the result is false.
bool EndPageOrAbort(CPrintSurface& surface);

// The body below the page header on the page.
PrintRect GetHeaderBodyRect(CPrintSurface& surface, const PrintRect& page,
                            bool secondLine);

// Draws the page header box (the application's title, the printing time with
// "Blatt n von m", or "Blatt n" when the page count is negative, and the two
// heading lines where not empty) and a line along the page bottom; gives the
// body below it.
PrintRect PrintPageHeader(CPrintSurface& surface, const PrintRect& page, int pageNumber,
                          int pageCount, const CStr& line1, const CStr& line2);

// A raised header cell from (x, y) to (x + w, y + h) in y-down units
// (screen pixels) with one or two lines of text split at the first line
// feed, shortened with "..." when asked.
void DrawCell(CPrintSurface& surface, int x, int y, int w, int h, int align, const CStr& text,
              int lineHeight, bool shorten);
