#pragma once

class CPelkDoc;
class CDatum;
class QWidget;

namespace termin_service {

// The appointment service card command: the customer of the current row of
// the customer, sales, birthday, purchase, children, appointment or vacation
// list, else one picked; the card opens on the appointment date of a sales
// or appointment row. Afterwards the shown list is rebuilt and, on the
// appointment list, the appointment shown last becomes the current row.
void OnTerminservicekarte(CPelkDoc& doc);

// Runs the card modally over the parent for the customer, on the day given
// (today when none is given or it is not valid).
void RunTerminServiceKarte(CPelkDoc& doc, int kundenNr, const CDatum* day, QWidget* parent);

}  // namespace termin_service
