#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "CRecordSlot.h"
#include "KundeCursor.h"
#include "ProduktIndex.h"
#include "records/CDatum.h"
#include "records/CStr.h"

class CDatabaseSet;

// The integrity check of the eight databases: capacities, records that fail
// their own validity test, keys given twice, references to records that do
// not exist, two appointments of one customer on one day and target plans
// whose months do not line up. Each finding is shown at once in a box; OK
// goes on with the next test, any other answer stops the check. It only
// reports and never changes a record.
//
// The look-ups it needs beyond the slots' binary searches (children by their
// own customer number, appointment days, the first record of each plan name)
// are built once per run, so the check stays O(n log n).
class IntegrityCheck {
 public:
  explicit IntegrityCheck(const CDatabaseSet& set);

  // Examines the databases in slot order; true when nothing was found.
  bool Run();

 private:
  // A per-record test of one database; false when the user stopped the check.
  using RecordTest = bool (IntegrityCheck::*)(int index);

  void BuildLookups();

  // The capacity finding, then for each record the validity test followed by
  // the database's own tests; false when the user stopped the check.
  template <typename T>
  bool CheckDatabase(const CRecordSlot<T>& slot, RecordTest test);

  bool TestKunde(int i);
  bool TestProdukt(int i);
  bool TestUmsatz(int i);
  bool TestGruppe(int i);
  bool TestKinder(int i);
  bool TestTermin(int i);
  bool TestUrlaub(int i);
  bool TestZielPlan(int i);

  bool HasKunde(int kundenNr) const;
  bool HasGruppe(short gruppenNr) const;
  bool HasTerminOnDay(int kundenNr, const CDatum& date) const;
  int CountOwnNumber(int kindKundenNr) const;

  // Shows the finding built by makeText when fault holds; false when the
  // user stopped the check. The text is only built for a finding.
  template <typename MakeText>
  bool Report(bool fault, MakeText makeText);
  // The link finding of record i when no customer has its customer number.
  template <typename T>
  bool CustomerLink(int i, const T& record);
  // The link finding of record i for each number of the list that no
  // product group has.
  template <typename List>
  bool GroupLinks(int i, const List& numbers, int labelField);

  CStr CapacityText() const;
  CStr InvalidText(int i) const;
  CStr DuplicateText(const CStr& value, const CStr& label) const;
  CStr LinkText(int i, const CStr& label, const CStr& value, int targetType) const;
  CStr SameDayText(const CStr& kundenNr, const CDatum& date) const;
  CStr MonthPlanText(int i) const;
  const CStr& Label(int field) const;

  const CDatabaseSet& set_;
  int type_ = 0;  // the record type of the database under test
  bool passed_ = true;

  std::vector<int> ownNumbers_;                  // the children's own numbers, sorted
  std::vector<std::pair<int, int>> terminDays_;  // (customer, day) of dated appointments, sorted
  std::vector<int> firstOfName_;                 // per plan record: the first record of its name
  std::optional<ProduktIndex> produkte_;         // the products by order number
  mutable std::optional<KundeCursor> kunden_;    // most records lie by customer
};
