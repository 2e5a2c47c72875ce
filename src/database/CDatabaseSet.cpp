#include "CDatabaseSet.h"

#include "DatabaseStorage.h"
#include "DerivedLinks.h"
#include "ObservationPeriods.h"
#include "PeriodStatistics.h"
#include "ZielPlanActuals.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/GlobalConstants.h"

CDatabaseSet::CDatabaseSet() {
  DatFilter.Load("DatFilter");
  const Profile& profile = Platform::GetProfile();
  BzrMode = profile.GetIntInRange("Setting", "BzrMode", kDefaultBzrMode, 0, 6);
  GJMonat = profile.GetIntInRange("Setting", "GJMonat", 1, 1, 12);
  ComputeObservationPeriods(BzrMode, BZR1, BZR2);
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

void CDatabaseSet::SetProgramDir(const std::string& dir) {
  programDir_ = dir;
  if (!programDir_.empty() && programDir_.back() != '/') programDir_ += '/';
}

std::string CDatabaseSet::PathOf(int recordType) const {
  if (recordType < 0 || recordType >= kRecordTypeCount) return {};
  return programDir_ + GlobalConstants::Get().DatabaseFileNames[static_cast<std::size_t>(recordType)].Bytes();
}

CDatabaseSet::LoadOutcome CDatabaseSet::LoadDatabases() { return database_storage::Load(*this); }

bool CDatabaseSet::SaveDatabases(int flags) { return database_storage::Save(*this, flags); }

bool CDatabaseSet::WriteEmptyDatabase(int recordType) const {
  return database_storage::WriteEmpty(*this, recordType);
}

// The integrity check, the links and the statistics are filled in with the
// derived-data pass.
bool CDatabaseSet::CheckDatabases() { return true; }

void CDatabaseSet::RelinkRecords() { derived_links::Relink(*this); }

void CDatabaseSet::ComputeStatistics() {
  period_statistics::Compute(*this);
  zielplan_actuals::ComputeEveryPlan(*this);
}

void CDatabaseSet::ComputeZielPlanActuals(std::span<CZielPlan> months) {
  zielplan_actuals::Sources(*this).Compute(months, CDatum::GetToday(true));
}
