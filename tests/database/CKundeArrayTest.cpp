#include "database/slots/CKundeArray.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <vector>

#include "RecordBuilders.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/TestPlatform.h"

namespace {

using test_records::Kunde;

// The numbers are inserted in the order given; the slot sorts them.
CKundeArray Kunden(std::initializer_list<int> numbers) {
  CKundeArray kunden;
  for (int n : numbers) kunden.Insert(Kunde(n));
  return kunden;
}

// A customer with every stored, derived and analysis member set apart from
// its default, with a partner who is not a customer.
CKunde FullKunde() {
  CKunde k;
  k.SetKundenNr(10000);
  k.SetStatus(4);
  k.SetAnrede(1);
  k.SetVorname(CStr("Zedo"));
  k.SetNachname(CStr("Viduro"));
  k.SetGeburtsname(CStr("Rizid"));
  k.SetStrasse(CStr("Hauptstraße 5"));
  k.SetPlz(CStr("8010"));
  k.SetOrt(CStr("Graz"));
  k.SetGeheimnummern(1);
  k.SetTelefon1(CStr("0316 1"));
  k.SetTelefon2(CStr("0316 2"));
  k.SetTelefon3(CStr("0664 3"));
  k.SetEmail(CStr("z@v.at"));
  k.SetGeburtsdatum(CDatum(1961, 5, 3));
  k.SetBeruf(CStr("Lehrerin"));
  k.SetPartnerAnrede(0);
  k.SetPartnerVorname(CStr("Arno"));
  k.SetPartnerNachname(CStr("Viduro"));
  k.SetPartnerGeburtsdatum(CDatum(1958, 11, 20));
  k.SetHochzeitsdatum(CDatum(1985, 6, 1));
  k.SetKontakt(CStr("Messe"));
  k.SetLetzterKontakt(CDatum(2023, 1, 2));
  k.SetNaechsterKontakt(CDatum(2023, 3, 4));
  k.SetKundeSeit(CDatum(2001, 2, 3));
  k.SetLetzterTermin(CDatum(2023, 1, 2));
  k.SetFixierterTermin(CDatum(2023, 4, 5));
  k.SetGeplanterTermin(CDatum(2023, 5, 6));
  k.SetLetzterUrlaub(CDateWindow(CDatum(2022, 7, 1), CDatum(2022, 7, 14)));
  k.SetNaechsterUrlaub(CDateWindow(CDatum(2023, 7, 1), CDatum(2023, 7, 14)));
  k.SetTaDatum(CDatum(2010, 1, 1));
  k.SetGvDatum(CDatum(2011, 1, 1));
  k.SetGpDatum(CDatum(2012, 1, 1));
  k.SetBemerkungen(CStr("Allergie"));
  k.SetUmsatzBzr1(120.5);
  k.SetMonatsumsatzBzr2(10);
  k.SetTerminAnzahlBzr1(3);
  k.SetMittlTerminUmsatzDiff(-4);
  k.SetNachbestellAnteilBzr1(0.5f);
  k.SetNachbestellAnteilSteig(12);
  k.GetSkinData().SetMakeupFlag(3, true);
  k.GetSkinData().SetNotiz(CStr("trocken"));
  k.GetHealthData().SetNotiz(CStr("Laktose"));
  return k;
}

// Fields 1 and 2 (number and status) are checked by the tests; each later
// field is expected either from a field of the source (the map) or as in a
// default record.
void ExpectFields(const CKunde& made, const CKunde& source, const std::map<int, int>& fromSource) {
  const CKunde empty;
  for (int field = 3; field < CKunde::kFieldCount; ++field) {
    const auto it = fromSource.find(field);
    const CStr expected =
        it == fromSource.end() ? empty.GetFieldText(field) : source.GetFieldText(it->second);
    EXPECT_EQ(made.GetFieldText(field).Bytes(), expected.Bytes()) << "field " << field;
  }
}

}  // namespace

