#include "lists/CommandCounts.h"

#include <gtest/gtest.h>

#include <functional>

#include "ListDocumentFixture.h"
#include "database/slots/DatabaseFlags.h"

namespace {

using CommandCountsTest = ListDocumentFixture;

// The counts follow the data and the data filter, and nothing else: a switch
// to another list and back counts nothing again. A customer is added without
// a notice first, so that only a count taken again shows it.
TEST_F(CommandCountsTest, AreTakenAgainAfterAChangeOfDataOrFilterOnly) {
  const struct {
    const char* what;
    std::function<void(CListDocument&)> step;
    int customers;
  } cases[] = {
      {"a switch to another list and back",
       [](CListDocument& d) {
         d.ShowList(kKaufListe, CListDocument::kModeAll, false);
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       4},
      {"a notice of changed customers", [](CListDocument& d) { d.Databases.NotifyChanged(kDbKunden); }, 5},
      {"a notice of changed products", [](CListDocument& d) { d.Databases.NotifyChanged(kDbProdukte); }, 4},
      {"another data filter", [](CListDocument& d) { d.Databases.DatFilter.SetKunFilter(15); }, 5},
      {"the same data filter set again", [](CListDocument& d) { d.Databases.DatFilter.SetKunFilter(31); }, 4},
  };
  for (const auto& c : cases) {
    doc = MakeDocument();
    ASSERT_EQ(doc->Counts.ListCount(doc->Databases, kKunde), 4) << c.what;
    doc->Databases.Kunden.Insert(test_records::Kunde(list_sample::kAnnaBerger, {.nr = 10010}));
    c.step(*doc);
    EXPECT_EQ(doc->Counts.ListCount(doc->Databases, kKunde), c.customers) << c.what;
  }
}

}  // namespace
