#include "RegisterPlanning.h"

#include "PlanningCommands.h"
#include "app/CommandEntries.h"

void RegisterPlanning(CommandEntries& entries) {
  entries.OnPlanungsgrafik = &planning_commands::OnPlanungsgrafik;
  entries.OnZielverfolgung = &planning_commands::OnZielverfolgung;
}
