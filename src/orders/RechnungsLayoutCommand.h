#pragma once

class CPelkDoc;

namespace rechnungs_layout_command {

// Runs the invoice layout editor on the document's layouts; after OK the
// document takes the edited layouts.
void RunRechnungsLayoutDialog(CPelkDoc& doc);

}  // namespace rechnungs_layout_command
