#include "ReminderLists.h"

#include <string>
#include <string_view>

#include "database/extraction/ListExtraction.h"
#include "database/slots/CDatabaseData.h"
#include "database/slots/CKinderArray.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/CDatFilter.h"

namespace {

constexpr const char* kSection = "MeldDlg";
// The children mode that takes every child.
constexpr int kAllChildren = 2;

// A kind's table entry: its title, headings and defaults.
struct KindDef {
  const char* title;
  const char* event;  // what the headings say happens in the window
  int before;
  int after;
  int mask;
};

constexpr std::array<KindDef, kReminderKindCount> kKinds{{
    {"Kundengeburtstage", "Kunden, die %s Geburtstag haben:", 0, 7, 0x1F},
    {"Partnergeburtstage", "Partner von Kunden, die %s Geburtstag haben:", 0, 7, 0x1F},
    {"Kindergeburtstage", "Kinder von Kunden, die %s Geburtstag haben:", 0, 7, 0x1E},
    {"Kundenurlaube", "Kunden, die %s Urlaub haben:", 21, 21, 0x1F},
    {"Beratungsjubiläen", "Kunden, die %s Jubiläum in der Beratungsstelle haben:", 0, 14, 0x1E},
    {"Hochzeitstage", "Kunden, die %s Hochzeitstag haben:", 0, 14, 0x1E},
    {"Verbrauchte Produkte", "Kunden, die %s Produkte verbrauchen sollten:", 7, 7, 0x1E},
    {"Kontakttermine", "Kunden, die %s kontaktiert werden sollten:", 7, 7, 0x3FFF},
    {"Terminfixierungen", "Kundentermine, die %s geplant aber nicht fixiert sind:", 30, 30, 0x1E},
    {"Terminplanungen", "Kunden, mit denen %s keine Termine vorgesehen sind:", 60, 90, 0x1E},
}};

// The event text with the words for the window put in for its "%s".
CStr Heading(const KindDef& def, std::string_view window) {
  std::string text = std::string(" ") + def.event;
  text.replace(text.find("%s"), 2, window);
  return CStr(text.c_str());
}

std::array<CStr, kReminderKindCount> MakeHeadings(std::string_view window) {
  std::array<CStr, kReminderKindCount> headings;
  for (std::size_t k = 0; k < headings.size(); ++k) headings[k] = Heading(kKinds[k], window);
  return headings;
}

// Puts the texts in for the "%s" of the pattern, in order.
CStr FillIn(const CStr& pattern, std::initializer_list<CStr> values) {
  std::string text = pattern.Bytes();
  std::size_t at = 0;
  for (const CStr& value : values) {
    at = text.find("%s", at);
    if (at == std::string::npos) break;
    text.replace(at, 2, value.Bytes());
    at += value.Bytes().size();
  }
  return CStr::FromBytes(text);
}

std::string Indexed(const char* stem, int index) {
  return std::string(stem) + std::to_string(index) + "]";
}

// The tests of the kinds, over one day window.
struct KindTests {
  const CDatabaseData& set;
  CDateWindow window;
  int mask;
  CDatum today;

  bool In(const CDatum& date, bool yearly) const {
    return date.IsInWindow(window.From, window.To, yearly);
  }

  std::vector<CGebListe> Birthdays(bool partner) const {
    return list_extraction::GetGebListeIf(set, mask, today, [&](const CKunde& k, bool isPartner) {
      if (isPartner != partner) return false;
      return In(partner ? k.GetPartnerGeburtsdatum() : k.GetGeburtsdatum(), true);
    });
  }
  std::vector<CKinder> Children() const {
    return list_extraction::GetKinderListeIf(set, kAllChildren, mask, [&](const CKinder& c) {
      return In(c.GetGeburtsdatum(), true);
    });
  }
  std::vector<CUrlaub> Vacations() const {
    return list_extraction::GetUrlaubListeIf(set, mask, CDatFilter::kAllData, [&](const CUrlaub& u) {
      return In(u.GetAbreise(), false);
    });
  }
  std::vector<ReminderCustomerRow> Customers(const CDatum& (CKunde::*date)() const, bool yearly) const {
    return CustomerRows([&](const CKunde& k) { return In((k.*date)(), yearly); });
  }
  std::vector<CKaufListe> Purchases() const {
    return list_extraction::GetKaufListeIf(set, mask, CDatFilter::kAllData, today,
                                           [&](const CDatum& useUp) { return In(useUp, false); });
  }
  std::vector<CTermin> PlannedAppointments() const {
    return list_extraction::GetTerminListeIf(set, CTermin::kPlanned, mask, CDatFilter::kAllData,
                                             [&](const CTermin& t) { return In(t.GetDatum(), false); });
  }
  // Customers without a done, fixed or planned appointment in the window.
  std::vector<ReminderCustomerRow> WithoutAppointments() const {
    constexpr int kCounted = CTermin::kDone | CTermin::kFixed | CTermin::kPlanned;
    return CustomerRows([&](const CKunde& k) {
      return !set.Termine.HasTerminInRange(k.GetKundenNr(), kCounted, window);
    });
  }
  // A row of what the list shows for each customer in the mask that passes
  // the test, in the customers' order: the test keeps the row and lets the
  // customer list copy no record.
  template <typename Test>
  std::vector<ReminderCustomerRow> CustomerRows(const Test& test) const {
    std::vector<ReminderCustomerRow> rows;
    list_extraction::GetKundenListeIf(set, mask, [&](const CKunde& k) {
      if (test(k)) rows.emplace_back(k);
      return false;
    });
    return rows;
  }
};

}  // namespace

