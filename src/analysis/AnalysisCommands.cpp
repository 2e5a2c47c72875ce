#include "AnalysisCommands.h"

#include <QApplication>

#include "CDatenbankStatistikDialog.h"
#include "CMeldDialog.h"
#include "CPerformanceDialog.h"
#include "CProGrpAnalyseDialog.h"
#include "app/CPelkDoc.h"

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
  doc.ShowList(doc.ListKind, doc.ListMode, false);
}

void OnMeldefunktionen(CPelkDoc& doc) {
  if (doc.MeldDialog) return;
  auto* window = new CMeldDialog(doc);
  doc.MeldDialog = window;
  window->ShowModeless();
}

}  // namespace analysis_commands
