#pragma once

#include <array>
#include <string_view>

#include "CDatum.h"
#include "text/CStr.h"

// The data filter: which statuses of customers, products, product groups,
// appointments and target plans the lists show, which years of data (the age
// selector) and which children. Only the five masks and the age selector are
// kept in the profile; the years of the selectors follow the current year.
class CDatFilter {
 public:
  static constexpr int kSelectorCount = 6;
  static constexpr int kAllData = 5;  // the selector "Alle Daten"

  // The defaults, with the years counted from today's year.
  CDatFilter();
  // The defaults, with the years counted from the given year.
  explicit CDatFilter(int currentYear);

  // Reads and writes "KunFilter", "ProFilter", "GrpFilter", "TerFilter",
  // "ZplFilter" and "DaltModus" in the section. A value that is missing or out
  // of its range keeps the current one.
  void Load(std::string_view section);
  void Save(std::string_view section) const;

  // The text of a selector; -1 stands for the current one.
  CStr GetText(int selector) const;
  // First and last year of a selector; -1 stands for the current one, and a
  // number outside 0..5 for "Alle Daten".
  int GetFromYear(int selector) const;
  int GetToYear(int selector) const;
  // Whether the year of the date lies in the years of the selector.
  bool IsInAgeSelector(const CDatum& date, int selector) const;

  int GetKunFilter() const { return kunFilter_; }
  int GetProFilter() const { return proFilter_; }
  int GetGrpFilter() const { return grpFilter_; }
  int GetTerFilter() const { return terFilter_; }
  int GetZplFilter() const { return zplFilter_; }
  int GetDaltModus() const { return daltModus_; }
  int GetKinderModus() const { return kinderModus_; }

  // Each setter keeps the current value when the new one is out of range and
  // says whether it took the value.
  bool SetKunFilter(int mask);
  bool SetProFilter(int mask);
  bool SetGrpFilter(int mask);
  bool SetTerFilter(int mask);
  bool SetZplFilter(int mask);
  bool SetDaltModus(int selector);
  bool SetKinderModus(int mode);

  bool operator==(const CDatFilter& other) const = default;

 private:
  int Selector(int selector) const;

  int kunFilter_ = 31;
  int proFilter_ = 1;
  int grpFilter_ = 1;
  int terFilter_ = 7;
  int zplFilter_ = 3;
  int daltModus_ = 1;
  std::array<int, kSelectorCount> fromYear_{};
  std::array<int, kSelectorCount> toYear_{};
  int kinderModus_ = 0;
};
