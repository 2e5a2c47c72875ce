#pragma once

class CPelkDoc;
class CUmsatz;

namespace umsatz_karte {

// The sales card commands: a new sale (empty, or continuing the template's
// customer and day); else the stored sale the caller names in `vorlage`,
// without one the sale of the current row of the sales list or the purchase
// list, else one picked; after the card the shown list is rebuilt and, on the
// sales list, the card's sale found again.
void OpenUmsatzKarte(CPelkDoc& doc, bool isNew, const CUmsatz* vorlage);

}  // namespace umsatz_karte
