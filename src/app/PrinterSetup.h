#pragma once

#include "ui/PrintHelpers.h"

class QPrinter;
class QWidget;

// Lets the user choose the printer and its settings for the application's
// printer, then makes sure the paper takes an A4 printout. False when the
// user cancelled or the printer cannot be used; the printer then keeps its
// settings.
bool RunPrinterSetup(QWidget* parent, QPrinter& printer);
