#include "database/set/CDatabaseSet.h"

#include "database/backup/DatabaseImport.h"
#include "database/derived/DerivedLinks.h"
#include "database/derived/ObservationPeriods.h"
#include "database/derived/PeriodStatistics.h"
#include "database/derived/ZielPlanActuals.h"
#include "database/edits/RecordEdits.h"
#include "database/extraction/ListExtraction.h"
#include "database/files/DatabaseStorage.h"
#include "database/integrity/IntegrityCheck.h"
#include "database/set/CEditTransaction.h"
#include "database/threads/ParallelChunks.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/GlobalConstants.h"

#include <utility>

CDatabaseSet::CDatabaseSet() {
  DatFilter.Load("DatFilter");
  const Profile& profile = Platform::GetProfile();
  BzrMode = profile.GetIntInRange("Setting", "BzrMode", kDefaultBzrMode, 0, 6);
  GJMonat = profile.GetIntInRange("Setting", "GJMonat", 1, 1, 12);
  ComputeObservationPeriods(BzrMode, BZR1, BZR2);
}

CDatabaseSet::CDatabaseSet(const CDatabaseSet& other) : CDatabaseData(other) {}

CDatabaseSet& CDatabaseSet::operator=(const CDatabaseSet& other) {
  CDatabaseData::operator=(other);  // this set's listeners stay its own
  changes_.MarkWhole();
  checkScope_.MarkWhole();
  return *this;
}

void CDatabaseSet::ComputeObservationPeriods(int mode, CDateWindow& bzr1, CDateWindow& bzr2) const {
  if (mode < 0 || mode >= observation_periods::kModeCount) return;
  CDatum from;
  CDatum to;
  if (mode == 0) GetDataDateRange(from, to);
  observation_periods::Compute(mode, CDatum::GetToday(true), GJMonat, from, to, bzr1, bzr2);
}

namespace {

void Widen(const CDatum& date, CDatum& from, CDatum& to) {
  if (!date.IsValid()) return;
  if (date < from) from = date;
  if (date > to) to = date;
}

}  // namespace

void CDatabaseSet::GetDataDateRange(CDatum& from, CDatum& to) const {
  const GlobalConstants& constants = GlobalConstants::Get();
  from = constants.MaxDate;
  to = constants.MinDate;
  for (int i = 0; i < Umsaetze.GetCount(); ++i) Widen(Umsaetze.At(i).GetKaufDatum(), from, to);
  for (int i = 0; i < Termine.GetCount(); ++i) {
    const CTermin& termin = Termine.At(i);
    if ((termin.GetStatus() & CTermin::kDone) != 0) Widen(termin.GetDatum(), from, to);
  }
  if (to < from) from = to = CDatum::GetToday(true);
  from = observation_periods::StartOfDay(from);
  to = observation_periods::EndOfDay(to);
}

CStr CDatabaseSet::GetPeriodText() const {
  return CStr("Beobachtungszeitraum BZR1:  ") + BZR1.GetText("%d.%m.%Y") +
         CStr("  /  Vergleichszeitraum BZR2:  ") + BZR2.GetText("%d.%m.%Y");
}

CDatabaseSet::LoadOutcome CDatabaseSet::LoadDatabases() {
  changes_.MarkWhole();
  return database_storage::Load(
      *this, [this] { return CheckDatabases(); }, [this] { Derive(); });
}

bool CDatabaseSet::SaveDatabases(int flags) {
  NoteDirectChanges();
  if (!changes_.CoversFlags(flags)) {  // changed past the edits
    changes_.MarkWhole();
    checkScope_.MarkWhole();
  }
  CEditTransaction edit(*this);
  JoinOpenEdit(kDbNone, true, flags);
  return edit.Commit();
}

bool CDatabaseSet::ImportDatabases(DatabaseImport& import, const std::string& containerPath) {
  CEditTransaction edit(*this);
  const bool imported =
      import.Run(containerPath, [this] { return LoadDatabases() == LoadOutcome::kLoaded; });
  JoinOpenEdit(kDbAll, false, kDbNone);
  edit.Commit();
  return imported;
}

// A save that wrote less than asked read files back: the whole pass follows.
bool CDatabaseSet::Store(int flags) {
  return database_storage::Save(
      *this, flags, [this] { return CheckForSave(); },
      [this](bool whole) {
        if (whole) {
          changes_.MarkWhole();
          checkScope_.MarkWhole();
        }
        Derive();
      },
      lastWrittenFlags_);
}