TEST(CKundeArray, NewNumbersFillTheFirstGapFrom10000) {
  TestPlatform platform;
  struct Case {
    std::vector<int> numbers;
    int expected;
  };
  const Case cases[] = {
      {{10000, 10001, 10003}, 10002},
      {{10004, 10000, 10002, 10001, 10003}, 10005},
      {{}, 10000},
      {{10001}, 10000},
      {{10000, 10002, 10003}, 10001},
      {{10000, 20000}, 10001},
  };
  for (const Case& c : cases) {
    CKundeArray kunden;
    for (int n : c.numbers) kunden.Insert(Kunde(n));
    EXPECT_EQ(kunden.NextFreeNumber(), c.expected) << c.numbers.size();
    EXPECT_EQ(kunden.NewKunde(nullptr, false).GetKundenNr(), c.expected);
    EXPECT_EQ(kunden.FindByNumber(c.expected), -1);
    EXPECT_EQ(kunden.GetCount(), static_cast<int>(c.numbers.size()));  // left unchanged
  }
}

TEST(CKundeArray, FindsAndCopiesByNumber) {
  TestPlatform platform;
  const CKundeArray kunden = Kunden({10007, 10001, 10003});
  struct Case {
    int number;
    int index;
  };
  const Case cases[] = {{10001, 0}, {10003, 1}, {10007, 2}, {10000, -1}, {10002, -1}, {10008, -1}, {0, -1}, {-1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(kunden.FindByNumber(c.number), c.index) << c.number;
    const CKunde copy = kunden.GetByNumber(c.number);
    if (c.index >= 0) {
      EXPECT_EQ(copy.GetKundenNr(), c.number);
      EXPECT_EQ(copy.GetNachname().Bytes(), CStr::Format("Kunde %d", c.number).Bytes());
    } else {
      EXPECT_TRUE(copy.IsEqual(CKunde())) << c.number;  // an empty record, never a stray one
    }
  }
  const CKundeArray none;
  EXPECT_EQ(none.FindByNumber(10000), -1);
  EXPECT_EQ(none.GetByNumber(10000).GetKundenNr(), 0);
}

TEST(CKundeArray, ANewCustomerWithoutSourceIsAnEmptyProspect) {
  TestPlatform platform;
  const CKundeArray kunden = Kunden({10000});
  const CKunde made = kunden.NewKunde(nullptr, false);
  EXPECT_EQ(made.GetKundenNr(), 10001);
  EXPECT_EQ(made.GetStatus(), 128);
  ExpectFields(made, CKunde(), {});
}

TEST(CKundeArray, ACopyKeepsTheStoredDataAndDropsDerivedDataAndAnalyses) {
  TestPlatform platform;
  const CKunde source = FullKunde();
  CKundeArray kunden;
  kunden.Insert(source);
  const CKunde made = kunden.NewKunde(&source, false);
  EXPECT_EQ(made.GetKundenNr(), 10001);
  EXPECT_EQ(made.GetStatus(), 4);
  std::map<int, int> kept;
  for (int field = 3; field <= 26; ++field) kept[field] = field;
  for (int field = 32; field <= 35; ++field) kept[field] = field;
  ExpectFields(made, source, kept);  // appointment and vacation dates (27-31), statistics (36-59) cleared
  EXPECT_EQ(made.GetSkinData(), CKundeSkinData());
  EXPECT_EQ(made.GetHealthData(), CKundeHealthData());
  EXPECT_TRUE(made.GetLetzterUrlaub().From.IsNull());
  EXPECT_TRUE(made.GetNaechsterUrlaub().To.IsNull());
}

TEST(CKundeArray, ThePartnerBecomesACustomerWithTheSourceAsPartner) {
  TestPlatform platform;
  const CKunde source = FullKunde();
  CKundeArray kunden;
  kunden.Insert(source);
  const CKunde made = kunden.NewKunde(&source, true);
  EXPECT_EQ(made.GetKundenNr(), 10001);
  EXPECT_EQ(made.GetStatus(), 128);
  EXPECT_EQ(made.GetPartnerNr(), 10000);
  EXPECT_EQ(made.GetVorname().Bytes(), "Arno");
  const std::map<int, int> fromSource = {
      {3, 18}, {4, 19},  {5, 20},  {7, 7},  {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12},
      {13, 13}, {14, 14}, {15, 21}, {17, 1}, {18, 3}, {19, 4}, {20, 5},  {21, 15}, {22, 22}};
  ExpectFields(made, source, fromSource);
  EXPECT_EQ(made.GetSkinData(), CKundeSkinData());
}

TEST(CKundeArray, ACustomerForAChildTakesNamesBirthdayAndRemarks) {
  TestPlatform platform;
  const CKundeArray kunden = Kunden({10000, 10001});
  CKinder kind;
  kind.SetKundenNr(10000);
  kind.SetVorname(CStr("Zedo"));
  kind.SetNachname(CStr("Viduro"));
  kind.SetKindVorname(CStr("Jörg"));
  kind.SetKindNachname(CStr("Viduro-Rizid"));
  kind.SetGeburtsdatum(CDatum(2004, 2, 29));
  kind.SetBemerkungen(CStr("Geburtsname Rizid"));
  const CKunde made = kunden.NewKundeFromKind(kind);
  EXPECT_EQ(made.GetKundenNr(), 10002);
  EXPECT_EQ(made.GetStatus(), 128);
  CKunde expected;
  expected.SetVorname(CStr("Jörg"));
  expected.SetNachname(CStr("Viduro-Rizid"));
  expected.SetGeburtsdatum(CDatum(2004, 2, 29));
  expected.SetBemerkungen(CStr("Geburtsname Rizid"));
  ExpectFields(made, expected, {{4, 4}, {5, 5}, {15, 15}, {35, 35}});
}

TEST(CKundeArray, RenumbersEveryPartnerReference) {
  TestPlatform platform;
  CKundeArray kunden = Kunden({10000, 10001, 10002, 10003});
  kunden.At(0).SetPartnerNr(10001);
  kunden.At(2).SetPartnerNr(10001);
  kunden.At(3).SetPartnerNr(10000);
  EXPECT_TRUE(kunden.RenumberPartner(10001, 10009));
  EXPECT_EQ(kunden.At(0).GetPartnerNr(), 10009);
  EXPECT_EQ(kunden.At(1).GetPartnerNr(), 0);
  EXPECT_EQ(kunden.At(2).GetPartnerNr(), 10009);
  EXPECT_EQ(kunden.At(3).GetPartnerNr(), 10000);
  EXPECT_FALSE(kunden.RenumberPartner(10001, 10010));
  EXPECT_EQ(kunden.At(0).GetKundenNr(), 10000);  // the customers' own numbers stay
}

TEST(CKundeArray, InsertingThe51stCustomerGrowsTheSlotAndKeepsEveryone) {
  TestPlatform platform;
  CDatabaseSet set;
  for (int i = 0; i < 50; ++i) {
    const CKunde neu = set.Kunden.NewKunde(nullptr, false);
    EXPECT_EQ(set.InsertRecord(set.Kunden, neu, false, kDbKunden), kDbKunden);
  }
  EXPECT_EQ(set.Kunden.GetAllocated(), 50);
  // Free 10020 and insert a customer above it, then let the numbering close the gap.
  EXPECT_TRUE(set.Kunden.RemoveAt(20, 1));
  set.InsertRecord(set.Kunden, Kunde(10070), false, kDbKunden);
  set.InsertRecord(set.Kunden, set.Kunden.NewKunde(nullptr, false), false, kDbKunden);
  ASSERT_EQ(set.Kunden.GetCount(), 51);
  EXPECT_EQ(set.Kunden.GetAllocated(), 100);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(set.Kunden.At(i).GetKundenNr(), 10000 + i) << i;
  EXPECT_EQ(set.Kunden.At(50).GetKundenNr(), 10070);
}

// A batch of new numbers is what inserting new customers one after another
// would have numbered them.
TEST(CKundeArray, ABatchOfNewNumbersMatchesNewCustomersInsertedOneByOne) {
  TestPlatform platform;
  const std::vector<std::vector<int>> databases = {
      {}, {10000, 10001, 10003}, {10001, 10002, 10005, 10006, 10009}, {10000, 20000}};
  for (const std::vector<int>& numbers : databases) {
    CKundeArray kunden;
    for (int n : numbers) kunden.Insert(Kunde(n));
    const std::vector<int> batch = kunden.NextFreeNumbers(6);
    EXPECT_EQ(kunden.GetCount(), static_cast<int>(numbers.size()));  // left unchanged
    std::vector<int> oneByOne;
    for (int i = 0; i < 6; ++i) {
      const CKunde added = kunden.NewKunde(nullptr, false);
      oneByOne.push_back(added.GetKundenNr());
      kunden.Insert(added);
    }
    EXPECT_EQ(batch, oneByOne) << numbers.size();
  }
}
