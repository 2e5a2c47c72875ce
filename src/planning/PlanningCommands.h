#pragma once

class CPelkDoc;

// The document commands of target planning, tracking and the planning charts.
namespace planning_commands {

// The target plan dialog on the plan of the current row of the target-plan
// list (else on the current plan); afterwards the shown list is rebuilt and,
// on the target-plan list, the dialog's last plan becomes the current row.
void OnZielplanung(CPelkDoc& doc);

// The planning charts of the plan in the current row of the target-plan
// list, on the first tab; nothing without such a row.
void OnPlanungsgrafik(CPelkDoc& doc);

// Target tracking of the current plans; nothing while no plan is current
// (also at start-up with "AutoZiel" set).
void OnZielverfolgung(CPelkDoc& doc);

}  // namespace planning_commands
