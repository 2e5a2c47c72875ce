#include "cards/UrlaubRules.h"

#include <gtest/gtest.h>

#include "RecordBuilders.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/CUrlaubArray.h"
#include "platform/TestPlatform.h"

namespace {

using test_records::Urlaub;

const test_records::UrlaubFields kFebruary2To4{.abreise = CDatum(2026, 2, 2),
                                               .rueckkunft = CDatum(2026, 2, 4, 23, 59, 59)};

}  // namespace

// The destination edit completes from the destinations of every customer's
// vacations, added to what the candidates held; an empty destination
// offers nothing, and the destination stored most often wins.
TEST(UrlaubRules, TheDestinationsComeFromEveryStoredVacation) {
  CUrlaubArray urlaube;
  for (const auto& [kundenNr, destination] :
       {std::pair{7, "Rom"}, std::pair{8, "Rhodos"}, std::pair{9, "Rhodos"}, std::pair{7, ""}}) {
    urlaube.Insert(Urlaub(kFebruary2To4, {.kundenNr = kundenNr, .reiseziel = destination}));
  }
  CCompletionCandidates candidates;
  candidates.Add(CStr("Salzburg"));
  urlaub_rules::AddDestinations(candidates, urlaube);
  const struct {
    const char* typed;
    const char* completion;
  } cases[] = {{"Ro", "Rom"}, {"R", "Rhodos"}, {"S", "Salzburg"}, {"W", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(candidates.FindCompletion(CStr(c.typed)), CStr(c.completion)) << c.typed;
  }
  CCompletionCandidates none;
  urlaub_rules::AddDestinations(none, CUrlaubArray());
  EXPECT_TRUE(none.IsEmpty());
}

// A vacation with both dates shows its stored span, however long; one
// lacking either date starts on today alone.
TEST(UrlaubRules, TheCalendarShowsTheStoredSpanElseToday) {
  const CDatum today(2026, 1, 15, 9, 30, 0);
  const CDatum from(2025, 6, 1);
  const CDatum to(2025, 12, 17);  // 200 days, more than the user may select
  const struct {
    const char* what;
    CUrlaub urlaub;
    CDatum first;
    CDatum last;
  } cases[] = {
      {"stored", Urlaub({.kundenNr = 7, .abreise = from, .rueckkunft = to}), from, to},
      {"new", CUrlaub(), today, today},
      {"no return", Urlaub({.kundenNr = 7, .abreise = from, .rueckkunft = CDatum()}), today, today},
      {"no departure", Urlaub({.kundenNr = 7, .abreise = CDatum(), .rueckkunft = to}), today,
       today},
  };
  for (const auto& c : cases) {
    const urlaub_rules::DaySpan shown = urlaub_rules::ShownSpan(c.urlaub, today);
    EXPECT_EQ(shown.first, c.first) << c.what;
    EXPECT_EQ(shown.last, c.last) << c.what;
  }
}

// OK keeps a stored span until the user selects anew; a selection, or any
// span of a vacation without a stored one, departs at the first day's
// midnight and returns at the last day's end, whatever the times given.
TEST(UrlaubRules, OkTakesTheSelectedDaysUnlessAStoredSpanWasLeftAlone) {
  const CDatum from(2025, 6, 1);
  const CDatum to(2025, 12, 17, 0, 0, 0);
  const urlaub_rules::DaySpan selected{CDatum(2026, 1, 3, 14, 5, 6), CDatum(2026, 1, 5, 8, 0, 0)};
  const CDatum departure(2026, 1, 3, 0, 0, 0);
  const CDatum back(2026, 1, 5, 23, 59, 59);
  const struct {
    const char* what;
    CUrlaub urlaub;
    bool selectedAnew;
    CDatum departure;
    CDatum back;
  } cases[] = {
      {"stored, left alone", Urlaub({.kundenNr = 7, .abreise = from, .rueckkunft = to}), false,
       from, to},
      {"stored, selected anew", Urlaub({.kundenNr = 7, .abreise = from, .rueckkunft = to}), true,
       departure, back},
      {"new, the first selection", CUrlaub(), false, departure, back},
      {"half stored, left alone", Urlaub({.kundenNr = 7, .abreise = from, .rueckkunft = CDatum()}),
       false, departure, back},
  };
  for (const auto& c : cases) {
    CUrlaub urlaub = c.urlaub;
    urlaub_rules::TakeSpan(urlaub, c.selectedAnew, selected);
    EXPECT_EQ(urlaub.GetAbreise(), c.departure) << c.what;
    EXPECT_EQ(urlaub.GetRueckkunft(), c.back) << c.what;
    EXPECT_EQ(urlaub.GetKundenNr(), c.urlaub.GetKundenNr()) << c.what;
  }
}

// A new vacation is inserted, an edited one replaces the stored one; each
// save writes the vacations' file at once.
TEST(UrlaubRules, TheSaveInsertsANewVacationAndReplacesAnEditedOne) {
  TestPlatform platform;
  TempFolder folder("urlaub");
  CDatabaseSet db;
  db.SetProgramDir(folder.Str());
  db.Kunden.Insert(test_records::Kunde(10007));
  EXPECT_NE(urlaub_rules::SaveUrlaub(
                db, nullptr, Urlaub(kFebruary2To4, {.kundenNr = 10007, .reiseziel = "Rom"})),
            0);
  ASSERT_EQ(db.Urlaube.GetCount(), 1);
  EXPECT_TRUE(folder.Has("pelkurl.dat"));

  const CUrlaub stored = db.Urlaube.At(0);
  CUrlaub edited = stored;
  edited.SetReiseziel(CStr("Wien"));
  EXPECT_NE(urlaub_rules::SaveUrlaub(db, &stored, edited), 0);
  ASSERT_EQ(db.Urlaube.GetCount(), 1);
  EXPECT_EQ(db.Urlaube.At(0).GetReiseziel().ToUtf8(), "Wien");
}
