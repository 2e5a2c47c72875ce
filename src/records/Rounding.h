#pragma once

#include <cstdint>
#include <string_view>

// Rounds half away from zero to n decimals. The integer part is taken through
// a six-decimal text, so decimal amounts that binary floating point holds
// slightly too small still round up (1.005 gives 1.01). A value that is not
// finite, or whose scaled value reaches 2^53, is returned unchanged.
double Round(double x, int n);

// Price times quantity, rounded to 2 decimals.
double RoundAmount(double a, double b);

// The integer part of x read from its "%f" text, saturated to 32 bits.
std::int32_t Truncate(double x);

// The leading integer of a text by the C run-time's rule (blanks, an optional
// sign, digits), saturated to 32 bits; 0 when there are no digits.
std::int32_t TextToInt(std::string_view text);

// Converts a stored amount between currencies: Round(mul * amount / div, 2).
// The amount stays as it is when div is 0 or the result is not finite.
void ConvertAmount(double* amount, double mul, double div);

// a / b rounded to 2 decimals; 0 when b is not greater than 0.
double CalcPercent(double a, double b);

// The marker of an increase over a base of 0, shown as "++".
inline constexpr double kIncreaseMarker = 1.7e308;

// (a - b) / b * 100 rounded to 2 decimals; 0 when a equals b, the marker when b is 0.
double CalcIncrease(double a, double b);
