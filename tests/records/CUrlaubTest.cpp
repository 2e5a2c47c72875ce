#include <gtest/gtest.h>

#include "ByteWriter.h"
#include "RecordArchiveChecks.h"
#include "RecordBuilders.h"
#include "RecordBytes.h"
#include "records/CUrlaub.h"
#include "text/Comparison.h"

namespace {

using namespace record_bytes;
using test_records::Urlaub;

TEST(CUrlaub, SmallestRecordAndDerivedHeadNotStored) {
  CUrlaub urlaub;
  urlaub.SetKundenStatus(2);
  urlaub.SetVorname("Zedo");
  const std::string bytes = StoreRecord(urlaub);
  EXPECT_EQ(bytes, ByteWriter().I32(0).NullDate().NullDate().Str("").Str("").Bytes());
  EXPECT_EQ(bytes.size(), 30u);
}

TEST(CUrlaub, Validity) {
  struct Case {
    const char* what;
    CDatum from, to;
    bool valid;
  };
  const Case cases[] = {
      {"two weeks", CDatum(2009, 7, 10), CDatum(2009, 7, 24), true},
      {"back on the departure day", CDatum(2009, 7, 10), CDatum(2009, 7, 10), true},
      {"back earlier on the departure day", CDatum(2009, 7, 10, 18, 0), CDatum(2009, 7, 10, 8, 0),
       true},
      {"back the day before", CDatum(2009, 7, 10), CDatum(2009, 7, 9), false},
      {"no departure", CDatum(), CDatum(2009, 7, 24), false},
      {"no return", CDatum(2009, 7, 10), CDatum(), false},
      {"departure not a date", CDatum(2009, 2, 30), CDatum(2009, 7, 24), false},
      {"before the first date", CDatum(1700, 1, 1), CDatum(2009, 7, 24), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Urlaub({.kundenNr = 10517, .abreise = c.from, .rueckkunft = c.to}).IsValid(), c.valid)
        << c.what;
  }
  CUrlaub noCustomer = Urlaub(
      {.kundenNr = 10517, .abreise = CDatum(2009, 7, 10), .rueckkunft = CDatum(2009, 7, 24)});
  noCustomer.SetKundenNr(0);
  EXPECT_FALSE(noCustomer.IsValid());
}

TEST(CUrlaub, FieldTextsOrderAndConditions) {
  CUrlaub urlaub = LoadRecord<CUrlaub>(VacationBytes(), 256);
  urlaub.SetKundenStatus(1);
  urlaub.SetAnrede(0);
  urlaub.SetVorname("Zedo");
  urlaub.SetNachname("Viduro");
  const char* expected[CUrlaub::kFieldCount] = {
      "", "10517", "Geschäftspartner", "Frau", "Zedo", "Viduro", "10.07.2009", "24.07.2009",
      "Kreta", "Bem."};
  for (int field = 0; field < CUrlaub::kFieldCount; ++field) {
    EXPECT_EQ(urlaub.GetFieldText(field).ToUtf8(), expected[field]) << "field " << field;
  }

  const CUrlaub none;
  EXPECT_TRUE(none.GetFieldText(6).IsEmpty());
  EXPECT_EQ(urlaub.CompareField(none, 6), -1);
  EXPECT_EQ(none.CompareField(urlaub, 7), 1);
  EXPECT_EQ(urlaub.CompareField(none, 8), -1);  // the empty destination last
  EXPECT_TRUE(urlaub.MatchesCondition(6, kOpEqual, "10.7.2009"));
  EXPECT_TRUE(urlaub.MatchesCondition(7, kOpGreater, "10.7.09"));
  EXPECT_TRUE(urlaub.MatchesCondition(8, kOpEqual, "kreta"));
  EXPECT_TRUE(urlaub.MatchesCondition(1, kOpGreaterEqual, "10517"));
  EXPECT_FALSE(urlaub.MatchesCondition(1, kOpNone, "10517"));
}

}  // namespace
