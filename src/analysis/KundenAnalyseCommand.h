#pragma once

class CKunde;
class CPelkDoc;
class QWidget;

namespace kunden_analyse {

// "Kundenanalyse anzeigen ...": the customer of the shown list's current row,
// else one picked; afterwards the shown list is rebuilt and, on the customer
// list, the customer analysed last becomes the current row.
void OnKundenanalyse(CPelkDoc& doc);

// The analysis window over the parent (the customer card) for the customer;
// the customer it analysed last.
CKunde RunKundenAnalyse(CPelkDoc& doc, QWidget* parent, const CKunde& kunde);

}  // namespace kunden_analyse
