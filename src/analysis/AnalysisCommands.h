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
// The reminder window, without a parent, kept by the document while it is
// open; nothing when it is open already.
void OnMeldefunktionen(CPelkDoc& doc);

}  // namespace analysis_commands
