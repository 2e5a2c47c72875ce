#include "RegisterPlanning.h"

#include "PlanningCommands.h"
#include "app/CommandEntries.h"

void RegisterPlanning(CommandEntries& entries) {
  entries.OnZielplanung = &planning_commands::OnZielplanung;
  entries.OnPlanungsgrafik = &planning_commands::OnPlanungsgrafik;
  entries.OnZielverfolgung = &planning_commands::OnZielverfolgung;
}
