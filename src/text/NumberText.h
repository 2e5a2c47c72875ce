#pragma once

#include <string>
#include <string_view>

#include "CStr.h"

// Numbers as the user sees them: formatted with a printf format holding one
// numeric conversion, the decimal point shown as a comma ("%.2f" of 12.5
// gives "12,50"). The process keeps the "C" numeric locale; only this helper
// turns the point into a comma.
CStr FormatNumber(double value, const char* format);

// Reads a number typed by the user: blanks around it, an optional sign,
// digits with one decimal comma or point. False for anything else.
bool ParseNumber(std::string_view text, double& value);

// The leading number of a condition text, by the C run-time's rule but with a
// decimal comma or point: blanks, an optional sign, digits with one decimal
// separator; anything after it is ignored. 0 when there is no number.
double TextToDouble(std::string_view text);

// The decimal text of n with "0" put in front until it is width characters
// long; a longer text is not cut (ZeroPad(7, 2) is "07", ZeroPad(123, 2) "123").
std::string ZeroPad(int n, int width);
