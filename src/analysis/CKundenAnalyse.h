#pragma once

#include <vector>

#include "analysis/CAnalyseTagArray.h"
#include "analysis/CKundenAnalyseRow.h"
#include "records/CDateWindow.h"
#include "records/CDatum.h"
#include "records/CKunde.h"

class CDatabaseSet;

// What the customer analysis shows of one customer, without any window: the
// product rows with their sales, the chart period and the day entries.
class CKundenAnalyse {
 public:
  // The view groups of the menu's toggles and the default view mask.
  enum : int {
    kViewAppointments = 0x3C000,
    kViewBirthdays = 0x80C,
    kViewVacations = 0x3000,
    kViewWedding = 0x10,
    kViewAnniversary = 0x80,
    kViewContacts = 0x60,
    kViewPromotions = 0x700,
    kDefaultViewMask = 0x3FFFC,
  };

  // Builds rows, sales, period and day entries for the customer. gruppenMask
  // is the data filter's group status; now is the clock's date-time;
  // screenWidth the width in logical pixels of the window's screen.
  void Load(const CDatabaseSet& set, const CKunde& kunde, int gruppenMask, const CDatum& now,
            int screenWidth);

  const CKunde& GetKunde() const { return kunde_; }
  const std::vector<CKundenAnalyseRow>& GetRows() const { return rows_; }
  const CDateWindow& GetPeriod() const { return period_; }
  const CAnalyseTagArray& GetTags() const { return tags_; }
  bool IsLoaded() const { return loaded_; }

  // The view mask after a toggle of the group: all of its bits cleared when
  // any is set, else all set.
  static int ToggleViewGroup(int viewMask, int group);
  // Whether a toggle's menu item carries its check mark.
  static bool IsGroupShown(int viewMask, int group) { return (viewMask & group) != 0; }

 private:
  void BuildRows(const CDatabaseSet& set, int gruppenMask);
  void PlaceSales(const CDatabaseSet& set);
  void ComputePeriod(const CDatabaseSet& set, const CDatum& today, int screenWidth);

  CKunde kunde_;
  std::vector<CKundenAnalyseRow> rows_;
  CDateWindow period_;
  CAnalyseTagArray tags_;
  bool loaded_ = false;
};
