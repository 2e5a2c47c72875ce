#pragma once

#include "records/CStr.h"

class CPelkDoc;

namespace demowaren_command {

// Runs the demo stock dialog over the document's databases with the products
// of the status mask and the order number preselected; true when it saved.
// The lists are not rebuilt while it is open; the caller rebuilds after a save.
bool RunDemowarenDialog(CPelkDoc& doc, int statusMask, const CStr& bestellNr);

}  // namespace demowaren_command
