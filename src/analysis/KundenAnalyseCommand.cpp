#include "KundenAnalyseCommand.h"

#include <QApplication>

#include "CKundenAnalyseDialog.h"
#include "app/CAuswahlDialog.h"
#include "app/CPelkDoc.h"
#include "ui/CWaitCursor.h"

namespace kunden_analyse {

namespace {

// The customer of the current row; an empty customer without one or when
// the row's number is not stored.
CKunde KundeOfCurrentRow(const CPelkDoc& doc) {
  const CWaitCursor wait;
  const int number = doc.CurrentKundenNr();
  return number == 0 ? CKunde() : doc.Databases.Kunden.GetByNumber(number);
}

bool PickKunde(CPelkDoc& doc, CKunde& kunde) {
  CAuswahlDialog dialog("Kundenanalyse anzeigen ...", doc.Databases, CKunde(),
                        CAuswahlDialog::kDataFilterMask, QApplication::activeWindow());
  dialog.SetPrompt(
      "Bitte wählen Sie den Kunden aus, für den die Kundenanalyse geöffnet werden soll:");
  if (dialog.DoModal() != CAuswahlDialog::kIdOk) return false;
  kunde = dialog.GetSelectedKunde();
  return true;
}

// The cards opened from the analysis saved on their own: the list is
// fetched again only when their criteria changed.
void ShowListAfterAnalysis(CPelkDoc& doc, const CKunde& last) {
  const CWaitCursor wait;
  doc.ShowListAfterDialog(last);
}

}  // namespace

void OnKundenanalyse(CPelkDoc& doc) {
  CKunde kunde = KundeOfCurrentRow(doc);
  if (kunde.GetKundenNr() == 0 && !PickKunde(doc, kunde)) return;
  const CKunde last = RunKundenAnalyse(doc, QApplication::activeWindow(), kunde);
  ShowListAfterAnalysis(doc, last);
}

CKunde RunKundenAnalyse(CPelkDoc& doc, QWidget* parent, const CKunde& kunde) {
  CKundenAnalyseDialog dialog(doc, kunde, parent);
  dialog.DoModal();
  return dialog.GetKunde();
}

}  // namespace kunden_analyse
