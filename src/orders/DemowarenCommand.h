#pragma once

#include "text/CStr.h"

class CPelkDoc;

namespace demowaren_command {

// Runs the demo stock dialog over the document's databases with the products
// of the status mask and the order number preselected; true when it saved.
// Its save is one change of the databases, whose notice rebuilds what it touched.
bool RunDemowarenDialog(CPelkDoc& doc, int statusMask, const CStr& bestellNr);

}  // namespace demowaren_command
