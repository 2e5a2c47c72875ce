#include "database/derived/DerivedValues.h"

#include <algorithm>
#include <limits>

#include "records/CGruppe.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CUmsatz.h"
#include "records/CZielPlan.h"
#include "records/Rounding.h"

CDatum GetEffectiveDate(const CUmsatz& sale) {
  const CDatum& termin = sale.GetTerminDatum();
  return termin.IsValid() ? termin.GetDatePart() : sale.GetKaufDatum();
}

float CalcRemainderPercent(double a, double b) {
  return a > 0 ? static_cast<float>(Round((a - b) / a * 100.0, 2)) : 0.0f;
}

void UpdatePlanStatus(CZielPlan& plan, const CDatum& date) {
  const CDateWindow& period = plan.GetZeitraum();
  if (date < period.From) {
    plan.SetStatus(CZielPlan::kFuture);
  } else if (date > period.To) {
    plan.SetStatus(CZielPlan::kExpired);
  } else {
    plan.SetStatus(CZielPlan::kCurrent);
  }
}

std::int32_t SaturatedInt(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

namespace {

double Difference(double a, double b) { return a - b; }
float Difference(float a, float b) { return a - b; }
std::int32_t Difference(std::int32_t a, std::int32_t b) {
  return SaturatedInt(std::int64_t{a} - std::int64_t{b});
}

// One block of four fields: BZR1, BZR2, difference, increase.
template <typename R, typename V>
struct Block {
  V (R::*bzr1)() const;
  V (R::*bzr2)() const;
  void (R::*setDiff)(V);
  void (R::*setSteig)(double);
};

template <typename R, typename V>
void Update(R& record, const Block<R, V>& block) {
  const V a = (record.*block.bzr1)();
  const V b = (record.*block.bzr2)();
  (record.*block.setDiff)(Difference(a, b));
  (record.*block.setSteig)(CalcIncrease(a, b));
}

// The blocks products and groups share, by their common member names.
template <typename R>
void UpdateArtikelBlocks(R& r) {
  Update<R, double>(r, {&R::GetEinheitenBzr1, &R::GetEinheitenBzr2, &R::SetEinheitenDiff,
                        &R::SetEinheitenSteig});
  Update<R, double>(r, {&R::GetUmsatzBzr1, &R::GetUmsatzBzr2, &R::SetUmsatzDiff,
                        &R::SetUmsatzSteig});
  Update<R, double>(r, {&R::GetTerminUmsatzBzr1, &R::GetTerminUmsatzBzr2,
                        &R::SetTerminUmsatzDiff, &R::SetTerminUmsatzSteig});
  Update<R, float>(r, {&R::GetNachbestellBzr1, &R::GetNachbestellBzr2, &R::SetNachbestellDiff,
                       &R::SetNachbestellSteig});
  Update<R, int>(r, {&R::GetKundenBzr1, &R::GetKundenBzr2, &R::SetKundenDiff,
                     &R::SetKundenSteig});
}

}  // namespace

void UpdateDifferences(CKunde& k) {
  using K = CKunde;
  Update<K, double>(k, {&K::GetUmsatzBzr1, &K::GetUmsatzBzr2, &K::SetUmsatzDiff,
                        &K::SetUmsatzSteig});
  Update<K, double>(k, {&K::GetMonatsumsatzBzr1, &K::GetMonatsumsatzBzr2,
                        &K::SetMonatsumsatzDiff, &K::SetMonatsumsatzSteig});
  Update<K, std::int32_t>(k, {&K::GetTerminAnzahlBzr1, &K::GetTerminAnzahlBzr2,
                              &K::SetTerminAnzahlDiff, &K::SetTerminAnzahlSteig});
  Update<K, double>(k, {&K::GetTerminUmsatzBzr1, &K::GetTerminUmsatzBzr2,
                        &K::SetTerminUmsatzDiff, &K::SetTerminUmsatzSteig});
  Update<K, double>(k, {&K::GetMittlTerminUmsatzBzr1, &K::GetMittlTerminUmsatzBzr2,
                        &K::SetMittlTerminUmsatzDiff, &K::SetMittlTerminUmsatzSteig});
  Update<K, float>(k, {&K::GetNachbestellAnteilBzr1, &K::GetNachbestellAnteilBzr2,
                       &K::SetNachbestellAnteilDiff, &K::SetNachbestellAnteilSteig});
}

void UpdateDifferences(CProdukt& produkt) { UpdateArtikelBlocks(produkt); }

void UpdateDifferences(CGruppe& gruppe) {
  using G = CGruppe;
  UpdateArtikelBlocks(gruppe);
  Update<G, int>(gruppe, {&G::GetTerminAnzahlBzr1, &G::GetTerminAnzahlBzr2,
                          &G::SetTerminAnzahlDiff, &G::SetTerminAnzahlSteig});
}
