#include "PlanningCommands.h"

#include <QApplication>

#include "CPlanGrafikDialog.h"
#include "CZielVerfolgungDialog.h"
#include "app/CPelkDoc.h"
#include "records/RecordType.h"

namespace planning_commands {

void OnPlanungsgrafik(CPelkDoc& doc) {
  const ListState state = doc.GetListState(kZielPlan);
  if (doc.ListKind != kZielPlan || state.curRow < 0 || state.curRow >= state.count) return;
  const CZielPlan row = doc.CopyRow<CZielPlan>(state.curRow);
  CPlanGrafikDialog dialog(doc.Databases, row.GetName(), 0, QApplication::activeWindow());
  dialog.DoModal();
}

void OnZielverfolgung(CPelkDoc& doc) {
  if (doc.Databases.ZielPlaene.CountByStatus(CZielPlan::kCurrent) < 1) return;
  CZielVerfolgungDialog dialog(doc.Databases, QApplication::activeWindow());
  if (dialog.GetRows().empty()) return;
  dialog.DoModal();
}

}  // namespace planning_commands
