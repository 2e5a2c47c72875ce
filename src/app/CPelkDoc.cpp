#include "CPelkDoc.h"

#include "database/BackupRing.h"
#include "lists/CListRebuildBatch.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Progress.h"
#include "ui/CWaitCursor.h"

namespace {

void ShowStep(const char* text) {
  if (Progress* progress = Platform::GetProgress()) progress->Step(CStr(text));
}

}  // namespace

CPelkDoc::CPelkDoc() {
  StartUp();
  // The start-up shows the customer list once, at its end.
  if (loadOutcome_ != CDatabaseSet::LoadOutcome::kEndProgram) ShowList(ListKind, ListMode, false);
}

void CPelkDoc::StartUp() {
  // What loads and checks the databases raises no rebuild of its own.
  const CListRebuildBatch startUp(*this, CListRebuildBatch::AtEnd::kKeep);
  Databases.SetProgramDir(Platform::GetProgramDir());
  loadOutcome_ = Databases.LoadDatabases();
  if (loadOutcome_ == CDatabaseSet::LoadOutcome::kEndProgram) {
    writeAtExit_ = false;
    return;
  }
  ShowStep("Layouts und Einstellungen initialisieren ...");
  RechnungsLayouts.Load();
  LoadListSettings();
  ShowStep("Hauptfenster initialisieren ...");
  LoadOptions();
  MeldDialog = nullptr;
  Totals.LoadSettings();
  ShowStep("Automatisches Datenbackup durchführen ...");
  if (AutoBkup) AutoBackup();
  ShowStep("Anwendung starten ...");
}

CPelkDoc::~CPelkDoc() {
  if (writeAtExit_) {
    WriteOptions();
    Totals.SaveSettings();
  }
  if (MeldDialog) delete MeldDialog.data();
}

void CPelkDoc::OpenCurrentRecord() {}

void CPelkDoc::AutoBackup() { database_backup::AutoBackup(Databases); }

void CPelkDoc::OnZielverfolgung() {}

void CPelkDoc::OnMeldefunktionen() {}

void CPelkDoc::WhileBusy(const std::function<void()>& work) {
  const CWaitCursor wait;
  work();
}

// ---------------------------------------------------------------------------
// Commands of the subsystems that come later

void CPelkDoc::OpenKundenKarte(bool, CKunde) {}
void CPelkDoc::OnKundenImport() {}
void CPelkDoc::OnKundenanalyse() {}
void CPelkDoc::OnTerminservicekarte() {}
void CPelkDoc::OpenProduktKarte(bool) {}
void CPelkDoc::OnProduktImport() {}
void CPelkDoc::OpenGruppenKarte(bool) {}
void CPelkDoc::OnTopKundenliste() {}
void CPelkDoc::OpenUmsatzKarte(bool, const CUmsatz*) {}
void CPelkDoc::OnBestellungen() {}
void CPelkDoc::OnDemowaren() {}
void CPelkDoc::PrintInvoice(int) {}
void CPelkDoc::OnRechnungslayout() {}
void CPelkDoc::OnZielplanung() {}
void CPelkDoc::OnPlanungsgrafik() {}
void CPelkDoc::OnPerformanceIndikatoren() {}
void CPelkDoc::OnProGrpAnalyse() {}
void CPelkDoc::OnDatenbankStatistik() {}
