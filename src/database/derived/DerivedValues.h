#pragma once

#include <cstdint>

#include "records/CDatum.h"

class CGruppe;
class CKunde;
class CProdukt;
class CUmsatz;
class CZielPlan;

// The small formulas of the derived data that several passes share.

// The date that places a sale in a period: the day (00:00:00) of the
// appointment it was booked at when that date is valid, else the purchase date.
CDatum GetEffectiveDate(const CUmsatz& sale);

// The reorder share: the part of the turnover not made at appointments,
// (a - b) / a * 100 rounded to 2 decimals; 0 when a is not above 0.
float CalcRemainderPercent(double a, double b);

// The plan status at the date: future before the period, expired after it,
// else current.
void UpdatePlanStatus(CZielPlan& plan, const CDatum& date);

// A 64-bit value held within 32 bits.
std::int32_t SaturatedInt(std::int64_t value);

// Difference (BZR1 - BZR2) and increase (CalcIncrease of BZR1 over BZR2) of
// every statistics block of the record.
void UpdateDifferences(CKunde& kunde);
void UpdateDifferences(CProdukt& produkt);
void UpdateDifferences(CGruppe& gruppe);
