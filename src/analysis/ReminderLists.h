#pragma once

#include <array>
#include <variant>
#include <vector>

#include "ReminderCustomerRow.h"
#include "records/CDateWindow.h"
#include "records/CDatum.h"
#include "records/CGebListe.h"
#include "records/CKaufListe.h"
#include "records/CKinder.h"
#include "text/CStr.h"
#include "records/CTermin.h"
#include "records/CUrlaub.h"

class CDatabaseData;

// The ten reminder kinds: the customers with a dated event in a window of
// days around today (birthdays of customers, partners and children, vacation
// departures, anniversaries as a customer, wedding days, products to be used
// up, contact dates, planned appointments not yet fixed, customers without
// appointments).
inline constexpr int kReminderKindCount = 10;
inline constexpr int kReminderMaxDays = 999;
// The fourteen customer statuses.
inline constexpr int kReminderAllStatuses = 0x3FFF;

// The tab titles, and the headings of a window of one day (today) and of
// several days (from, to), by kind.
const std::array<CStr, kReminderKindCount>& ReminderKinds();
const std::array<CStr, kReminderKindCount>& ReminderDayHeadings();
const std::array<CStr, kReminderKindCount>& ReminderPeriodHeadings();

// The days from `before` days ahead of today at 00:00:00 to `after` days
// after it at 23:59:59.
CDateWindow ReminderDayWindow(const CDatum& today, int before, int after);
// The heading of a kind's list: the day heading with today when both day
// counts are 0, else the period heading with its first and last day, dates
// as "dd.mm.yyyy".
CStr ReminderHeading(int kind, const CDatum& today, int before, int after);

// The rows of one kind; the row type depends on the kind.
using ReminderRows = std::variant<std::vector<CGebListe>, std::vector<CKinder>,
                                  std::vector<CUrlaub>, std::vector<ReminderCustomerRow>,
                                  std::vector<CKaufListe>, std::vector<CTermin>>;

// The rows of the kind for the customers with a status in the mask whose
// event lies in the day window around today, in the order of their source.
// The yearly kinds (birthdays, anniversaries, wedding days) test the event's
// anniversaries in every year the window touches. An empty vector of the
// kind's row type for a mask of 0; an empty birthday vector for a kind
// outside 0..9.
ReminderRows SelectReminderRows(const CDatabaseData& set, int kind, int before, int after,
                                int statusMask, const CDatum& today);
// An empty vector of the kind's row type.
ReminderRows EmptyReminderRows(int kind);
int ReminderRowCount(const ReminderRows& rows);

// The stored settings of the reminder window (profile section "MeldDlg"):
// the current kind, each kind's day window and status mask, and the window's
// position. A value out of range reads as its default.
struct ReminderSettings {
  static constexpr int kDefaultPosition = 22;

  int kind = 0;
  std::array<int, kReminderKindCount> daysBefore{};
  std::array<int, kReminderKindCount> daysAfter{};
  std::array<int, kReminderKindCount> statusMask{};
  int x = kDefaultPosition;
  int y = kDefaultPosition;

  // The defaults of every kind.
  ReminderSettings();
  static ReminderSettings Load();
  // Writes the kind, the day windows and the masks.
  void Save() const;
  // Writes the window's position.
  void SavePosition() const;
};
