#pragma once

#include <vector>

#include "analysis/CAnalyseTag.h"
#include "records/CDateWindow.h"
#include "records/CDatum.h"
#include "text/CStr.h"

class CDatabaseSet;
class CKunde;
class CUrlaub;

// The day entries of the analysis chart, one per day of the chart period:
// entry i is the period's first day + i.
class CAnalyseTagArray {
 public:
  // Event bits of a day.
  enum : int {
    kToday = 0x2,
    kBirthday = 0x4,
    kPartnerBirthday = 0x8,
    kWedding = 0x10,
    kLastContact = 0x20,
    kNextContact = 0x40,
    kAnniversary = 0x80,
    kTA = 0x100,
    kGV = 0x200,
    kGP = 0x400,
    kChildBirthday = 0x800,
    kVacationStart = 0x1000,
    kVacationDay = 0x2000,
    kDone = 0x4000,
    kFixed = 0x8000,
    kPlanned = 0x10000,
    kExpired = 0x20000,
  };

  // Sizes the array to the period and adds the customer's events; today is
  // the clock's (date part used).
  void BuildEvents(const CDatabaseSet& set, const CKunde& kunde, const CDateWindow& period,
                   const CDatum& today);
  void AddEvent(const CDatum& date, const CDateWindow& period, int bit, const CStr& text);
  void AddYearlyEvent(const CDatum& date, const CDateWindow& period, int bit, const CStr& text);

  int GetSize() const { return static_cast<int>(tags_.size()); }
  const CAnalyseTag& operator[](int index) const { return tags_[index]; }
  void Clear() { tags_.clear(); }

 private:
  void AddKundeEvents(const CKunde& kunde, const CDateWindow& period);
  void AddVacation(const CUrlaub& urlaub, const CDateWindow& period);
  void AddAt(int index, int bit, const CStr& text);

  std::vector<CAnalyseTag> tags_;
};
