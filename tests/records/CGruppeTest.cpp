#include "records/CGruppe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "ByteWriter.h"
#include "FieldCases.h"
#include "RecordBytes.h"
#include "records/CArchive.h"
#include "text/Comparison.h"
#include "records/Rounding.h"

namespace {

using namespace record_bytes;

CGruppe Read(const std::string& bytes) {
  CArchive in = CArchive::LoadFromBytes(bytes);
  CGruppe g;
  EXPECT_TRUE(g.Serialize(in, CGruppe::kCurrentVersion));
  EXPECT_EQ(in.Remaining(), 0u);
  return g;
}

std::string Write(CGruppe& g) {
  CArchive out = CArchive::StoreToMemory();
  EXPECT_TRUE(g.Serialize(out, 0));
  return out.GetBytes();
}

CGruppe Valid() {
  CGruppe g;
  g.SetGruppenNr(12);
  g.SetName("Körperpflege");
  g.SetStatus(1);
  return g;
}

CGruppe Filled() {
  CGruppe g = Valid();
  g.SetEinheitenBzr1(14);
  g.SetEinheitenBzr2(10.5);
  g.SetEinheitenDiff(3.5);
  g.SetEinheitenSteig(33.3);
  g.SetUmsatzBzr1(348.6);
  g.SetUmsatzBzr2(261.45);
  g.SetUmsatzDiff(-87.15);
  g.SetUmsatzSteig(-25);
  g.SetTerminAnzahlBzr1(3);
  g.SetTerminAnzahlBzr2(0);
  g.SetTerminAnzahlDiff(3);
  g.SetTerminAnzahlSteig(kIncreaseMarker);
  g.SetTerminUmsatzBzr1(120);
  g.SetTerminUmsatzBzr2(80);
  g.SetTerminUmsatzDiff(40);
  g.SetTerminUmsatzSteig(50);
  g.SetNachbestellBzr1(7.7f);
  g.SetNachbestellBzr2(2.5f);
  g.SetNachbestellDiff(5.2f);
  g.SetNachbestellSteig(208);
  g.SetKundenBzr1(5);
  g.SetKundenBzr2(6);
  g.SetKundenDiff(-1);
  g.SetKundenSteig(-16.7);
  return g;
}

}  // namespace

// Statistics are derived and not stored.
TEST(CGruppe, StatisticsAreNotStored) {
  CGruppe f = Filled();
  EXPECT_TRUE(Read(Write(f)).IsEqual(Valid()));
}

TEST(CGruppe, TheSmallestRecordHoldsAZeroNumberAnEmptyNameAndAZeroStatus) {
  const std::string smallest = ByteWriter().I16(0).Str("").I32(0).Bytes();
  CGruppe empty;
  EXPECT_EQ(Write(empty), smallest);
  EXPECT_TRUE(Read(smallest).IsEqual(empty));
}

TEST(CGruppe, Validity) {
  struct Case {
    const char* what;
    std::function<void(CGruppe&)> change;
    bool valid;
  };
  const Case cases[] = {
      {"filled", [](CGruppe&) {}, true},
      {"inactive", [](CGruppe& g) { g.SetStatus(2); }, true},
      {"number 0", [](CGruppe& g) { g.SetGruppenNr(0); }, false},
      {"number 1", [](CGruppe& g) { g.SetGruppenNr(1); }, true},
      {"number 9999", [](CGruppe& g) { g.SetGruppenNr(9999); }, true},
      {"number 10000", [](CGruppe& g) { g.SetGruppenNr(10000); }, false},
      {"number -5", [](CGruppe& g) { g.SetGruppenNr(-5); }, false},
      {"empty name", [](CGruppe& g) { g.SetName(""); }, false},
      {"status 0", [](CGruppe& g) { g.SetStatus(0); }, false},
      {"status 3", [](CGruppe& g) { g.SetStatus(3); }, false},
      {"status 4", [](CGruppe& g) { g.SetStatus(4); }, false},
  };
  for (const Case& c : cases) {
    CGruppe g = Valid();
    c.change(g);
    EXPECT_EQ(g.IsValid(), c.valid) << c.what;
  }
  EXPECT_FALSE(CGruppe().IsValid());
}

