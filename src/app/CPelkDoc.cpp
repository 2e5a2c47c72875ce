#include "CPelkDoc.h"

#include "database/BackupRing.h"
#include "lists/CListRebuildBatch.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Progress.h"
#include "ui/CWaitCursor.h"

namespace {

void ShowStep(const char* text) {
  ShowProgressStep(CStr(text));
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

void CPelkDoc::OpenCurrentRecord() {
  switch (ListKind) {
    case kKunde:
    case kGebListe:
    case kKaufListe:
    case kKinder: OpenKundenKarte(false, CKunde()); break;
    case kProdukt: OpenProduktKarte(false); break;
    case kUmsatz: OpenUmsatzKarte(false, nullptr); break;
    case kGruppe: OpenGruppenKarte(false); break;
    case kTermin:
    case kUrlaub: OnTerminservicekarte(); break;
    case kZielPlan: OnZielplanung(); break;
    default: break;
  }
}

void CPelkDoc::AutoBackup() { database_backup::AutoBackup(Databases); }

void CPelkDoc::OnZielverfolgung() { CommandEntries::Run(Entries.OnZielverfolgung, *this); }

void CPelkDoc::OnMeldefunktionen() { CommandEntries::Run(Entries.OnMeldefunktionen, *this); }

void CPelkDoc::WhileBusy(const std::function<void()>& work) {
  const CWaitCursor wait;
  work();
}

// ---------------------------------------------------------------------------
// Commands of the feature libraries, through their entries

void CPelkDoc::OpenKundenKarte(bool isNew, CKunde kunde) {
  CommandEntries::Run(Entries.OpenKundenKarte, *this, isNew, kunde);
}
void CPelkDoc::OnImportKunden() { CommandEntries::Run(Entries.OnImportKunden, *this); }
void CPelkDoc::OnKundenanalyse() { CommandEntries::Run(Entries.OnKundenanalyse, *this); }
void CPelkDoc::OnTerminservicekarte() { CommandEntries::Run(Entries.OnTerminservicekarte, *this); }
void CPelkDoc::OpenProduktKarte(bool isNew) {
  CommandEntries::Run(Entries.OpenProduktKarte, *this, isNew);
}
void CPelkDoc::OnImportProdukte() { CommandEntries::Run(Entries.OnImportProdukte, *this); }
void CPelkDoc::OpenGruppenKarte(bool isNew) {
  CommandEntries::Run(Entries.OpenGruppenKarte, *this, isNew);
}
void CPelkDoc::OnTopKundenliste() { CommandEntries::Run(Entries.OnTopKundenliste, *this); }
void CPelkDoc::OpenUmsatzKarte(bool isNew, const CUmsatz* vorlage) {
  CommandEntries::Run(Entries.OpenUmsatzKarte, *this, isNew, vorlage);
}
void CPelkDoc::OnBestellungen() { CommandEntries::Run(Entries.OnBestellungen, *this); }
void CPelkDoc::OnDemowaren() { CommandEntries::Run(Entries.OnDemowaren, *this); }
void CPelkDoc::PrintInvoice(int layout) {
  CommandEntries::Run(Entries.PrintInvoice, *this, layout);
}
void CPelkDoc::OnRechnungslayout() { CommandEntries::Run(Entries.OnRechnungslayout, *this); }
void CPelkDoc::OnZielplanung() { CommandEntries::Run(Entries.OnZielplanung, *this); }
void CPelkDoc::OnPlanungsgrafik() { CommandEntries::Run(Entries.OnPlanungsgrafik, *this); }
void CPelkDoc::OnPerformanceIndikatoren() {
  CommandEntries::Run(Entries.OnPerformanceIndikatoren, *this);
}
void CPelkDoc::OnProGrpAnalyse() { CommandEntries::Run(Entries.OnProGrpAnalyse, *this); }
void CPelkDoc::OnDatenbankStatistik() { CommandEntries::Run(Entries.OnDatenbankStatistik, *this); }
