#include "CPelkDoc.h"

#include <type_traits>

#include "database/BackupRing.h"
#include "database/RecordKinds.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Progress.h"
#include "records/GlobalConstants.h"
#include "records/RecordTemplates.h"
#include "ui/CWaitCursor.h"

namespace {

void ShowStep(const char* text) {
  ShowProgressStep(CStr(text));
}

std::string_view ListPrefix(int kind) {
  return GlobalConstants::Get().RecordTypeAbbrevs[static_cast<std::size_t>(kind)].Bytes();
}

}  // namespace

CPelkDoc::CPelkDoc() {
  for (int kind = 0; kind < kRecordTypeCount; ++kind) Layouts[kind].SetDefault(kind);
  ResetListState();
  Databases.SetProgramDir(Platform::GetProgramDir());
  loadOutcome_ = Databases.LoadDatabases();
  if (loadOutcome_ == CDatabaseSet::LoadOutcome::kEndProgram) {
    writeAtExit_ = false;
    return;
  }
  ShowStep("Layouts und Einstellungen initialisieren ...");
  RechnungsLayouts.Load();
  for (int kind = 0; kind < kRecordTypeCount; ++kind) SortKeys[kind] = DefaultSortKeys(kind);
  for (int kind = 0; kind < kRecordTypeCount; ++kind) LoadListSettings(kind);
  ShowStep("Hauptfenster initialisieren ...");
  LoadOptions();
  MeldDialog = nullptr;
  Totals.SetDocument(this);
  Totals.LoadSettings();
  ShowStep("Automatisches Datenbackup durchführen ...");
  if (AutoBkup) AutoBackup();
  ShowStep("Anwendung starten ...");
  ShowList(ListKind, ListMode, false);
}

CPelkDoc::~CPelkDoc() {
  if (writeAtExit_) {
    WriteOptions();
    Totals.SaveSettings();
  }
  if (MeldDialog) delete MeldDialog.data();
}

void CPelkDoc::ResetListState() {
  ListKind = kKunde;
  ListMode = kModeAll;
  RowCount.fill(0);
  CurRow.fill(-1);
  RangeEnd.fill(-1);
}

void CPelkDoc::LoadListSettings(int kind) {
  const std::string_view prefix = ListPrefix(kind);
  Layouts[kind].SetDefault(kind);
  Layouts[kind].LoadFromProfile(kLayoutSection, kind);
  SortKeys[kind].Load(kSortSection, prefix);
  SuchParams[kind].Load(kSearchSection, prefix);
  ExtraktParams[kind].Load(kExtractSection, prefix);
}

// Any non-zero value counts as set, so that the first toggle always changes it.
void CPelkDoc::LoadOptions() {
  const Profile& profile = Platform::GetProfile();
  AutoBkup = profile.GetInt(kOptionSection, "AutoBkup", 1) != 0;
  AutoMeld = profile.GetInt(kOptionSection, "AutoMeld", 0) != 0;
  AutoZiel = profile.GetInt(kOptionSection, "AutoZiel", 0) != 0;
}

void CPelkDoc::WriteOptions() const {
  Profile& profile = Platform::GetProfile();
  profile.WriteInt(kOptionSection, "AutoBkup", AutoBkup ? 1 : 0);
  profile.WriteInt(kOptionSection, "AutoMeld", AutoMeld ? 1 : 0);
  profile.WriteInt(kOptionSection, "AutoZiel", AutoZiel ? 1 : 0);
}

void CPelkDoc::UpdateViews(bool selectRow, bool resetHorizontal) {
  for (const ViewListener& listener : viewListeners_) listener(selectRow, resetHorizontal);
}

void CPelkDoc::AddViewListener(ViewListener listener) {
  viewListeners_.push_back(std::move(listener));
}

void CPelkDoc::OpenCurrentRecord() {}

void CPelkDoc::AutoBackup() { database_backup::AutoBackup(Databases); }

void CPelkDoc::OnZielverfolgung() {}

void CPelkDoc::OnMeldefunktionen() {}

CSortKeys CPelkDoc::DefaultSortKeys(int kind) { return record_kinds::DefaultSortKeys(kind); }

void CPelkDoc::ShowList(int kind, int mode, bool keep) {
  bool kindChanged = false;
  if (!keep) {
    if (kind < 0 || kind >= kRecordTypeCount) return;
    kindChanged = kind != ListKind;
    ListKind = kind;
    ListMode = mode == kModeSearch || mode == kModeExtract ? mode : kModeAll;
  }
  if (!keep) Counts.Invalidate();
  {
    const CWaitCursor wait;
    BuildList(ListKind, ListMode, keep);
  }
  // With keep the totals keep their figures until the view's next click or key.
  if (!keep) UpdateTotals();
  UpdateViews(true, kindChanged);
}

void CPelkDoc::BuildList(int kind, int mode, bool keep) {
  Rows.Visit(kind, [&](auto& rows) {
    using Row = typename std::decay_t<decltype(rows)>::value_type;
    const auto fetch = [&] {
      return list_engine::FetchRows<Row>(Databases, mode, SuchParams[kind], ExtraktParams[kind]);
    };
    SetListState(kind,
                 list_engine::BuildList(rows, GetListState(kind), keep, SortKeys[kind], fetch));
  });
}

void CPelkDoc::OnTabClick(int tab) {
  const int kind = list_engine::KindOfTab(tab);
  if (kind >= 0) ShowList(kind, kModeAll, false);
}

CStr CPelkDoc::GetCellText(int row, int field) const {
  CStr text;
  Rows.Visit(ListKind, [&](const auto& rows) {
    text = list_engine::CellText(rows, RowCount[ListKind], row, field);
  });
  return text;
}

CStr CPelkDoc::GetRowText(int row) const {
  if (row != -1 && (row < 0 || row >= RowCount[ListKind])) return CStr();
  return list_engine::RowText(ListKind, Layouts[ListKind], row,
                              [this, row](int field) { return GetCellText(row, field); });
}

void CPelkDoc::MoveMarkedRows(int targetRow) {
  Rows.Visit(ListKind, [&](auto& rows) {
    SetListState(ListKind, list_engine::MoveMarkedRows(rows, GetListState(ListKind), targetRow));
  });
}

void CPelkDoc::RemoveMarkedRows() {
  if (CurRow[ListKind] == -1) return;
  Rows.Visit(ListKind, [&](auto& rows) {
    SetListState(ListKind, list_engine::RemoveMarkedRows(rows, GetListState(ListKind)));
  });
  UpdateTotals();
}

ListState CPelkDoc::GetListState(int kind) const {
  if (kind < 0 || kind >= kRecordTypeCount) return {};
  return {RowCount[kind], CurRow[kind], RangeEnd[kind]};
}

void CPelkDoc::SetListState(int kind, const ListState& state) {
  if (kind < 0 || kind >= kRecordTypeCount) return;
  RowCount[kind] = state.count;
  CurRow[kind] = state.curRow;
  RangeEnd[kind] = state.rangeEnd;
}

// The totals bar's figures follow the shown list and its marked rows; the
// totals model recomputes them here once it has its figures.
void CPelkDoc::UpdateTotals() { Totals.Update(); }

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