const std::array<CStr, kReminderKindCount>& ReminderKinds() {
  static const std::array<CStr, kReminderKindCount> titles = [] {
    std::array<CStr, kReminderKindCount> t;
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = CStr(kKinds[k].title);
    return t;
  }();
  return titles;
}

const std::array<CStr, kReminderKindCount>& ReminderDayHeadings() {
  static const std::array<CStr, kReminderKindCount> headings = MakeHeadings("am %s");
  return headings;
}

const std::array<CStr, kReminderKindCount>& ReminderPeriodHeadings() {
  static const std::array<CStr, kReminderKindCount> headings =
      MakeHeadings("zwischen dem %s und dem %s");
  return headings;
}

CDateWindow ReminderDayWindow(const CDatum& today, int before, int after) {
  CDatum from = today.AddDays(-before);
  from.SetTimeOfDay(0, 0, 0);
  CDatum to = today.AddDays(after);
  to.SetTimeOfDay(23, 59, 59);
  return CDateWindow::CDateWindow_FromTo(from, to);
}

CStr ReminderHeading(int kind, const CDatum& today, int before, int after) {
  if (kind < 0 || kind >= kReminderKindCount) return CStr();
  const auto k = static_cast<std::size_t>(kind);
  constexpr const char* kFormat = "%d.%m.%Y";
  if (before == 0 && after == 0) return FillIn(ReminderDayHeadings()[k], {today.Format(kFormat)});
  return FillIn(ReminderPeriodHeadings()[k], {today.AddDays(-before).Format(kFormat),
                                              today.AddDays(after).Format(kFormat)});
}

ReminderRows SelectReminderRows(const CDatabaseData& set, int kind, int before, int after,
                                int statusMask, const CDatum& today) {
  if (statusMask == 0) return EmptyReminderRows(kind);
  const KindTests tests{set, ReminderDayWindow(today, before, after), statusMask, today};
  switch (kind) {
    case 0: return tests.Birthdays(false);
    case 1: return tests.Birthdays(true);
    case 2: return tests.Children();
    case 3: return tests.Vacations();
    case 4: return tests.Customers(&CKunde::GetKundeSeit, true);
    case 5: return tests.Customers(&CKunde::GetHochzeitsdatum, true);
    case 6: return tests.Purchases();
    case 7: return tests.Customers(&CKunde::GetNaechsterKontakt, false);
    case 8: return tests.PlannedAppointments();
    case 9: return tests.WithoutAppointments();
    default: return EmptyReminderRows(kind);
  }
}

ReminderRows EmptyReminderRows(int kind) {
  switch (kind) {
    case 2: return std::vector<CKinder>();
    case 3: return std::vector<CUrlaub>();
    case 4:
    case 5:
    case 7:
    case 9: return std::vector<ReminderCustomerRow>();
    case 6: return std::vector<CKaufListe>();
    case 8: return std::vector<CTermin>();
    default: return std::vector<CGebListe>();
  }
}

int ReminderRowCount(const ReminderRows& rows) {
  return std::visit([](const auto& r) { return static_cast<int>(r.size()); }, rows);
}

ReminderSettings::ReminderSettings() {
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    daysBefore[k] = kKinds[k].before;
    daysAfter[k] = kKinds[k].after;
    statusMask[k] = kKinds[k].mask;
  }
}

ReminderSettings ReminderSettings::Load() {
  const Profile& profile = Platform::GetProfile();
  ReminderSettings s;
  s.kind = profile.GetIntInRange(kSection, "AktReg", 0, 0, kReminderKindCount - 1);
  for (int i = 0; i < kReminderKindCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    s.daysBefore[k] = profile.GetIntInRange(kSection, Indexed("VTimeSpan[", i), s.daysBefore[k], 0,
                                            kReminderMaxDays);
    s.daysAfter[k] = profile.GetIntInRange(kSection, Indexed("NTimeSpan[", i), s.daysAfter[k], 0,
                                           kReminderMaxDays);
    const int mask = profile.GetInt(kSection, Indexed("StatusBox[", i), s.statusMask[k]);
    if ((mask & ~kReminderAllStatuses) == 0) s.statusMask[k] = mask;
  }
  s.x = profile.GetInt(kSection, "XWndPos", kDefaultPosition);
  s.y = profile.GetInt(kSection, "YWndPos", kDefaultPosition);
  return s;
}

void ReminderSettings::Save() const {
  Profile& profile = Platform::GetProfile();
  profile.WriteInt(kSection, "AktReg", kind);
  for (int i = 0; i < kReminderKindCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    profile.WriteInt(kSection, Indexed("VTimeSpan[", i), daysBefore[k]);
    profile.WriteInt(kSection, Indexed("NTimeSpan[", i), daysAfter[k]);
    profile.WriteInt(kSection, Indexed("StatusBox[", i), statusMask[k]);
  }
}

void ReminderSettings::SavePosition() const {
  Profile& profile = Platform::GetProfile();
  profile.WriteInt(kSection, "XWndPos", x);
  profile.WriteInt(kSection, "YWndPos", y);
}
