#pragma once

#include "ui/PrintGeometry.h"

class CBestellung;
class CPrintSurface;
class QPrinter;

// The two-page fax order form of an order. Page 1 is the order form proper,
// page 2 the positions in three blocks of 35 rows. Coordinates are given
// relative to an origin 2.5 mm right of and 9 mm below the corner of the
// body under the page header.

// Prints on the application's printer.
bool PrintOrder(CBestellung& order);
// Sets up the printer (dialog with the page range 1 to 2, A4 portrait) and
// draws on the surface. True when every page asked for was printed and the
// job ended. The signature file is read anew; when it cannot be read the
// order loses its signature path and the form is printed without it.
bool PrintOrder(CBestellung& order, QPrinter& printer, CPrintSurface& surface);

// Page 1 and page 2 at the origin.
void PrintFaxForm(CBestellung& order, CPrintSurface& surface, PrintPoint origin);
void PrintPositionList(const CBestellung& order, CPrintSurface& surface, PrintPoint origin);

// A square of the size with its top-left corner at (x, y), outlined 0.3 mm
// black and not filled; checked: a red cross 0.9 mm wide, 1.5 mm inside
// the corners. Pen and brush are given back afterwards.
void DrawCheckBox(CPrintSurface& surface, int x, int y, int size, bool checked);
