#include "CZielPlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ArchiveFields.h"
#include "CArchive.h"
#include "text/Comparison.h"
#include "GlobalConstants.h"
#include "GruppenListen.h"
#include "RecordRules.h"
#include "Rounding.h"

namespace {

constexpr int kPeriodField = 2;
constexpr int kGroupNumbersField = 4;
constexpr int kGroupNamesField = 5;
constexpr int kMonthField = 10;

// Days on a line that runs forwards also before 30 December 1899, where the
// stored value counts the days backwards but the time of day forwards.
double DaysOf(const CDatum& date) {
  const double value = date.GetValue();
  const double days = std::trunc(value);
  return days + std::fabs(value - days);
}

// a - b, held within 32 bits.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
  const std::int64_t diff = std::int64_t{a} - std::int64_t{b};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      diff, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool IsOperator(int op) { return op >= kOpEqual && op <= kOpGreaterEqual; }

}  // namespace

double PercentOf(double a, double b) {
  return b != 0.0 ? Round(a / b * 100.0, 2) : kIncreaseMarker;
}

CZielPlan::CZielPlan(const CDatum& today) {
  m_monat = today.FirstOfMonth();
  m_zeitraum = CDateWindow(m_monat, today.LastOfMonth());
  UpdateElapsed(today);
}

std::span<const FieldDef<CZielPlan>> CZielPlan::FieldDefs() {
  using Z = CZielPlan;
  using K = FieldKind;
  static const std::array<FieldDef<Z>, kFieldCount> defs = {{
      {K::None},
      {K::Text, &Z::m_name},
      {K::Custom, &Z::m_zeitraum},  // window with two-digit years
      {K::StatusFlag, &Z::m_status,
       FieldNames{GlobalConstants::Get().TargetPlanStatusNames.data(), kStatusCount}},
      {K::Custom, &Z::m_gruppenNummern},  // number list, or all groups
      {K::Custom, &Z::m_gruppenNamen},    // text list, or all groups
      {K::Amount, &Z::m_umsatzZiel},
      {K::Count, &Z::m_terminZiel},
      {K::Count, &Z::m_neukundenZiel},
      {K::Count, &Z::m_partnerZiel},
      {K::Custom, &Z::m_monat},  // date shown as month/year
      {K::Percent, &Z::m_abgelaufen},
      // turnover
      {K::Amount, &Z::m_planUmsatz},
      {K::Amount, &Z::m_istUmsatz},
      {K::Difference, &Z::m_diffUmsatz},
      {K::AchievedPercent, &Z::m_erreichtUmsatz},
      {K::Amount, &Z::m_planSummeUmsatz},
      {K::Amount, &Z::m_istSummeUmsatz},
      {K::Difference, &Z::m_diffSummeUmsatz},
      {K::AchievedPercent, &Z::m_erreichtSummeUmsatz},
      // appointments
      {K::Count, &Z::m_planTermine},
      {K::Count, &Z::m_istTermine},
      {K::CountDifference, &Z::m_diffTermine},
      {K::AchievedPercent, &Z::m_erreichtTermine},
      {K::Count, &Z::m_planSummeTermine},
      {K::Count, &Z::m_istSummeTermine},
      {K::CountDifference, &Z::m_diffSummeTermine},
      {K::AchievedPercent, &Z::m_erreichtSummeTermine},
      // new customers
      {K::Count, &Z::m_planNeukunden},
      {K::Count, &Z::m_istNeukunden},
      {K::CountDifference, &Z::m_diffNeukunden},
      {K::AchievedPercent, &Z::m_erreichtNeukunden},
      {K::Count, &Z::m_planSummeNeukunden},
      {K::Count, &Z::m_istSummeNeukunden},
      {K::CountDifference, &Z::m_diffSummeNeukunden},
      {K::AchievedPercent, &Z::m_erreichtSummeNeukunden},
      // business partners
      {K::Count, &Z::m_planPartner},
      {K::Count, &Z::m_istPartner},
      {K::CountDifference, &Z::m_diffPartner},
      {K::AchievedPercent, &Z::m_erreichtPartner},
      {K::Count, &Z::m_planSummePartner},
      {K::Count, &Z::m_istSummePartner},
      {K::CountDifference, &Z::m_diffSummePartner},
      {K::AchievedPercent, &Z::m_erreichtSummePartner},
      // texts
      {K::Text, &Z::m_events},
      {K::Text, &Z::m_monatsBemerkungen},
      {K::Text, &Z::m_planBemerkungen},
  }};
  return defs;
}

