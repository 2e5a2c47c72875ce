#include <gtest/gtest.h>

#include "ByteWriter.h"
#include "RecordArchiveChecks.h"
#include "RecordBuilders.h"
#include "RecordBytes.h"
#include "records/CKinder.h"
#include "records/CKunde.h"
#include "text/Comparison.h"

namespace {

using namespace record_bytes;
using test_records::Kind;

TEST(CKinder, ChildThatIsACustomerStoresOnlyItsTwoNumbers) {
  const CKinder loaded = LoadRecord<CKinder>(OwnCustomerBytes());
  EXPECT_EQ(loaded.GetKindKundenNr(), 10600);
  EXPECT_TRUE(loaded.GetKindVorname().IsEmpty());
  EXPECT_TRUE(loaded.GetGeburtsdatum().IsNull());

  // Names, birthday and remarks copied from the child's customer record stay out of the file.
  CKinder child = loaded;
  child.SetKindVorname("Lena");
  child.SetGeburtsdatum(CDatum(1990, 1, 3));
  child.SetBemerkungen(CStr("Geburtsname ") + CStr("Rizid"));
  EXPECT_EQ(StoreRecord(child), OwnCustomerBytes());
  EXPECT_EQ(StoreRecord(child).size(), 8u);  // the smallest child record
}

TEST(CKinder, TruncatedRecordOfAChildThatIsACustomerFails) {
  ExpectEveryTruncationFails<CKinder>(OwnCustomerBytes());
}

TEST(CKinder, Validity) {
  struct Case {
    const char* what;
    int parent, own, partner;
    const char* first;
    const char* last;
    bool valid;
  };
  const Case cases[] = {
      {"only a last name", 10517, 0, 0, "", "Müller", true},
      {"only a first name", 10517, 0, 0, "Lena", "", true},
      {"no name", 10517, 0, 0, "", "", false},
      {"parent number too small", 9999, 0, 0, "Lena", "", false},
      {"parent number too large", 100000, 0, 0, "Lena", "", false},
      {"parent number at the top", 99999, 0, 0, "Lena", "", true},
      {"a customer needs no stored name", 10517, 10600, 0, "", "", true},
      {"own number equals parent", 10517, 10517, 0, "", "", false},
      {"own number equals partner", 10517, 10600, 10600, "", "", false},
      {"own number out of range", 10517, 9999, 0, "Lena", "", false},
      {"own number negative", 10517, -5, 0, "Lena", "", false},
  };
  for (const Case& c : cases) {
    CKinder child = Kind({.kundenNr = 10517, .kindVorname = c.first, .kindNachname = c.last});
    child.SetKundenNr(c.parent);
    child.SetKindKundenNr(c.own);
    child.SetPartnerNr(c.partner);
    EXPECT_EQ(child.IsValid(), c.valid) << c.what;
  }
}

TEST(CKinder, FieldTexts) {
  CKinder child = LoadRecord<CKinder>(OwnDataBytes());
  child.SetKundenStatus(2);
  child.SetAnrede(0);
  child.SetVorname("Zedo");
  child.SetNachname("Viduro");
  child.SetPartnerNr(10600);
  child.SetPartnerAnrede(1);
  child.SetPartnerVorname("Rado");
  child.SetPartnerNachname("Viduro");
  child.SetAlter(19);
  child.SetSternzeichen("Steinbock");
  const char* expected[CKinder::kFieldCount] = {
      "",     "10517",  "Stammkunde", "Frau",   "Zedo", "Viduro",        "10600", "Herr",
      "Rado", "Viduro", "",           "Lena",   "Müller", "03. Jän. 1990", "19",  "Steinbock",
      "Bem."};
  for (int field = 0; field < CKinder::kFieldCount; ++field) {
    EXPECT_EQ(child.GetFieldText(field).ToUtf8(), expected[field]) << "field " << field;
  }
  EXPECT_TRUE(child.GetFieldText(CKinder::kFieldCount).IsEmpty());
  EXPECT_TRUE(child.GetFieldText(-1).IsEmpty());

  // A status that is no single flag and a salutation outside the table show nothing;
  // an age below 0 (no valid birthday) is empty, 0 is shown.
  child.SetKundenStatus(3);
  child.SetAnrede(3);
  child.SetPartnerAnrede(2);
  child.SetAlter(-1);
  EXPECT_TRUE(child.GetFieldText(2).IsEmpty());
  EXPECT_TRUE(child.GetFieldText(3).IsEmpty());
  EXPECT_TRUE(child.GetFieldText(7).IsEmpty());
  EXPECT_TRUE(child.GetFieldText(14).IsEmpty());
  child.SetAlter(0);
  EXPECT_EQ(child.GetFieldText(14).ToUtf8(), "0");
}

TEST(CKinder, BirthdaysSortByMonthAndDayWithMissingOnesLast) {
  CKinder january = Kind({.kundenNr = 10517, .kindVorname = "A"});
  january.SetGeburtsdatum(CDatum(1990, 1, 3));
  CKinder may = Kind({.kundenNr = 10517, .kindVorname = "B"});
  may.SetGeburtsdatum(CDatum(1985, 5, 20));
  const CKinder none = Kind({.kundenNr = 10517, .kindVorname = "C"});
  EXPECT_EQ(january.CompareField(may, 13), -1);
  EXPECT_EQ(may.CompareField(january, 13), 1);
  EXPECT_EQ(may.CompareField(none, 13), -1);
  EXPECT_EQ(none.CompareField(none, 13), 0);
  EXPECT_EQ(january.CompareField(may, 0), 0);
  EXPECT_EQ(january.CompareField(may, 17), 0);
}

TEST(CKinder, AgeOrdersAndMatchesAsANumber) {
  CKinder young = Kind({.kundenNr = 10517, .kindVorname = "A"});
  young.SetAlter(4);
  CKinder old = Kind({.kundenNr = 10517, .kindVorname = "B"});
  old.SetAlter(19);
  EXPECT_EQ(young.CompareField(old, 14), -1);
  EXPECT_EQ(old.CompareField(young, 14), 1);
  EXPECT_TRUE(old.MatchesCondition(14, kOpGreater, "18"));
  EXPECT_FALSE(young.MatchesCondition(14, kOpGreater, "18"));
  EXPECT_FALSE(old.MatchesCondition(14, kOpNone, "18"));
}

TEST(CKinder, Conditions) {
  CKinder child = LoadRecord<CKinder>(OwnDataBytes());
  child.SetKundenStatus(2);
  EXPECT_TRUE(child.MatchesCondition(0, kOpEqual, "x"));
  EXPECT_FALSE(child.MatchesCondition(17, kOpEqual, "x"));
  EXPECT_TRUE(child.MatchesCondition(2, kOpEqual, "Stammkunde"));
  EXPECT_TRUE(child.MatchesCondition(10, kOpEqual, "0"));  // no own customer number
  EXPECT_TRUE(child.MatchesCondition(11, kOpEqual, "lena"));
  EXPECT_TRUE(child.MatchesCondition(13, kOpLess, "1.1.1991"));
  EXPECT_FALSE(child.MatchesCondition(13, kOpGreater, "1.1.1991"));
}

TEST(CKinder, EqualityCoversDerivedFields) {
  const CKinder a = LoadRecord<CKinder>(OwnDataBytes());
  CKinder b = a;
  EXPECT_TRUE(a.IsEqual(b));
  b.SetSternzeichen("Steinbock");
  EXPECT_FALSE(a.IsEqual(b));
}

}  // namespace

TEST(CKinderFromKunde, OwnCustomerFieldsComeFromTheCustomer) {
  CKunde kunde;
  kunde.SetVorname(CStr("Lena"));
  kunde.SetNachname(CStr("Hofer"));
  kunde.SetGeburtsdatum(CDatum(2001, 2, 28));
  kunde.SetGeburtsname(CStr("Maier"));
  CKinder kind;
  kind.SetBemerkungen(CStr("alt"));
  kind.SetFromKunde(kunde);
  EXPECT_EQ(kind.GetKindVorname().Bytes(), "Lena");
  EXPECT_EQ(kind.GetKindNachname().Bytes(), "Hofer");
  EXPECT_EQ(kind.GetGeburtsdatum(), CDatum(2001, 2, 28));
  EXPECT_EQ(kind.GetBemerkungen().Bytes(), "Geburtsname Maier");

  kunde.SetGeburtsname(CStr());
  kind.SetFromKunde(kunde);
  EXPECT_TRUE(kind.GetBemerkungen().IsEmpty());
}
