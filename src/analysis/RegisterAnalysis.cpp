#include "RegisterAnalysis.h"

#include "AnalysisDialogs.h"
#include "app/CommandEntries.h"

void RegisterAnalysis(CommandEntries& entries) {
  entries.OpenSkinAnalysis = RunSkinAnalysis;
  entries.OpenNutritionAnalysis = RunNutritionAnalysis;
}