// ---- period, groups and month: the fields whose texts or tests differ from their kinds

CStr CZielPlan::CustomFieldText(int field) const {
  switch (field) {
    case kPeriodField: return m_zeitraum.GetText("%d.%m.%y");
    case kGroupNumbersField:
      return HasAlleGruppen() ? CStr("Alle Produktgruppennummern") : m_gruppenNummern.Join();
    case kGroupNamesField:
      return HasAlleGruppen() ? CStr("Alle Produktgruppenbezeichnungen") : m_gruppenNamen.Join();
    case kMonthField: return m_monat.Format("%m/%Y");
    default: return CStr();
  }
}

// Plans for all groups sort after plans with a group list, and together.
int CZielPlan::CompareGroups(const CZielPlan& other, int field) const {
  if (HasAlleGruppen() || other.HasAlleGruppen()) {
    return CompareChar(HasAlleGruppen() ? 1 : 0, other.HasAlleGruppen() ? 1 : 0);
  }
  return field == kGroupNumbersField
             ? KindCompare(FieldKind::NumberList, m_gruppenNummern, other.m_gruppenNummern)
             : KindCompare(FieldKind::TextList, m_gruppenNamen, other.m_gruppenNamen);
}

int CZielPlan::CustomCompare(const CZielPlan& other, int field) const {
  switch (field) {
    case kPeriodField: return KindCompare(FieldKind::Window, m_zeitraum, other.m_zeitraum);
    case kGroupNumbersField:
    case kGroupNamesField: return CompareGroups(other, field);
    case kMonthField: return KindCompare(FieldKind::Date, m_monat, other.m_monat);
    default: return 0;
  }
}

// Only the month has a sort code; the period and the groups are compared.
SortCode CZielPlan::CustomSortCode(int field) const {
  return field == kMonthField ? KindSortCode(FieldKind::Date, m_monat) : SortCode{};
}

// A plan for all groups meets every condition on its groups.
bool CZielPlan::GroupsHold(int field, int op, const CStr& text) const {
  if (HasAlleGruppen()) return IsOperator(op);
  return field == kGroupNumbersField ? m_gruppenNummern.MatchAny(op, text)
                                     : m_gruppenNamen.MatchAny(op, text);
}

bool CZielPlan::CustomMatch(int field, int op, const CStr& text) const {
  switch (field) {
    case kPeriodField: return m_zeitraum.Match(op, text);
    case kGroupNumbersField:
    case kGroupNamesField: return GroupsHold(field, op, text);
    case kMonthField: return m_monat.Match(op, text);
    default: return false;
  }
}

// ---- archive, validity, currency

bool CZielPlan::Serialize(CArchive& ar, int version) {
  if (ar.IsLoading() && !IsAcceptedVersion<CZielPlan>(version)) return false;
  ar.Transfer(m_name);
  SerializeWindow(ar, m_zeitraum);
  ar.Transfer(m_alleGruppen);
  if (!HasAlleGruppen()) {
    m_gruppenNummern.Serialize(ar);
  } else if (ar.IsLoading()) {
    m_gruppenNummern.RemoveAll();
  }
  ar.Transfer(m_umsatzZiel);
  ar.Transfer(m_terminZiel);
  ar.Transfer(m_neukundenZiel);
  ar.Transfer(m_partnerZiel);
  SerializeDatum(ar, m_monat);
  ar.Transfer(m_planUmsatz);
  ar.Transfer(m_planTermine);
  ar.Transfer(m_planNeukunden);
  ar.Transfer(m_planPartner);
  ar.Transfer(m_events);
  ar.Transfer(m_monatsBemerkungen);
  ar.Transfer(m_planBemerkungen);
  return true;
}

