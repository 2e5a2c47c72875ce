#pragma once

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "database/integrity/CustomerDates.h"
#include "database/integrity/KeyPresence.h"
#include "database/slots/ProduktIndex.h"
#include "records/CDatum.h"
#include "text/CStr.h"

class CDatabaseData;

// The look-ups the integrity check needs beyond the records themselves:
// customers and groups by number, products by order number, children by
// their own customer number, appointment days and the first record of each
// plan name. Built once per check from databases that do not change while it
// runs; afterwards only read (the appointment days, needed seldom, are built
// at the first need under a once flag), so any number of threads may ask at
// once.
class IntegrityLookups {
 public:
  // The look-ups are built in parts that touch different members.
  static constexpr int kPartCount = 4;
  // The part that holds the products by order number.
  static constexpr int kProduktPart = 2;
  struct Deferred {};

  // Builds every part.
  explicit IntegrityLookups(const CDatabaseData& set);
  // Builds nothing yet: BuildPart(0) .. BuildPart(kPartCount - 1) must each
  // run once before the first question, in any order, also at the same time
  // on different threads.
  IntegrityLookups(const CDatabaseData& set, Deferred);

  void BuildPart(int part);

  // Whether the databases' own searches find a record with that key.
  bool HasKunde(int kundenNr) const;
  bool HasGruppe(short gruppenNr) const;
  bool HasProdukt(const CStr& bestellNr) const;
  // Whether the customer has an appointment with a valid date on that day.
  bool HasTerminOnDay(int kundenNr, const CDatum& date) const;
  // How many children have that own customer number.
  int CountOwnNumber(int kindKundenNr) const;
  // The first plan record whose name equals that of the plan record, ignoring case.
  int FirstOfName(int planIndex) const { return firstOfName_[static_cast<std::size_t>(planIndex)]; }

 private:
  void CollectKeys();
  void CollectOwnNumbers();
  void CollectTermine();
  // The days of the dated appointments, the first time a date is asked for
  // that no appointment has as stored.
  const std::vector<std::pair<int, int>>& TerminDays() const;
  // Whether one of the appointments the customer's search finds lies on that day.
  bool HasTerminOnDayInRun(int kundenNr, const CDatum& date) const;
  void CollectPlanNames();

  const CDatabaseData& set_;
  std::optional<KeyPresence> kunden_;            // none: ask the customers' search
  std::optional<KeyPresence> gruppen_;           // none: ask the groups' search
  std::optional<ProduktIndex> produkte_;
  std::vector<int> ownNumbers_;                  // the children's own numbers, sorted
  std::optional<CustomerDates> termine_;         // the appointments' dates; none: by day only
  mutable std::once_flag terminDaysOnce_;
  mutable std::vector<std::pair<int, int>> terminDays_;  // (customer, day) of them, sorted
  std::vector<int> firstOfName_;                 // per plan record: the first record of its name
};
