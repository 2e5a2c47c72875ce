#pragma once

#include <cstdint>
#include <span>

#include "CDateWindow.h"
#include "CDatum.h"
#include "CShortArray.h"
#include "text/CStr.h"
#include "text/CStringArrayEx.h"
#include "RecordFields.h"
#include "RecordType.h"

class CArchive;

// a / b * 100 rounded to 2 decimals; the marker 1.7e308 (shown "++") when b is 0.
double PercentOf(double a, double b);

// One month of a target plan. A plan is the run of month records sharing its
// name; each repeats the plan-wide values (name, period, groups, targets, plan
// remarks) and holds its month's plan values. The actual values, differences,
// running sums and achieved percentages are computed from the sales,
// appointments and customers after every load and save.
class CZielPlan {
 public:
  static constexpr int kRecordType = kZielPlan;
  static constexpr int kFieldCount = 47;
  static constexpr int kCurrentVersion = 257;
  static constexpr int kOldestVersion = 257;
  static constexpr int kMaxMonths = 60;

  // Plan status flags.
  static constexpr int kFuture = 1;
  static constexpr int kCurrent = 2;
  static constexpr int kExpired = 4;
  static constexpr int kStatusCount = 3;

  // Planning kinds.
  enum Kind : int { kUmsatz = 0, kTermine = 1, kNeukunden = 2, kPartner = 3 };
  static constexpr int kKindCount = 4;
  // The values of one planning kind in one month.
  enum Wert : int { kPlan, kIst, kDiff, kPlanSumme, kIstSumme, kDiffSumme };
  static constexpr int kWertCount = 6;

  // A plan for all groups without a period or month, every value 0. Reads
  // no clock: a slot that grows makes fifty of these at once.
  CZielPlan() = default;
  // A one-month plan for the month of today, for all groups, every value 0,
  // with the share of the month passed at today: a new plan.
  explicit CZielPlan(const CDatum& today);