bool CZielPlan::IsValid() const {
  if (m_name.IsEmpty() || !m_zeitraum.IsValid()) return false;
  const CDatum& from = m_zeitraum.From;
  const CDatum& to = m_zeitraum.To;
  if (from.GetDay() != 1) return false;
  if (to.GetDay() != to.GetDaysInMonth() || to.GetHour() != 23 || to.GetMinute() != 59 ||
      to.GetSecond() != 59) {
    return false;
  }
  if (GetMonthCount() > kMaxMonths) return false;
  if (!HasAlleGruppen() && (m_gruppenNummern.empty() ||
                            !std::all_of(m_gruppenNummern.begin(), m_gruppenNummern.end(),
                                         [](short n) { return IsGruppenNr(n); }))) {
    return false;
  }
  // Written so that a value that is no number fails as well.
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (!(GetTargetValue(kind) >= 0.0)) return false;
  }
  if (m_monat.GetDay() != 1 || !m_monat.IsInWindow(from, to, false)) return false;
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (!(GetWert(kind, kPlan) >= 0.0)) return false;
  }
  return true;
}

void CZielPlan::ConvertCurrency(double mul, double div) {
  ConvertAmount(&m_umsatzZiel, mul, div);
  ConvertAmount(&m_planUmsatz, mul, div);
}

// ---- month computations

int CZielPlan::MonthsFromStart(const CDatum& date) const {
  const CDatum& start = m_zeitraum.From;
  if (!date.IsValid() || !start.IsValid()) return -1;
  return 12 * (date.GetYear() - start.GetYear()) + date.GetMonth() - start.GetMonth();
}

int CZielPlan::GetMonthCount() const { return std::max(0, MonthsFromStart(m_zeitraum.To) + 1); }

void CZielPlan::UpdateElapsed(const CDatum& date) {
  if (!date.IsValid() || !m_monat.IsValid()) {
    m_abgelaufen = 0.0;
    return;
  }
  const double share = (DaysOf(date) - DaysOf(m_monat)) / m_monat.GetDaysInMonth() * 100.0;
  m_abgelaufen = std::clamp(share, 0.0, 100.0);
}

void CZielPlan::UpdateDifferences() {
  m_diffUmsatz = m_istUmsatz - m_planUmsatz;
  m_erreichtUmsatz = PercentOf(m_istUmsatz, m_planUmsatz);
  for (int kind = kTermine; kind < kKindCount; ++kind) {
    const int plan = GetAnzahl(kind, kPlan);
    const int ist = GetAnzahl(kind, kIst);
    SetAnzahl(kind, kDiff, Difference(ist, plan));
    SetErreicht(kind, PercentOf(ist, plan));
  }
}

double CZielPlan::GetTargetValue(int kind) const {
  switch (kind) {
    case kUmsatz: return m_umsatzZiel;
    case kTermine: return m_terminZiel;
    case kNeukunden: return m_neukundenZiel;
    case kPartner: return m_partnerZiel;
    default: return 0.0;
  }
}

void CZielPlan::ClearActuals() {
  m_istUmsatz = 0.0;
  m_istTermine = 0;
  m_istNeukunden = 0;
  m_istPartner = 0;
}

bool CZielPlan::HasGruppe(short gruppenNr) const {
  return std::find(m_gruppenNummern.begin(), m_gruppenNummern.end(), gruppenNr) !=
         m_gruppenNummern.end();
}

bool CZielPlan::HasAnyGruppe(const CShortArray& gruppen) const {
  return std::any_of(gruppen.begin(), gruppen.end(),
                     [this](short gruppenNr) { return HasGruppe(gruppenNr); });
}

bool CZielPlan::AddGruppe(short gruppenNr, const CStr& name) {
  return InsertGruppeSorted(m_gruppenNummern, m_gruppenNamen, gruppenNr, name);
}

bool CZielPlan::RemoveGruppe(short gruppenNr) {
  return RemoveGruppeFromLists(m_gruppenNummern, m_gruppenNamen, gruppenNr);
}

void CZielPlan::CopyPlanFields(const CZielPlan& first) {
  m_name = first.m_name;
  m_zeitraum = first.m_zeitraum;
  m_status = first.m_status;
  m_alleGruppen = first.m_alleGruppen;
  m_gruppenNummern = first.m_gruppenNummern;
  m_gruppenNamen = first.m_gruppenNamen;
  m_umsatzZiel = first.m_umsatzZiel;
  m_terminZiel = first.m_terminZiel;
  m_neukundenZiel = first.m_neukundenZiel;
  m_partnerZiel = first.m_partnerZiel;
  m_planBemerkungen = first.m_planBemerkungen;
}