bool CDatabaseSet::CheckForSave() {
  if (changes_.IsWhole() || checkScope_.IsWhole()) return CheckDatabases();
  const bool clean = IntegrityCheck(*this).RunOnSales(checkScope_.Sales());
  checkScope_.CheckedWhole(clean);
  return clean;
}

std::array<unsigned, 8> CDatabaseSet::SlotStamps() {
  std::array<unsigned, 8> stamps{};
  std::size_t i = 0;
  ForEachSlot([&](const auto& slot) { stamps[i++] = slot.GetLayoutStamp(); });
  return stamps;
}

void CDatabaseSet::NoteDirectChanges() {
  if (SlotStamps() == knownStamps_) return;
  changes_.MarkWhole();
  checkScope_.MarkWhole();
}

void CDatabaseSet::Derive() {
  ComputeObservationPeriods(BzrMode, BZR1, BZR2);
  const CDatum today = CDatum::GetToday(true);
  if (CanDeriveChanges(today)) {
    DeriveChanges(today);
  } else {
    RelinkRecords();
    ComputeStatistics();
  }
  changes_.Clear();
  KeepStamps();
  derivedFor_ = {today, BZR1, BZR2};
  ComputeObservationPeriods(BzrMode, BZR1, BZR2);
}

bool CDatabaseSet::CanDeriveChanges(const CDatum& today) const {
  return !changes_.IsWhole() && today == derivedFor_.today && BZR1.From == derivedFor_.bzr1.From &&
         BZR1.To == derivedFor_.bzr1.To && BZR2.From == derivedFor_.bzr2.From &&
         BZR2.To == derivedFor_.bzr2.To;
}

void CDatabaseSet::DeriveChanges(const CDatum& today) {
  derived_links::RelinkChanged(*this, changes_);
  period_statistics::ComputeChanged(*this, changes_);
  zielplan_actuals::ComputeChangedMonths(*this, changes_.Months(), today);
}

int CDatabaseSet::FinishEdit(int flags, bool save) {
  changes_.NoteFlags(flags);
  checkScope_.NoteFlags(flags);
  KeepStamps();
  CEditTransaction edit(*this);
  JoinOpenEdit(flags, save && flags != kDbNone, flags);
  edit.Commit();
  return flags;
}

void CDatabaseSet::JoinOpenEdit(int changedFlags, bool save, int saveFlags) {
  openEdit_.touched = true;
  openEdit_.changedFlags |= changedFlags;
  if (!save) return;
  openEdit_.saveAsked = true;
  openEdit_.saveFlags |= saveFlags;
}

void CDatabaseSet::AddChangeListener(ChangeListener listener) {
  changeListeners_.push_back(std::move(listener));
}

void CDatabaseSet::NotifyChanged(int flags) const {
  for (const ChangeListener& listener : changeListeners_) listener(flags);
}

bool CDatabaseSet::WriteEmptyDatabase(int recordType) const {
  return database_storage::WriteEmpty(*this, recordType);
}

bool CDatabaseSet::CheckDatabases() {
  const bool clean = IntegrityCheck(*this).Run();
  checkScope_.CheckedWhole(clean);
  return clean;
}

void CDatabaseSet::RelinkRecords() { derived_links::Relink(*this); }

// The plans are computed beside the periods' statistics on large data: these
// write only the statistics of customers, products and groups and the sales
// booked at appointments, none of which the plans read.
void CDatabaseSet::ComputeStatistics() {
  const CDatum today = CDatum::GetToday(true);
  parallel_chunks::RunSideBySide(
      parallel_chunks::ThreadsFor(static_cast<std::size_t>(Umsaetze.GetCount())) > 1,
      [&] { period_statistics::Compute(*this); },
      [&] { zielplan_actuals::ComputeEveryPlan(*this, today); });
}

void CDatabaseSet::ComputeZielPlanActuals(std::span<CZielPlan> months) {
  zielplan_actuals::Sources(*this).Compute(months, CDatum::GetToday(true));
}

// ---- lists under the data filter

int CDatabaseSet::GetListCount(int kind) const {
  return list_extraction::GetListCount(*this, kind);
}

int CDatabaseSet::CountBirthdays(int kundenMask) const {
  return list_extraction::CountBirthdays(*this, kundenMask);
}

std::vector<CKunde> CDatabaseSet::GetKundenListe(int kundenMask) const {
  return list_extraction::GetKundenListe(*this, kundenMask);
}

std::vector<CProdukt> CDatabaseSet::GetProduktListe(int produktMask) const {
  return list_extraction::GetProduktListe(*this, produktMask);
}

std::vector<CUmsatz> CDatabaseSet::GetUmsatzListe(int kundenMask, int ageSelector) const {
  return list_extraction::GetUmsatzListe(*this, kundenMask, ageSelector);
}

