#include "FieldValues.h"

#include "text/Comparison.h"
#include "GlobalConstants.h"
#include "text/NumberText.h"
#include "Rounding.h"

namespace {

const CStr kMarkerText("++");

const char* IntFormat(FieldKind kind) { return kind == FieldKind::CountDifference ? "%+d" : "%d"; }

const char* DoubleFormat(FieldKind kind) {
  switch (kind) {
    case FieldKind::Difference: return "%+.2f";
    case FieldKind::Increase:
    case FieldKind::ShareDifference: return "%+.1f";
    case FieldKind::Share:
    case FieldKind::Percent:
    case FieldKind::AchievedPercent: return "%.1f";
    default: return "%.2f";
  }
}

bool ShowsMarker(FieldKind kind) {
  return kind == FieldKind::Increase || kind == FieldKind::AchievedPercent;
}

const char* DateFormat(FieldKind kind) {
  switch (kind) {
    case FieldKind::DateTime: return "%d.%m.%Y %H:%M";
    case FieldKind::Anniversary: return "%d. %b. %Y";
    default: return "%d.%m.%Y";
  }
}

}  // namespace

int FlagToIndex(int value, int n) {
  for (int i = 0; i < n && i < 31; ++i) {
    if (value == (1 << i)) return i;
  }
  return -1;
}

CStr GetFlagText(int value, int n, const CStr* names) {
  const int index = FlagToIndex(value, n);
  return index < 0 || names == nullptr ? CStr() : names[index];
}

CStr FormatDoubleOr(double value, const char* format, double marker, const CStr& text) {
  return value == marker ? text : FormatNumber(value, format);
}

bool IsYesText(const CStr& text) {
  if (text.IsEmpty()) return false;
  const char first = text[0];
  return first == 'J' || first == 'j' || first == '1';
}

// ---- display texts

CStr KindText(FieldKind kind, const FieldNames& names, std::int32_t value) {
  switch (kind) {
    case FieldKind::OptionalNumber: return value == 0 ? CStr() : CStr::CStr_FromInt(value, "%d");
    case FieldKind::StatusFlag: return GetFlagText(value, names.count, names.names);
    default: return CStr::CStr_FromInt(value, IntFormat(kind));
  }
}

CStr KindText(FieldKind kind, const FieldNames& names, std::int16_t value) {
  return KindText(kind, names, static_cast<std::int32_t>(value));
}

CStr KindText(FieldKind kind, const FieldNames&, std::int8_t value) {
  if (kind == FieldKind::YesNo) return value == 0 ? CStr("Nein") : CStr("Ja");
  const auto& salutations = GlobalConstants::Get().SalutationNames;
  return value >= 0 && value < static_cast<int>(salutations.size()) ? salutations[value] : CStr();
}

CStr KindText(FieldKind kind, const FieldNames&, double value) {
  if (ShowsMarker(kind)) return FormatDoubleOr(value, DoubleFormat(kind), kIncreaseMarker, kMarkerText);
  return FormatNumber(value, DoubleFormat(kind));
}

CStr KindText(FieldKind kind, const FieldNames& names, float value) {
  return KindText(kind, names, static_cast<double>(value));
}

CStr KindText(FieldKind, const FieldNames&, const CStr& value) { return value; }

CStr KindText(FieldKind kind, const FieldNames&, const CDatum& value) {
  return value.Format(DateFormat(kind));
}

CStr KindText(FieldKind, const FieldNames&, const CDateWindow& value) {
  return value.GetText("%d.%m.%Y");
}

CStr KindText(FieldKind, const FieldNames&, const CShortArray& value) { return value.Join(); }

CStr KindText(FieldKind, const FieldNames&, const CStringArrayEx& value) { return value.Join(); }

// ---- order

