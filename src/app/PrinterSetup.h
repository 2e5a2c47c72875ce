#pragma once

class QPrinter;
class QWidget;

// The orientation a printout needs from the paper.
enum class PaperNeed { Portrait = 0, Landscape = 1, Either = 2 };

// Lets the user choose the printer and its settings for the application's
// printer, then makes sure the paper takes an A4 printout. False when the
// user cancelled or the printer cannot be used; the printer then keeps its
// settings.
bool RunPrinterSetup(QWidget* parent, QPrinter& printer);

// Checks that the printer's paper holds 180 × 272 mm in the needed
// orientation (180 × 180 mm for either). Paper that is too small or wrongly
// turned is set to A4 in the orientation needed, with a message. False when
// the printer refuses that setting.
bool CheckPaperA4(QPrinter& printer, PaperNeed need);
