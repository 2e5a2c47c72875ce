#pragma once

#include <cstdint>

#include "CDateWindow.h"
#include "CDatum.h"
#include "CShortArray.h"
#include "text/CStr.h"
#include "text/CStringArrayEx.h"
#include "FieldKind.h"
#include "text/SortCode.h"

// Display text, order and condition test of one field value by its kind.
// Status flags take the table of their names; every other kind ignores it.
struct FieldNames {
  const CStr* names = nullptr;
  int count = 0;
};

// The index i in 0..n-1 with value == 1 << i, else -1.
int FlagToIndex(int value, int n);
// Name i of the table for the flag value, else an empty text.
CStr GetFlagText(int value, int n, const CStr* names);
// The text when the value is exactly the marker, else the value formatted.
CStr FormatDoubleOr(double value, const char* format, double marker, const CStr& text);
// True for a text that begins with "J", "j" or "1".
bool IsYesText(const CStr& text);

CStr KindText(FieldKind kind, const FieldNames& names, std::int32_t value);
CStr KindText(FieldKind kind, const FieldNames& names, std::int16_t value);
CStr KindText(FieldKind kind, const FieldNames& names, std::int8_t value);
CStr KindText(FieldKind kind, const FieldNames& names, double value);
CStr KindText(FieldKind kind, const FieldNames& names, float value);
CStr KindText(FieldKind kind, const FieldNames& names, const CStr& value);
CStr KindText(FieldKind kind, const FieldNames& names, const CDatum& value);
CStr KindText(FieldKind kind, const FieldNames& names, const CDateWindow& value);
CStr KindText(FieldKind kind, const FieldNames& names, const CShortArray& value);
CStr KindText(FieldKind kind, const FieldNames& names, const CStringArrayEx& value);

int KindCompare(FieldKind kind, std::int32_t a, std::int32_t b);
int KindCompare(FieldKind kind, std::int16_t a, std::int16_t b);
int KindCompare(FieldKind kind, std::int8_t a, std::int8_t b);
int KindCompare(FieldKind kind, double a, double b);
int KindCompare(FieldKind kind, float a, float b);
int KindCompare(FieldKind kind, const CStr& a, const CStr& b);
int KindCompare(FieldKind kind, const CDatum& a, const CDatum& b);
int KindCompare(FieldKind kind, const CDateWindow& a, const CDateWindow& b);
int KindCompare(FieldKind kind, const CShortArray& a, const CShortArray& b);
int KindCompare(FieldKind kind, const CStringArrayEx& a, const CStringArrayEx& b);

// The sort codes of the values that have one; the codes keep the order of
// KindCompare. Numbers and dates are exact; a text keeps its first seven
// case-folded bytes and its length, and is exact up to seven bytes.
SortCode KindSortCode(FieldKind kind, std::int32_t value);
SortCode KindSortCode(FieldKind kind, std::int16_t value);
SortCode KindSortCode(FieldKind kind, std::int8_t value);
SortCode KindSortCode(FieldKind kind, const CStr& value);
SortCode KindSortCode(FieldKind kind, const CDatum& value);

bool KindMatch(FieldKind kind, const FieldNames& names, std::int32_t value, int op, const CStr& text);
bool KindMatch(FieldKind kind, const FieldNames& names, std::int16_t value, int op, const CStr& text);
bool KindMatch(FieldKind kind, const FieldNames& names, std::int8_t value, int op, const CStr& text);
bool KindMatch(FieldKind kind, const FieldNames& names, double value, int op, const CStr& text);
bool KindMatch(FieldKind kind, const FieldNames& names, float value, int op, const CStr& text);
bool KindMatch(FieldKind kind, const FieldNames& names, const CStr& value, int op, const CStr& text);
bool KindMatch(FieldKind kind, const FieldNames& names, const CDatum& value, int op, const CStr& text);
bool KindMatch(FieldKind kind, const FieldNames& names, const CDateWindow& value, int op,
               const CStr& text);
bool KindMatch(FieldKind kind, const FieldNames& names, const CShortArray& value, int op,
               const CStr& text);
bool KindMatch(FieldKind kind, const FieldNames& names, const CStringArrayEx& value, int op,
               const CStr& text);
