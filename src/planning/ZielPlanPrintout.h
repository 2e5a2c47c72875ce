#pragma once

#include <span>

#include "records/CZielPlan.h"

class CPrintDC;
class QWidget;

// The printout of a stored target plan: a block of the plan's data and, for
// each planning kind chosen, a table of its months, in landscape.
namespace zielplan_printout {

// The kinds chosen last time, as the mask of the print choice (bits 0 to 3;
// all when never chosen).
int LoadMode();
void StoreMode(int mode);

// Writes the data block of the first month and the month table of every
// kind in the mask; false when a block could not be printed.
bool WritePlan(CPrintDC& dc, std::span<const CZielPlan> months, int mask);

// Asks which kinds to print (stored for next time) and prints the plan's
// months through the print dialog; false when nothing was printed (the
// choice cancelled or empty, the print dialog cancelled, a failed job).
bool PrintPlan(std::span<const CZielPlan> months, QWidget* parent);

}  // namespace zielplan_printout
