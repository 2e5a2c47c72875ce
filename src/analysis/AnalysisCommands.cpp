#include "AnalysisCommands.h"

#include <QApplication>

#include "CDatenbankStatistikDialog.h"
#include "CMeldDialog.h"
#include "CPerformanceDialog.h"
#include "CProGrpAnalyseDialog.h"
#include "CTopKundenDialog.h"
#include "app/CPelkDoc.h"
#include "records/RecordType.h"

namespace analysis_commands {

void OnPerformanceIndikatoren(CPelkDoc& doc) {
  CPerformanceDialog dialog(doc.Databases, QApplication::activeWindow());
  dialog.DoModal();
}

void OnDatenbankStatistik(CPelkDoc& doc) {
  CDatenbankStatistikDialog dialog(doc.Databases, QApplication::activeWindow());
  dialog.DoModal();
}

void OnProGrpAnalyse(CPelkDoc& doc) {
  {
    CProGrpAnalyseDialog dialog(doc.Databases, QApplication::activeWindow());
    dialog.DoModal();
  }
  doc.RefreshShownList();
}

void OnMeldefunktionen(CPelkDoc& doc) {
  if (doc.MeldDialog) return;
  auto* window = new CMeldDialog(doc);
  doc.MeldDialog = window;
  window->ShowModeless();
}

void OnTopKundenliste(CPelkDoc& doc) {
  QWidget* parent = QApplication::activeWindow();
  const int row = doc.ShownList().CurRow;
  if (doc.ListKind == kProdukt) {
    CProdukt produkt = doc.Databases.Produkte.GetByNumber(doc.CopyRow<CProdukt>(row).GetBestellNr());
    if (!produkt.GetBestellNr().IsEmpty()) TopKundenProdukt(doc, parent, produkt);
  } else if (doc.ListKind == kGruppe) {
    const short gruppenNr = doc.CopyRow<CGruppe>(row).GetGruppenNr();
    CGruppe gruppe = doc.Databases.Gruppen.GetByNumber(gruppenNr);
    if (gruppe.GetGruppenNr() == gruppenNr && gruppenNr != 0) TopKundenGruppe(doc, parent, gruppe);
  }
  doc.RefreshShownList();
}

void TopKundenProdukt(CPelkDoc& doc, QWidget* parent, CProdukt& produkt) {
  CTopKundenDialog dialog(doc, produkt, parent);
  dialog.DoModal();
  produkt = dialog.GetProdukt();
}

void TopKundenGruppe(CPelkDoc& doc, QWidget* parent, CGruppe& gruppe) {
  const auto dialog = CTopKundenDialog::CTopKundenDialog_Gruppe(doc, gruppe, parent);
  dialog->DoModal();
  gruppe = dialog->GetGruppe();
}

}  // namespace analysis_commands
