#include "CPelkDoc.h"

#include <QApplication>
#include <QPrinter>

#include "BackgroundBackup.h"
#include "CRechnungPrintout.h"

#include "database/backup/BackupRing.h"
#include "lists/CListRebuildBatch.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Progress.h"
#include "ui/AppPrinter.h"
#include "ui/CWaitCursor.h"
#include "ui/PrintHelpers.h"
#include "ui/PrintJob.h"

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
  WaitForBackup();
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

void CPelkDoc::AutoBackup() {
  std::optional<database_backup::DueBackup> due = database_backup::PrepareBackup(Databases);
  if (due) backup_ = std::make_unique<BackgroundBackup>(std::move(*due));
}

void CPelkDoc::WaitForBackup() {
  if (backup_) backup_->Wait();
}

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
void CPelkDoc::OnDemowaren() {
  if (!Entries.DemowarenDialog) return;
  Entries.DemowarenDialog(*this, CDatabaseSet::kDataFilter, CurrentBestellNr());
  RefreshShownList();
}

CStr CPelkDoc::CurrentBestellNr() const {
  const int row = ShownList().CurRow;
  if (row < 0) return CStr();
  switch (ListKind) {
    case kProdukt: return CopyRow<CProdukt>(row).GetBestellNr();
    case kUmsatz: return CopyRow<CUmsatz>(row).GetBestellNr();
    case kKaufListe: return CopyRow<CKaufListe>(row).GetBestellNr();
    default: return CStr();
  }
}

namespace {

template <typename T>
int KundenNrOfRow(const CPelkDoc& doc) {
  const int row = doc.Lists[T::kRecordType].CurRow;
  return row < 0 ? 0 : doc.CopyRow<T>(row).GetKundenNr();
}

}  // namespace

int CPelkDoc::CurrentKundenNr() const {
  switch (ListKind) {
    case kKunde: return KundenNrOfRow<CKunde>(*this);
    case kUmsatz: return KundenNrOfRow<CUmsatz>(*this);
    case kGebListe: return KundenNrOfRow<CGebListe>(*this);
    case kKaufListe: return KundenNrOfRow<CKaufListe>(*this);
    case kKinder: return KundenNrOfRow<CKinder>(*this);
    case kTermin: return KundenNrOfRow<CTermin>(*this);
    case kUrlaub: return KundenNrOfRow<CUrlaub>(*this);
    default: return 0;
  }
}

void CPelkDoc::PrintInvoice(int layout) {
  const std::vector<CUmsatz> rows = CopyMarkedRows<CUmsatz>();
  PrintInvoice(layout - 1, Databases, rows, static_cast<int>(rows.size()));
}

bool CPelkDoc::PrintInvoice(int layout, const CDatabaseSet& set, const std::vector<CUmsatz>& rows,
                            int count) {
  if (layout < 0 || layout >= CRechnungsLayoutArray::kLayoutCount || count < 1 ||
      static_cast<std::size_t>(count) > rows.size()) {
    return false;
  }
  QPrinter& printer = GetAppPrinter();
  bool selection = false;
  if (!SetupPrinterA4(printer, PaperNeed::Portrait, false, selection)) return false;
  CRechnungPrintout printout(RechnungsLayouts[layout], set,
                             std::vector<CUmsatz>(rows.begin(), rows.begin() + count));
  return PrintWithStatus(printer, printout, QApplication::activeWindow()) == PrintResult::Printed;
}
void CPelkDoc::OnRechnungslayout() { CommandEntries::Run(Entries.OnRechnungslayout, *this); }
void CPelkDoc::OnZielplanung() { CommandEntries::Run(Entries.OnZielplanung, *this); }
void CPelkDoc::OnPlanungsgrafik() { CommandEntries::Run(Entries.OnPlanungsgrafik, *this); }
void CPelkDoc::OnPerformanceIndikatoren() {
  CommandEntries::Run(Entries.OnPerformanceIndikatoren, *this);
}
void CPelkDoc::OnProGrpAnalyse() { CommandEntries::Run(Entries.OnProGrpAnalyse, *this); }
void CPelkDoc::OnDatenbankStatistik() { CommandEntries::Run(Entries.OnDatenbankStatistik, *this); }