TEST(CGruppe, FieldTexts) {
  const char* expected[] = {
      "", "12", "Körperpflege", "Aktive Produktgruppe",
      "14,00", "10,50", "+3,50", "+33,3",      // units
      "348,60", "261,45", "-87,15", "-25,0",   // turnover
      "3", "0", "+3", "++",                    // appointments
      "120,00", "80,00", "+40,00", "+50,0",    // appointment turnover
      "7,7", "2,5", "+5,2", "+208,0",          // reorder share
      "5", "6", "-1", "-16,7",                 // customers
  };
  static_assert(std::size(expected) == CGruppe::kFieldCount);
  const CGruppe g = Filled();
  for (int field = 0; field < CGruppe::kFieldCount; ++field) {
    EXPECT_EQ(g.GetFieldText(field).ToUtf8(), expected[field]) << "field " << field;
  }
  EXPECT_EQ(g.GetFieldText(CGruppe::kFieldCount).Bytes(), "");

  CGruppe h = g;
  const std::pair<int, const char*> statuses[] = {{2, "Inaktive Produktgruppe"}, {0, ""}, {3, ""}};
  for (const auto& [status, text] : statuses) {
    h.SetStatus(status);
    EXPECT_EQ(h.GetFieldText(3).ToUtf8(), text) << status;
  }
}

TEST(CGruppe, CompareField) {
  using Case = CompareCase<CGruppe>;
  const Case cases[] = {
      {1, [](CGruppe& g) { g.SetGruppenNr(-1); }, [](CGruppe& g) { g.SetGruppenNr(2); }, -1},
      {1, [](CGruppe& g) { g.SetGruppenNr(300); }, [](CGruppe& g) { g.SetGruppenNr(44); }, 1},
      {2, [](CGruppe& g) { g.SetName(""); }, [](CGruppe& g) { g.SetName("Zubehör"); }, 1},
      {2, [](CGruppe& g) { g.SetName("pflege"); }, [](CGruppe& g) { g.SetName("Pflege"); }, 0},
      {3, [](CGruppe& g) { g.SetStatus(1); }, [](CGruppe& g) { g.SetStatus(2); }, -1},
      {15, [](CGruppe& g) { g.SetTerminAnzahlSteig(kIncreaseMarker); },
       [](CGruppe& g) { g.SetTerminAnzahlSteig(900); }, 1},
      {20, [](CGruppe& g) { g.SetNachbestellBzr1(7.7f); }, [](CGruppe& g) { g.SetNachbestellBzr1(7.8f); }, -1},
      {26, [](CGruppe& g) { g.SetKundenDiff(-1); }, [](CGruppe& g) { g.SetKundenDiff(-1); }, 0},
      {28, [](CGruppe& g) { g.SetGruppenNr(1); }, [](CGruppe& g) { g.SetGruppenNr(2); }, 0},
  };
  ExpectComparisons<CGruppe>(Filled(), cases);
}

TEST(CGruppe, MatchesCondition) {
  using Case = ConditionCase<1>;
  const Case cases[] = {
      {0, kOpEqual, "x", true},
      {28, kOpEqual, "", false},
      {1, kOpEqual, "12", true},
      {1, kOpGreater, "11", true},
      {1, kOpEqual, "x", false},  // no number reads as 0
      {2, kOpEqual, "körperpflege", true},
      {3, kOpEqual, "Aktive Produktgruppe", true},
      {3, kOpEqual, "Inaktive Produktgruppe", false},
      {8, kOpEqual, "348,6", true},
      {14, kOpEqual, "3", true},
      {15, kOpGreater, "1000000", true},  // the missing-base marker
      {20, kOpEqual, "7,7", true},
      {20, kOpLessEqual, "7,7", true},
      {22, kOpEqual, "5,2", true},
      {26, kOpLess, "0", true},
      {26, kOpNone, "-1", false},
  };
  const CGruppe g = Filled();
  ExpectConditions(g, cases);
}

TEST(CGruppe, EqualityClearStatisticsAndCurrency) {
  const CGruppe g = Filled();
  CGruppe h = g;
  h.ConvertCurrency(13.7603, 1.0);  // a group holds no money
  EXPECT_TRUE(h.IsEqual(g));

  h.SetKundenSteig(-16.8);
  EXPECT_FALSE(h.IsEqual(g));

  h.ClearStatistics();
  EXPECT_TRUE(h.IsEqual(Valid()));
}

TEST(CGruppe, DisplayNameJoinsNumberAndName) {
  CGruppe g;
  g.SetGruppenNr(12);
  g.SetName("Körperpflege");
  EXPECT_EQ(g.GetDisplayName().ToUtf8(), "12 / Körperpflege");
}
