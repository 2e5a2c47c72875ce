#include "PlanningCommands.h"

#include <QApplication>

#include "CPlanGrafikDialog.h"
#include "CZielPlanDialog.h"
#include "CZielVerfolgungDialog.h"
#include "app/CPelkDoc.h"
#include "records/RecordType.h"
#include "ui/CWaitCursor.h"

namespace planning_commands {

namespace {

// The plan name of the current row of the shown target-plan list; empty on
// another list or without a current row.
CStr CurrentPlanName(const CPelkDoc& doc) {
  const ListState state = doc.GetListState(kZielPlan);
  if (doc.ListKind != kZielPlan || state.curRow < 0 || state.curRow >= state.count) return CStr();
  return doc.CopyRow<CZielPlan>(state.curRow).GetName();
}

// The shown list as the plan's saves left it; on the target-plan list the
// plan becomes the current row and the marked range (none when it is not in
// the list).
void ShowListWithPlan(CPelkDoc& doc, const CZielPlan& plan) {
  CWaitCursor wait;
  doc.ShowListAfterDialog(plan);
}

}  // namespace

void OnZielplanung(CPelkDoc& doc) {
  CZielPlanDialog dialog(doc.Databases, CurrentPlanName(doc), QApplication::activeWindow());
  dialog.DoModal();
  ShowListWithPlan(doc, dialog.GetCurrentPlan());
}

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