std::vector<CGebListe> CDatabaseSet::GetGebListe(int kundenMask) const {
  return list_extraction::GetGebListe(*this, kundenMask);
}

std::vector<CGruppe> CDatabaseSet::GetGruppenListe(int gruppenMask) const {
  return list_extraction::GetGruppenListe(*this, gruppenMask);
}

std::vector<CKaufListe> CDatabaseSet::GetKaufListe(int kundenMask, int ageSelector) const {
  return list_extraction::GetKaufListe(*this, kundenMask, ageSelector);
}

std::vector<CKinder> CDatabaseSet::GetKinderListe(int kinderMode, int kundenMask) const {
  return list_extraction::GetKinderListe(*this, kinderMode, kundenMask);
}

std::vector<CTermin> CDatabaseSet::GetTerminListe(int terminMask, int kundenMask,
                                                  int ageSelector) const {
  return list_extraction::GetTerminListe(*this, terminMask, kundenMask, ageSelector);
}

std::vector<CUrlaub> CDatabaseSet::GetUrlaubListe(int kundenMask, int ageSelector) const {
  return list_extraction::GetUrlaubListe(*this, kundenMask, ageSelector);
}

std::vector<CZielPlan> CDatabaseSet::GetZielPlanListe(int planMask) const {
  return list_extraction::GetZielPlanListe(*this, planMask);
}

std::vector<CKaufListe> CDatabaseSet::GetKaufListeOfKunde(int kundenNr, int ageSelector) const {
  return list_extraction::GetKaufListeOfKunde(*this, kundenNr, ageSelector);
}

std::vector<CKinder> CDatabaseSet::GetKinderOfKunde(int kundenNr) const {
  return list_extraction::GetKinderOfKunde(*this, kundenNr);
}

std::vector<CTermin> CDatabaseSet::GetTermineOfKunde(int kundenNr, int terminMask) const {
  return list_extraction::GetTermineOfKunde(*this, kundenNr, terminMask);
}

std::vector<CUrlaub> CDatabaseSet::GetUrlaubeOfKunde(int kundenNr) const {
  return list_extraction::GetUrlaubeOfKunde(*this, kundenNr);
}

std::vector<CTerminCardRow> CDatabaseSet::GetPresentedGruppen(int kundenNr, int gruppenMask) const {
  return list_extraction::GetPresentedGruppen(*this, kundenNr, gruppenMask);
}

CStr CDatabaseSet::GetGruppenSummaryCaption(int gruppenSelector) const {
  return list_extraction::GetGruppenSummaryCaption(*this, gruppenSelector);
}

bool CDatabaseSet::ReadKundenFile(const std::string& path, std::vector<CKunde>& records) const {
  return list_extraction::ReadKundenFile(*this, path, records);
}

bool CDatabaseSet::ReadProdukteFile(const std::string& path, std::vector<CProdukt>& records) const {
  return list_extraction::ReadProdukteFile(*this, path, records);
}

int CDatabaseSet::InsertKunde(const CKunde& r, bool save) {
  return InsertRecord(Kunden, r, save, kDbKunden);
}
int CDatabaseSet::InsertProdukt(const CProdukt& r, bool save) {
  return InsertRecord(Produkte, r, save, kDbProdukte);
}
int CDatabaseSet::InsertUmsatz(const CUmsatz& r, bool save) {
  return InsertRecord(Umsaetze, r, save, kDbUmsaetze);
}
int CDatabaseSet::InsertGruppe(const CGruppe& r, bool save) {
  return InsertRecord(Gruppen, r, save, kDbGruppen);
}
int CDatabaseSet::InsertTermin(const CTermin& r, bool save) {
  return InsertRecord(Termine, r, save, kDbTermine);
}
int CDatabaseSet::InsertUrlaub(const CUrlaub& r, bool save) {
  return InsertRecord(Urlaube, r, save, kDbUrlaube);
}

