#include "CZielVerfolgungRow.h"

#include <cmath>

#include "PlanRun.h"
#include "database/slots/CZielPlanArray.h"
#include "records/Rounding.h"

namespace {

using Z = CZielPlan;

CZielVerfolgungRow::Kind KindFigures(const Z& cur, const Z& prev, const Z& last, int k,
                                     double share) {
  CZielVerfolgungRow::Kind f;
  f.planWert = cur.GetWert(k, Z::kPlan) * share;
  f.planSumme = prev.GetWert(k, Z::kPlanSumme) + f.planWert;
  f.fehlbetrag = Round(cur.GetWert(k, Z::kIst) - f.planWert, 2);
  f.fehlbetragSumme = Round(last.GetWert(k, Z::kIstSumme) - f.planSumme, 2);
  f.differenz = cur.GetWert(k, Z::kDiff);
  f.differenzSumme = last.GetWert(k, Z::kDiffSumme);
  f.abweichung = PercentOf(cur.GetWert(k, Z::kIst), f.planWert) - 100.0;
  f.abweichungSumme = PercentOf(last.GetWert(k, Z::kIstSumme), f.planSumme) - 100.0;
  return f;
}

}  // namespace

CZielVerfolgungRow CZielVerfolgungRow::FromPlan(const CZielPlan* months, int count, int e,
                                                const CDatum& today) {
  const Z& cur = months[e];
  const Z none;
  const Z& prev = e > 0 ? months[e - 1] : none;
  const Z& last = months[count - 1];
  CZielVerfolgungRow row;
  row.name = cur.GetName();
  row.monat = cur.GetMonat();
  row.von = cur.GetZeitraum().From;
  row.bis = cur.GetZeitraum().To;
  const int days = today.GetDaysInMonth();
  row.tageMonat = days - today.GetDay() + 1;
  row.tageZeitraum = static_cast<int>(std::trunc(row.bis.GetValue() - today.GetValue())) + 1;
  const double share = static_cast<double>(today.GetDay()) / days;
  for (int k = 0; k < Z::kKindCount; ++k) {
    row.kinds[static_cast<std::size_t>(k)] = KindFigures(cur, prev, last, k, share);
  }
  return row;
}

std::vector<CZielVerfolgungRow> CZielVerfolgungRow::BuildAll(const CZielPlanArray& plans,
                                                             const CDatum& today) {
  std::vector<CZielVerfolgungRow> rows;
  for (int d = 0; plans.IsIndex(d); d = PlanRunEnd(plans, d)) {
    const Z& first = plans.At(d);
    if (first.GetStatus() != Z::kCurrent) continue;
    const int count = PlanRunLength(plans, d);
    const int e = first.MonthsFromStart(today);
    if (e < 0 || e >= count) continue;
    rows.push_back(FromPlan(&plans.At(d), count, e, today));
  }
  return rows;
}
