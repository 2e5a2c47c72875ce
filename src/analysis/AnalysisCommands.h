#pragma once

class CPelkDoc;

// The document commands of the analyses: each runs its dialog modally on the
// document's database set.
namespace analysis_commands {

// These two change no data; the lists are not rebuilt afterwards.
void OnPerformanceIndikatoren(CPelkDoc& doc);
void OnDatenbankStatistik(CPelkDoc& doc);
// The observation periods may have changed: the current list is shown again.
void OnProGrpAnalyse(CPelkDoc& doc);

}  // namespace analysis_commands
