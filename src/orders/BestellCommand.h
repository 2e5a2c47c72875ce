#pragma once

class CPelkDoc;

namespace bestell_command {

// Runs the order dialog over the document's databases, then rebuilds the
// shown list, as the order may have changed the demo stock.
void RunBestellDialog(CPelkDoc& doc);

}  // namespace bestell_command
