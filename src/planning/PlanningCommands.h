#pragma once

class CPelkDoc;

// The document commands of target tracking and the planning charts.
namespace planning_commands {

// The planning charts of the plan in the current row of the target-plan
// list, on the first tab; nothing without such a row.
void OnPlanungsgrafik(CPelkDoc& doc);

// Target tracking of the current plans; nothing while no plan is current
// (also at start-up with "AutoZiel" set).
void OnZielverfolgung(CPelkDoc& doc);

}  // namespace planning_commands