// ---- the values of the four planning kinds

CZielPlan::DoubleMember CZielPlan::UmsatzMember(int wert) {
  static constexpr std::array<DoubleMember, kWertCount> members = {
      &CZielPlan::m_planUmsatz,      &CZielPlan::m_istUmsatz,      &CZielPlan::m_diffUmsatz,
      &CZielPlan::m_planSummeUmsatz, &CZielPlan::m_istSummeUmsatz, &CZielPlan::m_diffSummeUmsatz,
  };
  return wert >= 0 && wert < kWertCount ? members[static_cast<std::size_t>(wert)] : nullptr;
}

CZielPlan::CountMember CZielPlan::AnzahlMember(int kind, int wert) {
  using Z = CZielPlan;
  static constexpr std::array<std::array<CountMember, kWertCount>, 3> members = {{
      {&Z::m_planTermine, &Z::m_istTermine, &Z::m_diffTermine, &Z::m_planSummeTermine,
       &Z::m_istSummeTermine, &Z::m_diffSummeTermine},
      {&Z::m_planNeukunden, &Z::m_istNeukunden, &Z::m_diffNeukunden, &Z::m_planSummeNeukunden,
       &Z::m_istSummeNeukunden, &Z::m_diffSummeNeukunden},
      {&Z::m_planPartner, &Z::m_istPartner, &Z::m_diffPartner, &Z::m_planSummePartner,
       &Z::m_istSummePartner, &Z::m_diffSummePartner},
  }};
  if (kind < kTermine || kind >= kKindCount || wert < 0 || wert >= kWertCount) return nullptr;
  return members[static_cast<std::size_t>(kind - kTermine)][static_cast<std::size_t>(wert)];
}

CZielPlan::DoubleMember CZielPlan::ErreichtMember(int kind, bool sums) {
  using Z = CZielPlan;
  static constexpr std::array<DoubleMember, kKindCount> months = {
      &Z::m_erreichtUmsatz, &Z::m_erreichtTermine, &Z::m_erreichtNeukunden, &Z::m_erreichtPartner};
  static constexpr std::array<DoubleMember, kKindCount> totals = {
      &Z::m_erreichtSummeUmsatz, &Z::m_erreichtSummeTermine, &Z::m_erreichtSummeNeukunden,
      &Z::m_erreichtSummePartner};
  if (kind < 0 || kind >= kKindCount) return nullptr;
  return (sums ? totals : months)[static_cast<std::size_t>(kind)];
}

double CZielPlan::GetUmsatz(Wert wert) const {
  const DoubleMember member = UmsatzMember(wert);
  return member ? this->*member : 0.0;
}

void CZielPlan::SetUmsatz(Wert wert, double value) {
  if (const DoubleMember member = UmsatzMember(wert)) this->*member = value;
}

int CZielPlan::GetAnzahl(int kind, Wert wert) const {
  const CountMember member = AnzahlMember(kind, wert);
  return member ? this->*member : 0;
}

void CZielPlan::SetAnzahl(int kind, Wert wert, int value) {
  if (const CountMember member = AnzahlMember(kind, wert)) this->*member = value;
}

double CZielPlan::GetWert(int kind, Wert wert) const {
  return kind == kUmsatz ? GetUmsatz(wert) : GetAnzahl(kind, wert);
}

double CZielPlan::GetErreicht(int kind) const {
  const DoubleMember member = ErreichtMember(kind, false);
  return member ? this->*member : 0.0;
}

void CZielPlan::SetErreicht(int kind, double value) {
  if (const DoubleMember member = ErreichtMember(kind, false)) this->*member = value;
}

double CZielPlan::GetErreichtSumme(int kind) const {
  const DoubleMember member = ErreichtMember(kind, true);
  return member ? this->*member : 0.0;
}

void CZielPlan::SetErreichtSumme(int kind, double value) {
  if (const DoubleMember member = ErreichtMember(kind, true)) this->*member = value;
}
