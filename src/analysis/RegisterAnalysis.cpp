#include "RegisterAnalysis.h"

#include "AnalysisCommands.h"
#include "AnalysisDialogs.h"
#include "KundenAnalyseCommand.h"
#include "app/CommandEntries.h"

void RegisterAnalysis(CommandEntries& entries) {
  entries.OnPerformanceIndikatoren = &analysis_commands::OnPerformanceIndikatoren;
  entries.OnDatenbankStatistik = &analysis_commands::OnDatenbankStatistik;
  entries.OnProGrpAnalyse = &analysis_commands::OnProGrpAnalyse;
  entries.OnMeldefunktionen = &analysis_commands::OnMeldefunktionen;
  entries.OnKundenanalyse = &kunden_analyse::OnKundenanalyse;
  entries.RunKundenAnalyse = &kunden_analyse::RunKundenAnalyse;
  entries.OnTopKundenliste = &analysis_commands::OnTopKundenliste;
  entries.TopKundenProdukt = &analysis_commands::TopKundenProdukt;
  entries.TopKundenGruppe = &analysis_commands::TopKundenGruppe;
  entries.OpenSkinAnalysis = RunSkinAnalysis;
  entries.OpenNutritionAnalysis = RunNutritionAnalysis;
}