  // ---- record interface
  bool IsEqual(const CZielPlan& other) const { return FieldTextsEqual(*this, other); }
  bool Serialize(CArchive& ar, int version);
  bool IsValid() const;
  // Converts the turnover target and the month's plan turnover.
  void ConvertCurrency(double mul, double div);
  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CZielPlan& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }

  static std::span<const FieldDef<CZielPlan>> FieldDefs();
  CStr CustomFieldText(int field) const;
  int CustomCompare(const CZielPlan& other, int field) const;
  SortCode CustomSortCode(int field) const;
  bool CustomMatch(int field, int op, const CStr& text) const;

  // ---- month computations
  // The month index of a date within the plan: 0 for the first month, negative
  // before the start; -1 when the date or the period start is not valid.
  int MonthsFromStart(const CDatum& date) const;
  // The number of months of the period; 0 when the period has no valid dates.
  int GetMonthCount() const;
  // The share of the planning month passed at the date, in percent, 0..100.
  void UpdateElapsed(const CDatum& date);
  // Difference and achieved percent of every kind from its plan and actual value.
  void UpdateDifferences();
  // The target of a planning kind; 0 for any other kind.
  double GetTargetValue(int kind) const;
  // Sets the four actual values to 0.
  void ClearActuals();
  // Whether the group is in the plan's group list.
  bool HasGruppe(short gruppenNr) const;
  // Whether some group of the list is in the plan's group list.
  bool HasAnyGruppe(const CShortArray& gruppen) const;
  // Adds a group to the plan's group list, numbers kept ascending; false when
  // it is already in the list.
  bool AddGruppe(short gruppenNr, const CStr& name);
  // Removes a group with its name; false when it is not in the list.
  bool RemoveGruppe(short gruppenNr);
  // Takes the plan-wide values of the plan's first month: name, period,
  // status, all-groups flag, both group lists, the four targets and the plan
  // remarks. The month's own values stay.
  void CopyPlanFields(const CZielPlan& first);

  // ---- members
  const CStr& GetName() const { return m_name; }
  void SetName(const CStr& value) { m_name = value; }
  const CDateWindow& GetZeitraum() const { return m_zeitraum; }
  void SetZeitraum(const CDateWindow& value) { m_zeitraum = value; }
  // One of kFuture, kCurrent, kExpired.
  int GetStatus() const { return m_status; }
  void SetStatus(int value) { m_status = value; }
  // Any value but 0 means the plan covers all product groups.
  std::int8_t GetAlleGruppen() const { return m_alleGruppen; }
  void SetAlleGruppen(std::int8_t value) { m_alleGruppen = value; }
  bool HasAlleGruppen() const { return m_alleGruppen != 0; }
  const CShortArray& GetGruppenNummern() const { return m_gruppenNummern; }
  void SetGruppenNummern(const CShortArray& value) { m_gruppenNummern = value; }
  const CStringArrayEx& GetGruppenNamen() const { return m_gruppenNamen; }
  void SetGruppenNamen(const CStringArrayEx& value) { m_gruppenNamen = value; }

  double GetUmsatzZiel() const { return m_umsatzZiel; }
  void SetUmsatzZiel(double value) { m_umsatzZiel = value; }
  int GetTerminZiel() const { return m_terminZiel; }
  void SetTerminZiel(int value) { m_terminZiel = value; }
  int GetNeukundenZiel() const { return m_neukundenZiel; }
  void SetNeukundenZiel(int value) { m_neukundenZiel = value; }
  int GetPartnerZiel() const { return m_partnerZiel; }
  void SetPartnerZiel(int value) { m_partnerZiel = value; }

  // The first day of the month, 00:00:00.
  const CDatum& GetMonat() const { return m_monat; }
  void SetMonat(const CDatum& value) { m_monat = value; }
  double GetAbgelaufen() const { return m_abgelaufen; }
  void SetAbgelaufen(double value) { m_abgelaufen = value; }

  // The turnover values of the month; 0 for an unknown value.
  double GetUmsatz(Wert wert) const;
  void SetUmsatz(Wert wert, double value);
  // The values of the count kinds kTermine, kNeukunden, kPartner; 0 (and no
  // effect) for any other kind or value.
  int GetAnzahl(int kind, Wert wert) const;
  void SetAnzahl(int kind, Wert wert, int value);
  // A value of any kind as a floating value.
  double GetWert(int kind, Wert wert) const;
  // The achieved percent of the month and of the running sums, every kind.
  double GetErreicht(int kind) const;
  void SetErreicht(int kind, double value);
  double GetErreichtSumme(int kind) const;
  void SetErreichtSumme(int kind, double value);

  const CStr& GetEvents() const { return m_events; }
  void SetEvents(const CStr& value) { m_events = value; }
  const CStr& GetMonatsBemerkungen() const { return m_monatsBemerkungen; }
  void SetMonatsBemerkungen(const CStr& value) { m_monatsBemerkungen = value; }
  const CStr& GetPlanBemerkungen() const { return m_planBemerkungen; }
  void SetPlanBemerkungen(const CStr& value) { m_planBemerkungen = value; }

 private:
  using DoubleMember = double CZielPlan::*;
  using CountMember = std::int32_t CZielPlan::*;
  static DoubleMember UmsatzMember(int wert);
  static CountMember AnzahlMember(int kind, int wert);
  static DoubleMember ErreichtMember(int kind, bool sums);
  bool GroupsHold(int field, int op, const CStr& text) const;
  int CompareGroups(const CZielPlan& other, int field) const;

  CStr m_name;
  CDateWindow m_zeitraum;
  std::int32_t m_status = kCurrent;
  std::int8_t m_alleGruppen = 1;
  CShortArray m_gruppenNummern;
  CStringArrayEx m_gruppenNamen;
  double m_umsatzZiel = 0.0;
  std::int32_t m_terminZiel = 0;
  std::int32_t m_neukundenZiel = 0;
  std::int32_t m_partnerZiel = 0;
  CDatum m_monat;
  double m_abgelaufen = 0.0;

  double m_planUmsatz = 0.0;
  double m_istUmsatz = 0.0;
  double m_diffUmsatz = 0.0;
  double m_planSummeUmsatz = 0.0;
  double m_istSummeUmsatz = 0.0;
  double m_diffSummeUmsatz = 0.0;
  double m_erreichtUmsatz = 0.0;
  double m_erreichtSummeUmsatz = 0.0;

  std::int32_t m_planTermine = 0;
  std::int32_t m_istTermine = 0;
  std::int32_t m_diffTermine = 0;
  std::int32_t m_planSummeTermine = 0;
  std::int32_t m_istSummeTermine = 0;
  std::int32_t m_diffSummeTermine = 0;
  double m_erreichtTermine = 0.0;
  double m_erreichtSummeTermine = 0.0;

  std::int32_t m_planNeukunden = 0;
  std::int32_t m_istNeukunden = 0;
  std::int32_t m_diffNeukunden = 0;
  std::int32_t m_planSummeNeukunden = 0;
  std::int32_t m_istSummeNeukunden = 0;
  std::int32_t m_diffSummeNeukunden = 0;
  double m_erreichtNeukunden = 0.0;
  double m_erreichtSummeNeukunden = 0.0;

  std::int32_t m_planPartner = 0;
  std::int32_t m_istPartner = 0;
  std::int32_t m_diffPartner = 0;
  std::int32_t m_planSummePartner = 0;
  std::int32_t m_istSummePartner = 0;
  std::int32_t m_diffSummePartner = 0;
  double m_erreichtPartner = 0.0;
  double m_erreichtSummePartner = 0.0;

  CStr m_events;
  CStr m_monatsBemerkungen;
  CStr m_planBemerkungen;
};