int CDatabaseSet::ReplaceKunde(const CKunde& o, const CKunde& n, bool save) {
  NoteDirectChanges();
  NoteReplaced(o, n, o.GetKundenNr() != n.GetKundenNr());  // a new number reaches every database
  return FinishEdit(record_edits::ReplaceKunde(*this, o, n), save);
}
// The sales copy a product's name and group, and the appointments its name.
int CDatabaseSet::ReplaceProdukt(const CProdukt& o, const CProdukt& n, bool save) {
  NoteDirectChanges();
  if (o.GetBestellNr().Compare(n.GetBestellNr()) != 0 || o.GetGruppenNr() != n.GetGruppenNr() ||
      o.GetBezeichnung().Compare(n.GetBezeichnung()) != 0) {
    changes_.MarkWhole();
  }
  changes_.NoteProdukt(n.GetBestellNr());
  return FinishEdit(record_edits::ReplaceProdukt(*this, o, n), save);
}
int CDatabaseSet::ReplaceUmsatz(const CUmsatz& o, const CUmsatz& n, bool save) {
  NoteDirectChanges();
  NoteReplaced(o, n, false);
  return FinishEdit(record_edits::ReplaceUmsatz(*this, o, n), save);
}
// Products, sales, appointments and plans copy a group's name.
int CDatabaseSet::ReplaceGruppe(const CGruppe& o, const CGruppe& n, bool save) {
  NoteDirectChanges();
  NoteReplaced(o, n,
               o.GetGruppenNr() != n.GetGruppenNr() || o.GetName().Compare(n.GetName()) != 0);
  return FinishEdit(record_edits::ReplaceGruppe(*this, o, n), save);
}
int CDatabaseSet::ReplaceKind(const CKinder& o, const CKinder& n, bool save) {
  NoteDirectChanges();
  NoteReplaced(o, n, false);
  return FinishEdit(record_edits::ReplaceKind(*this, o, n), save);
}
// A new date moves the sales booked at the appointment.
int CDatabaseSet::ReplaceTermin(const CTermin& o, const CTermin& n, bool save) {
  NoteDirectChanges();
  const int flags = record_edits::ReplaceTermin(*this, o, n);
  NoteReplaced(o, n, (flags & kDbUmsaetze) != 0);
  return FinishEdit(flags, save);
}
int CDatabaseSet::ReplaceUrlaub(const CUrlaub& o, const CUrlaub& n, bool save) {
  NoteDirectChanges();
  NoteReplaced(o, n, false);
  return FinishEdit(record_edits::ReplaceUrlaub(*this, o, n), save);
}
int CDatabaseSet::DeleteKunde(const CKunde& r, bool save) {
  NoteDirectChanges();
  changes_.MarkWhole();
  return FinishEdit(record_edits::DeleteKunde(*this, r), save);
}
int CDatabaseSet::DeleteProdukt(const CProdukt& r, bool save) {
  NoteDirectChanges();
  changes_.MarkWhole();
  return FinishEdit(record_edits::DeleteProdukt(*this, r), save);
}
int CDatabaseSet::DeleteUmsatz(const CUmsatz& r, bool save) {
  NoteDirectChanges();
  changes_.NoteUmsatz(r);
  return FinishEdit(record_edits::DeleteUmsatz(*this, r), save);
}
int CDatabaseSet::DeleteGruppe(const CGruppe& r, bool save) {
  NoteDirectChanges();
  changes_.MarkWhole();
  return FinishEdit(record_edits::DeleteGruppe(*this, r), save);
}
int CDatabaseSet::DeleteKind(const CKinder& r, bool save) {
  NoteDirectChanges();
  changes_.NoteKind(r);
  return FinishEdit(record_edits::DeleteKind(*this, r), save);
}
int CDatabaseSet::DeleteTermin(const CTermin& r, bool save) {
  NoteDirectChanges();
  changes_.NoteTermin(r);
  return FinishEdit(record_edits::DeleteTermin(*this, r), save);
}
int CDatabaseSet::DeleteUrlaub(const CUrlaub& r, bool save) {
  NoteDirectChanges();
  changes_.NoteUrlaub(r);
  return FinishEdit(record_edits::DeleteUrlaub(*this, r), save);
}
int CDatabaseSet::DeleteZielPlan(const CZielPlan& r, bool save) {
  NoteDirectChanges();
  return FinishEdit(record_edits::DeleteZielPlan(*this, r), save);
}
int CDatabaseSet::SetDemoStock(std::span<const CProdukt> products, bool save) {
  NoteDirectChanges();
  for (const CProdukt& product : products) changes_.NoteProdukt(product.GetBestellNr());
  return FinishEdit(record_edits::SetDemoStock(*this, products), save);
}
int CDatabaseSet::AddOrderToDemoStock(std::span<const CBestellPosition> positions, bool save) {
  NoteDirectChanges();
  for (const CBestellPosition& position : positions) changes_.NoteProdukt(position.GetBestellNr());
  return FinishEdit(record_edits::AddOrderToDemoStock(*this, positions), save);
}
int CDatabaseSet::AdjustDemoStock(const CStr& bestellNr, double quantity, bool save) {
  NoteDirectChanges();
  changes_.NoteProdukt(bestellNr);
  return FinishEdit(record_edits::AdjustDemoStock(*this, bestellNr, quantity), save);
}
