#include "CPelkDoc.h"

#include "database/BackupRing.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Progress.h"
#include "records/GlobalConstants.h"
#include "records/RecordTemplates.h"

namespace {

void ShowStep(const char* text) {
  if (Progress* progress = Platform::GetProgress()) progress->Step(CStr(text));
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

CSortKeys CPelkDoc::DefaultSortKeys(int kind) {
  constexpr int kDown = -1;
  constexpr int kUp = 1;
  switch (kind) {
    case kKunde: return {5, 4, 1, kUp, kUp, kUp};
    case kProdukt: return {1, 0, 0, kUp, kUp, kUp};
    case kUmsatz: return {11, 1, 6, kDown, kUp, kUp};
    case kGebListe: return {6, 4, 5, kUp, kUp, kUp};
    case kGruppe: return {1, 0, 0, kUp, kUp, kUp};
    case kKaufListe: return {13, 1, 6, kDown, kUp, kUp};
    case kKinder: return {5, 4, 1, kUp, kUp, kUp};
    case kTermin: return {7, 1, 0, kDown, kUp, kUp};
    case kUrlaub: return {6, 7, 0, kDown, kDown, kUp};
    case kZielPlan: return {10, 1, 0, kDown, kUp, kUp};
    default: return {};
  }
}

// The filter's own masks, selectors and mode (a negative argument) for every list.
void CPelkDoc::FetchRows(int kind) {
  const CDatabaseSet& db = Databases;
  switch (kind) {
    case kKunde: Rows.Get<kKunde>() = db.GetKundenListe(-1); break;
    case kProdukt: Rows.Get<kProdukt>() = db.GetProduktListe(-1); break;
    case kUmsatz: Rows.Get<kUmsatz>() = db.GetUmsatzListe(-1, -1); break;
    case kGebListe: Rows.Get<kGebListe>() = db.GetGebListe(-1); break;
    case kGruppe: Rows.Get<kGruppe>() = db.GetGruppenListe(-1); break;
    case kKaufListe: Rows.Get<kKaufListe>() = db.GetKaufListe(-1, -1); break;
    case kKinder: Rows.Get<kKinder>() = db.GetKinderListe(-1, -1); break;
    case kTermin: Rows.Get<kTermin>() = db.GetTerminListe(-1, -1, -1); break;
    case kUrlaub: Rows.Get<kUrlaub>() = db.GetUrlaubListe(-1, -1); break;
    case kZielPlan: Rows.Get<kZielPlan>() = db.GetZielPlanListe(-1); break;
    default: break;
  }
}

void CPelkDoc::ShowList(int kind, int mode, bool keep) {
  if (kind < 0 || kind >= kRecordTypeCount) return;
  ListKind = kind;
  ListMode = mode;
  FetchRows(kind);
  int count = 0;
  Rows.Visit(kind, [&](auto& rows) {
    count = static_cast<int>(rows.size());
    QuickSortRecords(rows, 0, count - 1, SortKeys[kind]);
  });
  RowCount[kind] = count;
  const auto fits = [count](int row) { return row >= 0 && row < count; };
  if (!keep || !fits(CurRow[kind])) CurRow[kind] = -1;
  if (!keep || !fits(RangeEnd[kind])) RangeEnd[kind] = -1;
}