int KindCompare(FieldKind, std::int32_t a, std::int32_t b) { return CompareInt(a, b); }
int KindCompare(FieldKind, std::int16_t a, std::int16_t b) { return CompareShort(a, b); }
int KindCompare(FieldKind, std::int8_t a, std::int8_t b) { return CompareChar(a, b); }
int KindCompare(FieldKind, double a, double b) { return CompareDouble(a, b); }
int KindCompare(FieldKind, float a, float b) { return CompareFloat(a, b); }
int KindCompare(FieldKind, const CStr& a, const CStr& b) { return a.CompareEmptyLast(b); }

int KindCompare(FieldKind kind, const CDatum& a, const CDatum& b) {
  return a.CompareInvalidLast(b, kind == FieldKind::Anniversary);
}

int KindCompare(FieldKind, const CDateWindow& a, const CDateWindow& b) { return a.Compare(b); }
int KindCompare(FieldKind, const CShortArray& a, const CShortArray& b) { return a.Compare(b); }
int KindCompare(FieldKind, const CStringArrayEx& a, const CStringArrayEx& b) {
  return a.Compare(b);
}

// ---- sort codes

namespace {

// Signed numbers in their order as unsigned ones.
SortCode SignedCode(std::int64_t value) {
  return {static_cast<std::uint64_t>(value) ^ (std::uint64_t{1} << 63), true};
}

}  // namespace

SortCode KindSortCode(FieldKind, std::int32_t value) { return SignedCode(value); }
SortCode KindSortCode(FieldKind, std::int16_t value) { return SignedCode(value); }
SortCode KindSortCode(FieldKind, std::int8_t value) { return SignedCode(value); }

SortCode KindSortCode(FieldKind, const CStr& value) { return value.SortCodeEmptyLast(); }

SortCode KindSortCode(FieldKind kind, const CDatum& value) {
  return value.SortCodeInvalidLast(kind == FieldKind::Anniversary);
}

// ---- condition tests

bool KindMatch(FieldKind kind, const FieldNames& names, std::int32_t value, int op,
               const CStr& text) {
  if (kind == FieldKind::StatusFlag) return KindText(kind, names, value).Match(op, text);
  return MatchInt(value, op, TextToInt(text.Bytes()));
}

bool KindMatch(FieldKind kind, const FieldNames& names, std::int16_t value, int op,
               const CStr& text) {
  return KindMatch(kind, names, static_cast<std::int32_t>(value), op, text);
}

bool KindMatch(FieldKind kind, const FieldNames& names, std::int8_t value, int op,
               const CStr& text) {
  if (kind == FieldKind::YesNo) return MatchInt(value, op, IsYesText(text) ? 1 : 0);
  return KindText(kind, names, value).Match(op, text);
}

bool KindMatch(FieldKind, const FieldNames&, double value, int op, const CStr& text) {
  return MatchDouble(value, op, TextToDouble(text.Bytes()));
}

// A 32-bit field is matched against the condition's number narrowed to 32
// bits, so that "7,7" finds a stored 7.7.
bool KindMatch(FieldKind, const FieldNames&, float value, int op, const CStr& text) {
  const auto reference = static_cast<float>(TextToDouble(text.Bytes()));
  return MatchDouble(value, op, reference);
}

bool KindMatch(FieldKind, const FieldNames&, const CStr& value, int op, const CStr& text) {
  return value.Match(op, text);
}

bool KindMatch(FieldKind, const FieldNames&, const CDatum& value, int op, const CStr& text) {
  return value.Match(op, text);
}

bool KindMatch(FieldKind, const FieldNames&, const CDateWindow& value, int op, const CStr& text) {
  return value.Match(op, text);
}

bool KindMatch(FieldKind, const FieldNames&, const CShortArray& value, int op, const CStr& text) {
  return value.MatchAny(op, text);
}

bool KindMatch(FieldKind, const FieldNames&, const CStringArrayEx& value, int op,
               const CStr& text) {
  return value.MatchAny(op, text);
}
