#include "CDatum.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "text/Comparison.h"
#include "ClockFault.h"
#include "GlobalConstants.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace {

constexpr long long kSecondsPerDay = 86400;

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar.
constexpr long long DaysFromCivil(int year, int month, int day) {
  const long long y = year - (month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  int year, month, day;
};

constexpr CivilDate CivilFromDays(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// The month counted on from year 0 (year * 12 + month - 1) of a day counted
// from 1 January 1970, for the days of the calendar's span: what
// CivilFromDays gives, by Neri and Schneider's algorithm in 32 bits (the days
// shifted by 82 cycles of 400 years so that all are positive).
constexpr int MonthNumberFromDays(long long days) {
  constexpr std::uint32_t kCycles = 82;
  const auto n = static_cast<std::uint32_t>(days + 719468 + 146097LL * kCycles);
  const std::uint32_t n1 = 4 * n + 3;
  const std::uint32_t century = n1 / 146097;
  const std::uint32_t n2 = n1 % 146097 / 4 * 4 + 3;
  const std::uint64_t p2 = std::uint64_t{2939745} * n2;
  const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);
  const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // from 1 March
  // January and February as months 13 and 14 of the year before: the same
  // month number.
  const std::uint32_t month = (2141 * dayOfYear + 197913) >> 16;  // 3 .. 14
  const int year =
      static_cast<int>(100 * century + yearOfCentury) - 400 * static_cast<int>(kCycles);
  return year * 12 + static_cast<int>(month) - 1;
}

constexpr long long kEpochDay = DaysFromCivil(1899, 12, 30);
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
// Seconds since the epoch of the first and the last second the calendar handles.
constexpr long long kFirstSecond = (DaysFromCivil(kFirstYear, 1, 1) - kEpochDay) * kSecondsPerDay;
constexpr long long kLastSecond =
    (DaysFromCivil(kLastYear, 12, 31) - kEpochDay) * kSecondsPerDay + kSecondsPerDay - 1;

// Seconds since the epoch of the first second of a year.
constexpr long long FirstSecondOfYear(int year) {
  return (DaysFromCivil(year, 1, 1) - kEpochDay) * kSecondsPerDay;
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(DaysFromCivil(2000, 3, 1) - kEpochDay == 36586);
static_assert(CivilFromDays(DaysFromCivil(1600, 2, 29)).day == 29);
static_assert(MonthNumberFromDays(DaysFromCivil(100, 1, 1)) == 100 * 12);
static_assert(MonthNumberFromDays(DaysFromCivil(1600, 2, 29)) == 1600 * 12 + 1);
static_assert(MonthNumberFromDays(DaysFromCivil(1899, 12, 31)) == 1899 * 12 + 11);
static_assert(MonthNumberFromDays(DaysFromCivil(9999, 12, 31)) == 9999 * 12 + 11);

long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool IsLeapYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

// A value from 0 on rounded to the nearest whole number, halves up: what
// llround gives there, without the call.
long long RoundHalfUp(double value) {
  const auto whole = static_cast<long long>(value);
  return value - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

// Seconds since the epoch of a stored value, rounded to the nearest second;
// false when the value lies outside the calendar's span.
bool ValueToSeconds(double value, long long& seconds) {
  // A coarse bound first, so that the conversion below cannot overflow.
  if (!std::isfinite(value) || value < -700000.0 || value > 3000000.0) return false;
  const double whole = std::trunc(value);
  const double fraction = std::fabs(value - whole);
  seconds = static_cast<long long>(whole) * kSecondsPerDay +
            RoundHalfUp(fraction * static_cast<double>(kSecondsPerDay));
  return seconds >= kFirstSecond && seconds <= kLastSecond;
}

bool PartsInRange(int year, int month, int day, int hour, int minute, int second) {
  return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
         minute <= 59 && second >= 0 && second <= 59;
}

const std::array<CStr, 7>& WeekdayNames() {  // index 0 = Sunday
  static const std::array<CStr, 7> names{"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                         "Donnerstag", "Freitag", "Samstag"};
  return names;
}

const std::array<CStr, 7>& WeekdayAbbrevs() {
  static const std::array<CStr, 7> names{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  return names;
}

const std::array<CStr, 12>& MonthAbbrevs() {
  static const std::array<CStr, 12> names{"Jän", "Feb", "Mär", "Apr", "Mai", "Jun",
                                          "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  return names;
}

void AppendNumber(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  out += digits;
}

// The week of the year with weeks starting on Monday: the days before the
// year's first Monday are week 0. yearDay counts from 1, weekday from Sunday 0.
int MondayWeekOfYear(int yearDay, int weekday) {
  const int daysSinceMonday = (weekday + 6) % 7;
  return (yearDay - 1 + 7 - daysSinceMonday) / 7;
}

// Reads a condition text: "d.m.yyyy" or "d.m.yy", optionally followed by
// blanks and "h:mm" or "h:mm:ss", with blanks allowed around it.
class ConditionParser {
 public:
  explicit ConditionParser(std::string_view text) : text_(text) {}

  CDatum Parse() {
    int day = 0, month = 0, year = 0, yearDigits = 0, hour = 0, minute = 0, second = 0;
    SkipBlanks();
    if (!Number(1, 2, day) || !Take('.') || !Number(1, 2, month) || !Take('.') ||
        !Number(2, 4, year, &yearDigits) || yearDigits == 3) {
      return CDatum();
    }
    if (yearDigits == 2) year += year < 30 ? 2000 : 1900;
    const bool blank = SkipBlanks();
    if (!AtEnd()) {
      if (!blank || !Number(1, 2, hour) || !Take(':') || !Number(2, 2, minute)) return CDatum();
      if (Take(':') && !Number(2, 2, second)) return CDatum();
      SkipBlanks();
      if (!AtEnd()) return CDatum();
    }
    const CDatum date = CDatum::CDatum_FromParts(year, month, day, hour, minute, second);
    return date.IsValid() ? date : CDatum();
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }

  bool SkipBlanks() {
    const std::size_t start = pos_;
    while (!AtEnd() && text_[pos_] == ' ') ++pos_;
    return pos_ > start;
  }

  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  bool Number(int minDigits, int maxDigits, int& value, int* digitCount = nullptr) {
    int digits = 0;
    value = 0;
    while (!AtEnd() && digits < maxDigits && text_[pos_] >= '0' && text_[pos_] <= '9') {
      value = value * 10 + (text_[pos_++] - '0');
      ++digits;
    }
    if (digitCount) *digitCount = digits;
    // A digit right after the longest allowed number makes the text unreadable.
    const bool moreDigits = !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9';
    return digits >= minDigits && !moreDigits;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Whether the user chose to go on with the first of 2001 as today when the
// clock could not be used.
std::atomic<bool> gClockAccepted{false};
std::atomic<clock_fault::Handler> gClockFaultHandler{nullptr};

}  // namespace

// ---------------------------------------------------------------------------
// Construction

CDatum::CDatum(int year, int month, int day, int hour, int minute, int second) {
  if (!PartsInRange(year, month, day, hour, minute, second)) {
    *this = Invalid();
    return;
  }
  const long long days = DaysFromCivil(year, month, day) - kEpochDay;
  *this = FromSeconds(days * kSecondsPerDay + hour * 3600LL + minute * 60LL + second);
}

CDatum CDatum::CDatum_FromParts(int year, int month, int day, int hour, int minute, int second) {
  return CDatum(year, month, day, hour, minute, second);
}

CDatum CDatum::CDatum_FromOleDate(const CDatum& source) {
  Parts p;
  if (!source.GetParts(p)) return Invalid();
  return CDatum(p.year, p.month, p.day, p.hour, p.minute, p.second);
}

CDatum CDatum::Invalid() {
  CDatum date;
  date.SetRaw(kInvalid, 0.0);
  return date;
}

CDatum CDatum::AddDays(int days) const {
  long long seconds = 0;
  if (!GetSeconds(seconds)) return Invalid();
  return FromSeconds(seconds + static_cast<long long>(days) * kSecondsPerDay);
}

CDatum CDatum::FromSeconds(long long seconds) {
  const long long day = FloorDiv(seconds, kSecondsPerDay);
  const double timeOfDay =
      static_cast<double>(seconds - day * kSecondsPerDay) / static_cast<double>(kSecondsPerDay);
  const double whole = static_cast<double>(day);
  CDatum date;
  date.SetRaw(kValid, day >= 0 ? whole + timeOfDay : whole - timeOfDay);
  return date;
}

void CDatum::SetRaw(int status, double value) {
  status_ = status;
  value_ = value;
}

CDatum CDatum::GetToday(bool dateOnly) {
  const LocalTime now = Platform::GetClock().Now();
  CDatum today(now.year, now.month, now.day, now.hour, now.minute, now.second);
  if (!today.IsValidInRange(false)) {
    const clock_fault::Handler handler = gClockFaultHandler.load();
    if (!gClockAccepted.load() && handler != nullptr) handler();
    if (!gClockAccepted.load()) return Invalid();
    today = CDatum(2001, 1, 1);
  }
  return dateOnly ? today.GetDatePart() : today;
}

void clock_fault::SetHandler(Handler handler) { gClockFaultHandler.store(handler); }

void CDatum::AcceptClockFallback() { gClockAccepted.store(true); }

void CDatum::ResetClockCheck() { gClockAccepted.store(false); }

// ---------------------------------------------------------------------------
// Status and parts

bool CDatum::GetSeconds(long long& seconds) const {
  return status_ == kValid && ValueToSeconds(value_, seconds);
}

bool CDatum::IsValidNearEdges() const {
  static_assert(kSurelyValidFirst * kSecondsPerDay == kFirstSecond + kSecondsPerDay);
  static_assert(kSurelyValidLast * kSecondsPerDay == kLastSecond + 1 - 2 * kSecondsPerDay);
  long long seconds = 0;
  return GetSeconds(seconds);
}

bool CDatum::IsNull() const { return status_ == kNull; }

bool CDatum::IsValidInRange(bool acceptMissing) const {
  if (!IsValid()) return acceptMissing;
  // The bounds are valid dates that never change.
  static const double first = GlobalConstants::Get().MinDate.Chronological();
  static const double last = GlobalConstants::Get().MaxDate.Chronological();
  const double value = Chronological();
  return !(value < first) && !(value > last);
}

bool CDatum::GetParts(Parts& parts) const {
  long long seconds = 0;
  if (!GetSeconds(seconds)) return false;
  const long long day = FloorDiv(seconds, kSecondsPerDay);
  const long long secondOfDay = seconds - day * kSecondsPerDay;
  const long long unixDay = day + kEpochDay;
  const CivilDate date = CivilFromDays(unixDay);
  parts.year = date.year;
  parts.month = date.month;
  parts.day = date.day;
  parts.hour = static_cast<int>(secondOfDay / 3600);
  parts.minute = static_cast<int>(secondOfDay / 60 % 60);
  parts.second = static_cast<int>(secondOfDay % 60);
  // 1 January 1970 was a Thursday.
  parts.weekday = static_cast<int>((unixDay % 7 + 11) % 7);
  parts.yearDay = static_cast<int>(unixDay - DaysFromCivil(date.year, 1, 1)) + 1;
  return true;
}

int CDatum::Part(int Parts::*member) const {
  Parts p;
  return GetParts(p) ? p.*member : -1;
}

bool CDatum::GetYearMonthDay(int& year, int& month, int& day) const {
  long long seconds = 0;
  if (!GetSeconds(seconds)) return false;
  const CivilDate date = CivilFromDays(FloorDiv(seconds, kSecondsPerDay) + kEpochDay);
  year = date.year;
  month = date.month;
  day = date.day;
  return true;
}

int CDatum::GetMonthNumber() const {
  long long day = 0;
  if (status_ == kValid && value_ >= kSurelyValidFirst && value_ <= kSurelyValidLast) {
    // The day of the seconds ValueToSeconds gives, without them: the time of
    // day is rounded to whole seconds, and only a time rounded up to 24:00
    // moves the date to the next day (in both directions from the epoch).
    // (The conversion truncates as std::trunc does, without a library call.)
    const auto whole = static_cast<long long>(value_);
    const double fraction = std::fabs(value_ - static_cast<double>(whole));
    day = whole + (fraction * static_cast<double>(kSecondsPerDay) >= kSecondsPerDay - 0.5 ? 1 : 0);
  } else {
    long long seconds = 0;
    if (!GetSeconds(seconds)) return -1;
    day = FloorDiv(seconds, kSecondsPerDay);
  }
  return MonthNumberFromDays(day + kEpochDay);
}

int CDatum::GetYear() const {
  int year = -1, month = -1, day = -1;
  GetYearMonthDay(year, month, day);
  return year;
}

int CDatum::GetMonth() const {
  int year = -1, month = -1, day = -1;
  GetYearMonthDay(year, month, day);
  return month;
}

int CDatum::GetDay() const {
  int year = -1, month = -1, day = -1;
  GetYearMonthDay(year, month, day);
  return day;
}
int CDatum::GetHour() const { return Part(&Parts::hour); }
int CDatum::GetMinute() const { return Part(&Parts::minute); }
int CDatum::GetSecond() const { return Part(&Parts::second); }
int CDatum::GetDayOfYear() const { return Part(&Parts::yearDay); }

int CDatum::GetDayOfWeek() const {
  const int weekday = Part(&Parts::weekday);
  return weekday < 0 ? -1 : weekday + 1;
}


// ---------------------------------------------------------------------------
// Formatting

CStr CDatum::Format(const char* format) const { return Format(CStr(format)); }

CStr CDatum::Format(const CStr& format) const {
  Parts p;
  if (!GetParts(p)) return CStr();
  const std::string& codes = format.Bytes();
  std::string out;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] != '%' || i + 1 == codes.size()) {
      out += codes[i];
      continue;
    }
    const char code = codes[++i];
    switch (code) {
      case 'd': AppendNumber(out, p.day, 2); break;
      case 'm': AppendNumber(out, p.month, 2); break;
      case 'Y': AppendNumber(out, p.year, 4); break;
      case 'y': AppendNumber(out, p.year % 100, 2); break;
      case 'H': AppendNumber(out, p.hour, 2); break;
      case 'M': AppendNumber(out, p.minute, 2); break;
      case 'S': AppendNumber(out, p.second, 2); break;
      case 'j': AppendNumber(out, p.yearDay, 3); break;
      case 'W': AppendNumber(out, MondayWeekOfYear(p.yearDay, p.weekday), 2); break;
      case 'A': out += WeekdayNames()[p.weekday].Bytes(); break;
      case 'a': out += WeekdayAbbrevs()[p.weekday].Bytes(); break;
      case 'B': out += GlobalConstants::Get().MonthNames[p.month - 1].Bytes(); break;
      case 'b': out += MonthAbbrevs()[p.month - 1].Bytes(); break;
      case '%': out += '%'; break;
      default:  // not a code of ours: kept as written
        out += '%';
        out += code;
        break;
    }
  }
  return CStr::FromBytes(out);
}

CStr CDatum::FormatBirthday(const char* dateFormat) const {
  if (!IsValid()) return CStr();
  return Format("%A ") + Format(dateFormat) + " (Alter " +
         CStr::CStr_FromInt(GetAge(GetToday(true)), "%d") + " / Sternzeichen " + GetZodiacSign() +
         ")";
}

CStr CDatum::GetZodiacSign() const {
  struct Sign {
    int lastDay;  // month * 100 + day
    const char* name;
  };
  static constexpr Sign kSigns[] = {
      {120, "Steinbock"}, {219, "Wassermann"}, {320, "Fische"},    {420, "Widder"},
      {520, "Stier"},     {621, "Zwillinge"},  {722, "Krebs"},     {823, "Löwe"},
      {923, "Jungfrau"},  {1023, "Waage"},     {1122, "Skorpion"}, {1221, "Schütze"},
  };
  Parts p;
  if (!GetParts(p)) return CStr();
  const int monthDay = p.month * 100 + p.day;
  for (const Sign& sign : kSigns) {
    if (monthDay <= sign.lastDay) return CStr(sign.name);
  }
  return CStr("Steinbock");
}

// ---------------------------------------------------------------------------
// Comparison and matching

int CDatum::CompareInvalidLast(const CDatum& other, bool byMonthDay) const {
  const bool mine = IsValid();
  const bool theirs = other.IsValid();
  if (!mine || !theirs) return mine == theirs ? 0 : (mine ? -1 : 1);
  if (!byMonthDay) return CompareDouble(Chronological(), other.Chronological());
  Parts a, b;
  GetParts(a);
  other.GetParts(b);
  const auto key = [](const Parts& p) {
    return std::tie(p.month, p.day, p.year, p.hour, p.minute, p.second);
  };
  return key(a) < key(b) ? -1 : (key(b) < key(a) ? 1 : 0);
}

namespace {

// A finite number in its order: the sign bit set for positive numbers, every
// bit flipped for negative ones. -0 counts as 0, as the comparison has it.
std::uint64_t FiniteDoubleCode(double value) {
  if (value == 0.0) value = 0.0;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

}  // namespace

// Not valid: the largest code. A valid date's time is finite and its year
// lies within 100..9999, so neither code below reaches it: month, day, year,
// hour, minute and second side by side take 40 bits.
SortCode CDatum::SortCodeInvalidLast(bool byMonthDay) const {
  if (!IsValid()) return {std::numeric_limits<std::uint64_t>::max(), true};
  if (!byMonthDay) return {FiniteDoubleCode(Chronological()), true};
  Parts p{};
  GetParts(p);
  std::uint64_t code = 0;
  for (const auto& [value, bits] : {std::pair{p.month, 4}, {p.day, 5}, {p.year, 14}, {p.hour, 5},
                                    {p.minute, 6}, {p.second, 6}}) {
    code = (code << bits) | (static_cast<std::uint64_t>(value) & ((std::uint64_t{1} << bits) - 1));
  }
  return {code, true};
}

CDatum CDatum::FromCondition(const CStr& condition) {
  return ConditionParser(condition.Bytes()).Parse();
}

bool CDatum::Match(int op, const CStr& condition) const {
  const CDatum reference = FromCondition(condition);
  if (IsValid() && reference.IsValid()) {
    return MatchDouble(Chronological(), op, reference.Chronological());
  }
  // A missing date counts as earlier than every valid one.
  return MatchInt(-CompareInvalidLast(reference, false), op, 0);
}

bool CDatum::IsInWindow(const CDatum& from, const CDatum& to, bool yearly) const {
  if (!IsValid()) return false;
  if (!yearly) return *this >= from && *this <= to;
  if (!from.IsValid() || !to.IsValid()) return false;
  // The anniversaries grow with the year, one in each year; so the first one
  // not before from is the one in from's year or else the one of the year
  // after, and only that one can lie within the window.
  const int firstYear = from.GetYear();
  const int lastYear = std::max(firstYear, to.GetYear());
  CDatum anniversary = GetInYear(firstYear);
  if (anniversary < from) {
    if (firstYear + 1 > lastYear) return false;
    anniversary = GetInYear(firstYear + 1);
  }
  return anniversary >= from && anniversary <= to;
}

bool operator==(const CDatum& a, const CDatum& b) {
  if (a.IsValid() && b.IsValid()) return a.Chronological() == b.Chronological();
  return a.IsNull() && b.IsNull();
}


// ---------------------------------------------------------------------------
// Calendar arithmetic

CDatum CDatum::GetInYear(int year) const {
  Parts p;
  if (!GetParts(p)) return Invalid();
  if (p.day > DaysInMonth(year, p.month)) {  // 29 February in a common year
    ++p.month;
    p.day = 1;
  }
  return CDatum(year, p.month, p.day, p.hour, p.minute, p.second);
}

CDatum CDatum::AddMonths(int months) const {
  Parts p;
  if (!GetParts(p)) return Invalid();
  int year = p.year + months / 12;
  int month = p.month + months % 12;
  if (month > 12) {
    ++year;
    month -= 12;
  } else if (month <= 0) {
    --year;
    month += 12;
  }
  const int day = std::min(p.day, DaysInMonth(year, month));
  return CDatum(year, month, day, p.hour, p.minute, p.second);
}

CDatum CDatum::FirstOfMonth() const {
  Parts p;
  if (!GetParts(p)) return Invalid();
  return CDatum(p.year, p.month, 1);
}

CDatum CDatum::LastOfMonth() const {
  Parts p;
  if (!GetParts(p)) return Invalid();
  return CDatum(p.year, p.month, DaysInMonth(p.year, p.month), 23, 59, 59);
}

CDatum CDatum::GetDatePart() const {
  // From 30 December 1899 on, a time that does not round up to the next
  // midnight keeps the whole day.
  if (status_ == kValid && value_ >= 0.0 && value_ <= kSurelyValidLast) {
    const double whole = std::trunc(value_);
    if ((value_ - whole) * static_cast<double>(kSecondsPerDay) < kSecondsPerDay - 0.5) {
      CDatum day;
      day.SetRaw(kValid, whole);
      return day;
    }
  }
  long long seconds = 0;
  if (!GetSeconds(seconds)) return *this;
  return FromSeconds(FloorDiv(seconds, kSecondsPerDay) * kSecondsPerDay);
}

void CDatum::SetTimeOfDay(int hour, int minute, int second) {
  Parts p;
  if (!GetParts(p)) return;
  *this = CDatum(p.year, p.month, p.day, hour, minute, second);
}

int CDatum::GetDaysInMonth() const { return DaysInMonth(GetYear(), GetMonth()); }

bool CDatum::IsYearInRange(int fromYear, int toYear) const {
  // Compared as seconds with the first seconds of the years, without the
  // calendar parts: lists filter every record by its year this way. Years
  // beyond the calendar's span are taken at its edges.
  long long seconds = 0;
  if (!GetSeconds(seconds)) return false;
  const int from = std::clamp(fromYear, kFirstYear, kLastYear + 1);
  const int to = std::clamp(toYear, kFirstYear - 1, kLastYear);
  return seconds >= FirstSecondOfYear(from) && seconds < FirstSecondOfYear(to + 1);
}

int CDatum::GetAge(const CDatum& reference) const {
  Parts born, then;
  if (!GetParts(born)) return -1;
  if (!reference.GetParts(then) || !(*this < reference)) return 0;
  const int age = then.year - born.year;
  const bool beforeBirthday = then.month * 256 + then.day < born.month * 256 + born.day;
  return beforeBirthday ? age - 1 : age;
}

// ---------------------------------------------------------------------------
// Free functions

int DaysInMonth(int year, int month) {
  switch (month) {
    case 2: return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
  }
}

double MonthsBetween(const CDatum& first, const CDatum& last) {
  const CDatum from = first.GetDatePart();
  const CDatum to = last.GetDatePart();
  if (!from.IsValid() || !to.IsValid() || from > to) return 0.0;
  const double firstDays = DaysInMonth(from.GetYear(), from.GetMonth());
  const double lastDays = DaysInMonth(to.GetYear(), to.GetMonth());
  return 12.0 * (to.GetYear() - from.GetYear()) + to.GetMonth() - from.GetMonth() - 1 +
         (firstDays - from.GetDay() + 1) / firstDays + to.GetDay() / lastDays;
}
