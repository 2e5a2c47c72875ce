#include "records/CKunde.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ByteWriter.h"
#include "FixtureChecks.h"
#include "FieldCases.h"
#include "RecordBytes.h"
#include "records/CArchive.h"
#include "records/CArchiveException.h"
#include "records/Rounding.h"

namespace {

using namespace fixture_checks;
using namespace record_bytes;

CKunde Read(const std::string& bytes, int version) {
  CArchive ar = CArchive::LoadFromBytes(bytes);
  CKunde k;
  EXPECT_TRUE(k.Serialize(ar, version));
  EXPECT_EQ(ar.Remaining(), 0U) << "version " << version;
  return k;
}

std::string Write(CKunde k) {
  CArchive ar = CArchive::StoreToMemory();
  EXPECT_TRUE(k.Serialize(ar, 0));
  return ar.GetBytes();
}

// Writes the record as the current version, reads it back and expects the same record.
void ExpectRoundTrip(const CKunde& k) {
  const std::string bytes = Write(k);
  const CKunde again = Read(bytes, CKunde::kCurrentVersion);
  EXPECT_TRUE(again.IsEqual(k));
  EXPECT_EQ(Write(again), bytes);
}

}  // namespace

// ---------------------------------------------------------------- archive

TEST(CKundeArchive, Version257ReadsWithDefaultsAndWritesTheCurrentLayout) {
  ByteWriter w;
  w.I32(10517).I32(2);
  Names(w);
  w.I32(0x0101);  // secret numbers: only the low byte counts
  Phones(w);
  w.Date(0, k03051961).Str("Friseurin");
  w.I32(0).Str("Karl").Str("Viduro").Date(0, k20111958);  // partner held here
  ContactBlock(w);
  SkinBlock(w);

  const CKunde k = Read(w.Bytes(), 257);
  ExpectTexts(k, kCommonTexts);
  ExpectTexts(k, kDerivedEmpty);
  ExpectTexts(k, {{3, ""}, {10, "Ja"}, {14, ""}, {17, ""}, {18, ""}, {19, "Karl"},
                  {20, "Viduro"}, {21, "20.11.1958"}, {22, ""}});
  EXPECT_EQ(k.GetAnrede(), 2);
  EXPECT_EQ(k.GetPartnerAnrede(), 2);
  EXPECT_EQ(k.GetGeheimnummern(), 1);
  EXPECT_TRUE(k.GetHochzeitsdatum().IsNull());
  ExpectSkinFixture(k.GetSkinData());
  EXPECT_TRUE(k.GetHealthData().IsEqual(CKundeHealthData()));

  ByteWriter current;
  current.I32(10517).I32(2).I8(2);
  Names(current);
  current.I8(1);
  Phones(current);
  current.Str("").Date(0, k03051961).Str("Friseurin");
  current.I32(0).I8(2).Str("Karl").Str("Viduro").Date(0, k20111958);
  current.NullDate();
  ContactBlock(current);
  SkinBlock(current);
  EmptyHealthBlock(current);
  EXPECT_EQ(Write(k), current.Bytes());
  ExpectRoundTrip(k);
}

TEST(CKundeArchive, Version258AddsTheWeddingDateAndLinkedPartnerStoresOnlyTheNumber) {
  ByteWriter w;
  w.I32(10517).I32(2);
  Names(w);
  w.I32(0x0100);  // the low byte is 0: no secret numbers
  Phones(w);
  w.Date(0, k03051961).Str("Friseurin");
  w.I32(10600);  // linked partner: nothing more of the partner
  w.Date(0, k15061990);
  ContactBlock(w);
  SkinBlock(w);

  const CKunde k = Read(w.Bytes(), 258);
  ExpectTexts(k, kCommonTexts);
  ExpectTexts(k, {{10, "Nein"}, {17, "10600"}, {18, ""}, {19, ""}, {20, ""}, {21, ""},
                  {22, "15.06.1990"}});
  // The current layout adds the salutation, shrinks the flag to a byte and
  // adds the mail address and empty health data; still no partner block.
  EXPECT_EQ(Write(k).size(), w.Size() + 1 - 3 + 1 + 22);
  ExpectRoundTrip(k);
}

TEST(CKundeArchive, Version259AddsHealthDataWith32BitHeightAndWeight) {
  ByteWriter w;
  w.I32(10517).I32(2);
  Names(w);
  w.I32(1);
  Phones(w);
  w.Date(0, k03051961).Str("Friseurin");
  w.I32(0).Str("").Str("").NullDate();
  w.Date(0, k15061990);
  ContactBlock(w);
  SkinBlock(w);
  w.I32(0x123400AF).I32(static_cast<std::int32_t>(0xFFFF0041));  // low 16 bits: 175, 65
  w.U32(0x1).U32(0).U32(0).U32(0x8).Str("Notiz");

  const CKunde k = Read(w.Bytes(), 259);
  ExpectTexts(k, kCommonTexts);
  ExpectTexts(k, kDerivedEmpty);
  ExpectTexts(k, {{3, ""}, {10, "Ja"}, {14, ""}, {17, ""}, {18, ""}, {19, ""}, {20, ""},
                  {21, ""}, {22, "15.06.1990"}});
  ExpectSkinFixture(k.GetSkinData());
  const CKundeHealthData& health = k.GetHealthData();
  EXPECT_EQ(health.GetGroesse(), 175);
  EXPECT_EQ(health.GetGewicht(), 65);
  EXPECT_TRUE(health.GetAussageFlag(0));
  EXPECT_TRUE(health.GetAussageFlag(99));
  EXPECT_FALSE(health.GetAussageFlag(98));
  EXPECT_EQ(health.CountAnswers(), 0);
  EXPECT_EQ(health.GetNotiz().ToUtf8(), "Notiz");
  ExpectRoundTrip(k);
}

TEST(CKundeArchive, Version260AddsTheMailAddress) {
  ByteWriter w;
  w.I32(10517).I32(2);
  Names(w);
  w.I32(0);
  Phones(w);
  w.Str("zedo@example.at");
  w.Date(0, k03051961).Str("Friseurin");
  w.I32(0).Str("Karl").Str("Viduro").Date(0, k20111958);
  w.Date(0, k15061990);
  ContactBlock(w);
  SkinBlock(w);
  w.I32(170).I32(65).U32(0).U32(0x80000000).U32(0).U32(0).Str("");

  const CKunde k = Read(w.Bytes(), 260);
  ExpectTexts(k, kCommonTexts);
  ExpectTexts(k, kDerivedEmpty);
  ExpectTexts(k, {{3, ""}, {10, "Nein"}, {14, "zedo@example.at"}, {17, ""}, {18, ""},
                  {19, "Karl"}, {20, "Viduro"}, {21, "20.11.1958"}, {22, "15.06.1990"}});
  EXPECT_EQ(k.GetHealthData().GetGroesse(), 170);
  EXPECT_TRUE(k.GetHealthData().GetAussageFlag(63));
  EXPECT_TRUE(k.IsValid());
  ExpectRoundTrip(k);
}

TEST(CKundeArchive, SmallestCurrentRecordHoldsThePartnerInline) {
  ByteWriter expected;
  expected.I32(0).I32(0).I8(2);
  for (int i = 0; i < 6; ++i) expected.Str("");
  expected.I8(0).Str("").Str("").Str("").Str("").NullDate().Str("");
  expected.I32(0).I8(2).Str("").Str("").NullDate();
  expected.NullDate().Str("");
  for (int i = 0; i < 6; ++i) expected.NullDate();
  expected.Str("");
  EmptySkinBlock(expected);
  EmptyHealthBlock(expected);

  const std::string bytes = Write(CKunde());
  EXPECT_EQ(bytes.size(), 185U);
  EXPECT_EQ(bytes, expected.Bytes());

  CKunde linked;
  linked.SetPartnerNr(10600);
  EXPECT_EQ(Write(linked).size(), 185U - 15);  // no salutation, two names, birthday
}

TEST(CKundeArchive, RefusedVersionsOfTheAnalysesReadNothing) {
  const std::string bytes = Write(CKunde());
  for (int version : {256, 262}) {
    CArchive ar = CArchive::LoadFromBytes(bytes);
    CKundeSkinData skin;
    EXPECT_FALSE(skin.Serialize(ar, version));
    EXPECT_EQ(ar.Remaining(), bytes.size());
  }
  for (int version : {257, 258, 262}) {
    CArchive ar = CArchive::LoadFromBytes(bytes);
    CKundeHealthData health;
    EXPECT_FALSE(health.Serialize(ar, version));
    EXPECT_EQ(ar.Remaining(), bytes.size());
  }
}

TEST(CKundeArchive, TruncatedRecordFailsAndLeavesTheRecordUnchanged) {
  CKunde full;
  full.SetKundenNr(10517);
  full.SetNachname("Viduro");
  full.GetHealthData().SetZaehler(5, 3);
  const std::string bytes = Write(full);

  CKunde before;
  before.SetKundenNr(99999);
  before.SetVorname("Alt");
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    CArchive ar = CArchive::LoadFromBytes(bytes.substr(0, length));
    CKunde k = before;
    EXPECT_THROW(k.Serialize(ar, 261), CArchiveException) << "length " << length;
    EXPECT_TRUE(k.IsEqual(before)) << "length " << length;
  }
}

TEST(CKundeArchive, HealthCounterPairs) {
  CKundeHealthData health;
  health.SetZaehler(5, 3);
  health.SetZaehler(78, 99);
  health.SetZaehler(79, 1);  // no such counter
  health.SetZaehler(-1, 1);
  EXPECT_EQ(health.CountAnswers(), 2);

  CArchive out = CArchive::StoreToMemory();
  EXPECT_TRUE(health.Serialize(out, 0));
  ByteWriter expected;
  expected.I16(0).I16(0).U32(0).U32(0).U32(0).U32(0).U8(2).U8(5).U8(3).U8(78).U8(99).Str("");
  EXPECT_EQ(out.GetBytes(), expected.Bytes());

  // A pair naming no counter is skipped; the others are read.
  ByteWriter stray;
  stray.I16(0).I16(0).U32(0).U32(0).U32(0).U32(0).U8(3).U8(79).U8(5).U8(255).U8(1).U8(7).U8(2);
  stray.Str("");
  CArchive in = CArchive::LoadFromBytes(stray.Bytes());
  CKundeHealthData loaded;
  EXPECT_TRUE(loaded.Serialize(in, 261));
  EXPECT_EQ(in.Remaining(), 0U);
  EXPECT_EQ(loaded.CountAnswers(), 1);
  EXPECT_EQ(loaded.GetZaehler(7), 2);

  // More pairs announced than bytes remain.
  ByteWriter overlong;
  overlong.I16(0).I16(0).U32(0).U32(0).U32(0).U32(0).U8(200).U8(1).U8(1).Str("");
  CArchive bad = CArchive::LoadFromBytes(overlong.Bytes());
  EXPECT_THROW(loaded.Serialize(bad, 261), CArchiveException);
}

// ---------------------------------------------------------------- flags

TEST(CKundeFlags, FlagIndexesMapToBitsOfTheWords) {
  CKundeSkinData skin;
  skin.SetMakeupFlag(77, true);
  skin.SetMakeupFlag(78, true);  // beyond the 78 flags
  skin.SetHautbildFlag(33, true);
  skin.SetHautbildFlag(66, true);
  EXPECT_EQ(skin.GetMakeupWord(2), 0x2000U);
  EXPECT_EQ(skin.GetHautbildWord(1), 0x2U);
  EXPECT_EQ(skin.GetHautbildWord(2), 0U);
  skin.SetMakeupFlag(77, false);
  EXPECT_EQ(skin.GetMakeupWord(2), 0U);

  CKundeHealthData health;
  for (int i : {0, 31, 32, 99}) health.SetAussageFlag(i, true);
  health.SetAussageFlag(100, true);
  EXPECT_EQ(health.GetAussageWord(0), 0x80000001U);
  EXPECT_EQ(health.GetAussageWord(1), 0x1U);
  EXPECT_EQ(health.GetAussageWord(3), 0x8U);
  EXPECT_FALSE(health.GetAussageFlag(100));
  EXPECT_EQ(health.GetAussageWord(4), 0U);
}

// ---------------------------------------------------------------- fields

namespace {

CKunde Filled() {
  CKunde k;
  k.SetKundenNr(10517);
  k.SetStatus(1 << 13);
  k.SetAnrede(1);
  k.SetVorname("Zedo");
  k.SetNachname("Viduro");
  k.SetGeburtsname("Rizid");
  k.SetStrasse("Gasse 1");
  k.SetPlz("1010");
  k.SetOrt("Wien");
  k.SetGeheimnummern(1);
  k.SetTelefon1("1");
  k.SetTelefon2("2");
  k.SetTelefon3("3");
  k.SetEmail("a@b.at");
  k.SetGeburtsdatum(CDatum(1961, 5, 3));
  k.SetBeruf("Friseurin");
  k.SetPartnerNr(10600);
  k.SetPartnerAnrede(0);
  k.SetPartnerVorname("Ida");
  k.SetPartnerNachname("Viduro");
  k.SetPartnerGeburtsdatum(CDatum(1958, 11, 20));
  k.SetHochzeitsdatum(CDatum(1990, 6, 15));
  k.SetKontakt("Messe");
  k.SetLetzterKontakt(CDatum(2024, 1, 10));
  k.SetNaechsterKontakt(CDatum(2024, 2, 1));
  k.SetKundeSeit(CDatum(2010, 9, 1));
  k.SetLetzterTermin(CDatum(2024, 2, 14, 9, 30));
  k.SetFixierterTermin(CDatum(2024, 7, 1, 14, 15));
  k.SetGeplanterTermin(CDatum(2024, 8, 5, 10, 0));
  k.SetLetzterUrlaub(CDateWindow(CDatum(2023, 7, 20), CDatum(2023, 8, 3)));
  k.SetNaechsterUrlaub(CDateWindow(CDatum(2024, 7, 20), CDatum(2024, 8, 3)));
  k.SetTaDatum(CDatum(2015, 4, 2));
  k.SetGvDatum(CDatum(2016, 5, 3));
  k.SetGpDatum(CDatum(2017, 6, 4));
  k.SetBemerkungen("Hund");
  k.SetUmsatzBzr1(1234.5);
  k.SetUmsatzBzr2(1000);
  k.SetUmsatzDiff(-234.5);
  k.SetUmsatzSteig(-19.0);
  k.SetMonatsumsatzBzr1(102.875);
  k.SetMonatsumsatzBzr2(83.33);
  k.SetMonatsumsatzDiff(-19.55);
  k.SetMonatsumsatzSteig(kIncreaseMarker);
  k.SetTerminAnzahlBzr1(4);
  k.SetTerminAnzahlBzr2(6);
  k.SetTerminAnzahlDiff(2);
  k.SetTerminAnzahlSteig(50);
  k.SetTerminUmsatzBzr1(800);
  k.SetTerminUmsatzBzr2(900);
  k.SetTerminUmsatzDiff(100);
  k.SetTerminUmsatzSteig(12.5);
  k.SetMittlTerminUmsatzBzr1(200);
  k.SetMittlTerminUmsatzBzr2(150);
  k.SetMittlTerminUmsatzDiff(-50);
  k.SetMittlTerminUmsatzSteig(-25);
  k.SetNachbestellAnteilBzr1(7.7f);
  k.SetNachbestellAnteilBzr2(10.0f);
  k.SetNachbestellAnteilDiff(2.3f);
  k.SetNachbestellAnteilSteig(29.87);
  return k;
}

}  // namespace

TEST(CKundeFields, DisplayTextOfEveryField) {
  const CKunde k = Filled();
  const char* expected[CKunde::kFieldCount] = {
      "",           "10517",      "Verschiedener Kunde", "Herr",       "Zedo",
      "Viduro",     "Rizid",      "Gasse 1",             "1010",       "Wien",
      "Ja",         "1",          "2",                   "3",          "a@b.at",
      "03.05.1961", "Friseurin",  "10600",               "Frau",       "Ida",
      "Viduro",     "20.11.1958", "15.06.1990",          "Messe",      "10.01.2024",
      "01.02.2024", "01.09.2010", "14.02.2024 09:30",    "01.07.2024 14:15", "05.08.2024",
      "20.07.2023 bis 03.08.2023", "20.07.2024 bis 03.08.2024", "02.04.2015", "03.05.2016",
      "04.06.2017", "Hund",       "1234,50",             "1000,00",    "-234,50",
      "-19,0",      "102,88",     "83,33",               "-19,55",     "++",
      "4",          "6",          "+2",                  "+50,0",      "800,00",
      "900,00",     "+100,00",    "+12,5",               "200,00",     "150,00",
      "-50,00",     "-25,0",      "7,7",                 "10,0",       "+2,3",
      "+29,9",
  };
  for (int field = 0; field < CKunde::kFieldCount; ++field) {
    EXPECT_EQ(k.GetFieldText(field).ToUtf8(), expected[field]) << "field " << field;
  }
  EXPECT_EQ(k.GetFieldText(60).Bytes(), "");
  EXPECT_EQ(k.GetFieldText(-1).Bytes(), "");
}

TEST(CKundeFields, DefaultsAndOddStoredValues) {
  CKunde k;
  ExpectTexts(k, {{1, "0"}, {2, ""}, {3, ""}, {10, "Nein"}, {15, ""}, {17, ""}, {18, ""}});
  EXPECT_FALSE(k.IsValid());

  k.SetAnrede(5);         // only from a damaged file: no text
  k.SetGeheimnummern(2);  // shown as yes, matched by its value
  k.SetStatus(3);         // two flags: no status
  ExpectTexts(k, {{2, ""}, {3, ""}, {10, "Ja"}});
  EXPECT_FALSE(k.MatchesCondition(10, 1, "Ja"));
  EXPECT_FALSE(k.MatchesCondition(10, 1, "Nein"));
  EXPECT_TRUE(k.MatchesCondition(10, 5, "Ja"));
}

TEST(CKundeFields, ConditionsByKind) {
  CKunde yes = Filled();
  CKunde no = Filled();
  no.SetGeheimnummern(0);
  using Case = ConditionCase<2>;  // yes, no
  const Case cases[] = {
      {10, 1, "ja", true, false},  {10, 1, "x-beliebig", false, true},
      {10, 2, "1", false, true},   {10, 7, "ja", false, false},
      {0, 9, "", true, true},      {60, 1, "", false, false},
  };
  ExpectConditions(yes, no, cases);

  // The status is matched by its name.
  for (int status : {1, 2, 4, 3, 0}) {
    CKunde k;
    k.SetStatus(status);
    EXPECT_EQ(k.MatchesCondition(2, 1, "Stammkunde"), status == 2) << status;
    EXPECT_EQ(k.MatchesCondition(2, 1, "stammkunde"), status == 2) << status;
  }

  const CKunde k = Filled();
  EXPECT_TRUE(k.MatchesCondition(1, 1, "10517"));
  EXPECT_TRUE(k.MatchesCondition(17, 5, "10000"));
  EXPECT_TRUE(CKunde().MatchesCondition(17, 1, "0"));  // no linked partner
  EXPECT_TRUE(k.MatchesCondition(3, 1, "herr"));
  EXPECT_TRUE(k.MatchesCondition(5, 1, "VIDURO"));
  EXPECT_TRUE(k.MatchesCondition(15, 3, "1.1.1970"));
  EXPECT_TRUE(k.MatchesCondition(31, 1, "20.07.2024"));
  EXPECT_TRUE(k.MatchesCondition(36, 5, "1234,4"));
  EXPECT_TRUE(k.MatchesCondition(43, 5, "1e300"));  // "++" is a number too
  EXPECT_TRUE(k.MatchesCondition(46, 1, "2"));
  EXPECT_TRUE(k.MatchesCondition(56, 1, "7,7"));
}

TEST(CKundeFields, Order) {
  CKunde filled = Filled();
  CKunde empty;
  CKunde a;
  a.SetBemerkungen("A");

  // Empty texts and missing dates come last; two empty ones are equal.
  EXPECT_EQ(empty.CompareField(CKunde(), 35), 0);
  EXPECT_EQ(a.CompareField(empty, 35), -1);
  EXPECT_EQ(empty.CompareField(a, 35), 1);
  EXPECT_EQ(filled.CompareField(empty, 15), -1);
  EXPECT_EQ(filled.CompareField(empty, 30), -1);

  // "++" sorts after every numeric increase.
  CKunde marker;
  marker.SetUmsatzSteig(kIncreaseMarker);
  CKunde large;
  large.SetUmsatzSteig(1e300);
  EXPECT_EQ(marker.GetFieldText(39).ToUtf8(), "++");
  EXPECT_EQ(large.CompareField(marker, 39), -1);
  EXPECT_EQ(marker.CompareField(large, 39), 1);

  // Values are compared, not their texts.
  CKunde small;
  small.SetUmsatzBzr1(0.001);
  CKunde smaller;
  smaller.SetUmsatzBzr1(0.0001);
  EXPECT_EQ(small.GetFieldText(36), smaller.GetFieldText(36));
  EXPECT_EQ(smaller.CompareField(small, 36), -1);
  CKunde ten;
  ten.SetKundenNr(100000);
  CKunde nine;
  nine.SetKundenNr(99999);
  EXPECT_EQ(nine.CompareField(ten, 1), -1);

  // Birthdays order by date, not as anniversaries.
  CKunde older;
  older.SetGeburtsdatum(CDatum(1950, 12, 1));
  CKunde younger;
  younger.SetGeburtsdatum(CDatum(1960, 1, 1));
  EXPECT_EQ(older.CompareField(younger, 15), -1);

  EXPECT_EQ(filled.CompareField(empty, 0), 0);
  EXPECT_EQ(filled.CompareField(empty, 60), 0);
}

TEST(CKundeFields, EqualityCoversEveryFieldAndBothAnalyses) {
  const CKunde base = Filled();
  EXPECT_TRUE(base.IsEqual(Filled()));

  CKunde statistics = base;
  statistics.SetNachbestellAnteilSteig(29.8);
  EXPECT_FALSE(statistics.IsEqual(base));

  CKunde skin = base;
  skin.GetSkinData().SetHautbildFlag(65, true);
  EXPECT_FALSE(skin.IsEqual(base));

  CKunde health = base;
  health.GetHealthData().SetZaehler(0, 1);
  EXPECT_FALSE(health.IsEqual(base));

  CKunde note = base;
  note.GetHealthData().SetNotiz("x");
  EXPECT_FALSE(note.IsEqual(base));

  // Equality is by the field texts: values that show alike are equal.
  CKunde rounded = base;
  rounded.SetUmsatzBzr1(1234.501);
  EXPECT_TRUE(rounded.IsEqual(base));
}

// ---------------------------------------------------------------- operations

TEST(CKundeOperations, DisplayName) {
  CKunde k;
  k.SetKundenNr(10517);
  k.SetAnrede(0);
  k.SetVorname("Zedo");
  k.SetNachname("Viduro");
  k.SetGeburtsname("Rizid");
  k.SetGeburtsdatum(CDatum(1961, 5, 3));
  EXPECT_EQ(k.GetDisplayName(true, true).ToUtf8(), "10517 / Frau Zedo Viduro geb. Rizid (03.05.1961)");
  EXPECT_EQ(k.GetDisplayName(false, false).ToUtf8(), "Frau Zedo Viduro");
  EXPECT_EQ(k.GetDisplayName(true, false).ToUtf8(), "10517 / Frau Zedo Viduro");

  CKunde bare;
  bare.SetKundenNr(10001);
  EXPECT_EQ(bare.GetDisplayName(true, false).ToUtf8(), "10001 /");
  EXPECT_EQ(bare.GetDisplayName(true, true).ToUtf8(), "10001 /");
  EXPECT_EQ(bare.GetDisplayName(false, true).ToUtf8(), "");

  CKunde firstOnly;
  firstOnly.SetVorname("Zedo");
  firstOnly.SetGeburtsdatum(CDatum(1961, 5, 3));
  EXPECT_EQ(firstOnly.GetDisplayName(false, true).ToUtf8(), "Zedo (03.05.1961)");
  firstOnly.SetAnrede(7);  // no such salutation
  EXPECT_EQ(firstOnly.GetDisplayName(false, false).ToUtf8(), "Zedo");
}

TEST(CKundeOperations, PartnerCopiedFromTheLinkedCustomer) {
  CKunde partner;
  partner.SetKundenNr(10600);
  partner.SetAnrede(1);
  partner.SetVorname("Karl");
  partner.SetNachname("Viduro");
  partner.SetGeburtsdatum(CDatum(1958, 11, 20));

  CKunde k;
  k.SetKundenNr(10517);
  EXPECT_EQ(k.GetPartnerName().ToUtf8(), "");
  k.CopyPartnerData(partner);
  ExpectTexts(k, {{17, "10600"}, {18, "Herr"}, {19, "Karl"}, {20, "Viduro"}, {21, "20.11.1958"}});
  EXPECT_EQ(k.GetPartnerName().ToUtf8(), "Herr Karl Viduro");
  k.SetPartnerVorname("");
  k.SetPartnerAnrede(2);
  EXPECT_EQ(k.GetPartnerName().ToUtf8(), "Viduro");
}

TEST(CKundeOperations, ClearStatisticsTouchesOnlyTheStatistics) {
  CKunde k = Filled();
  k.ClearStatistics();
  const CKunde reference = Filled();
  const CKunde empty;
  for (int field = 1; field < CKunde::kFieldCount; ++field) {
    const CKunde& expected = field >= 36 ? empty : reference;
    EXPECT_EQ(k.GetFieldText(field), expected.GetFieldText(field)) << "field " << field;
  }
  k.ConvertCurrency(2.0, 1.0);  // nothing to convert
  EXPECT_EQ(k.GetFieldText(36).ToUtf8(), "0,00");
}

TEST(CKundeOperations, Validity) {
  struct Case {
    const char* what;
    void (*change)(CKunde&);
    bool valid;
  };
  const Case cases[] = {
      {"complete", [](CKunde&) {}, true},
      {"number 9999", [](CKunde& k) { k.SetKundenNr(9999); }, false},
      {"number 10000", [](CKunde& k) { k.SetKundenNr(10000); }, true},
      {"number 100000", [](CKunde& k) { k.SetKundenNr(100000); }, false},
      {"status 0", [](CKunde& k) { k.SetStatus(0); }, false},
      {"status two flags", [](CKunde& k) { k.SetStatus(6); }, false},
      {"status 1 << 14", [](CKunde& k) { k.SetStatus(1 << 14); }, false},
      {"status 1 << 13", [](CKunde& k) { k.SetStatus(1 << 13); }, true},
      {"salutation 2", [](CKunde& k) { k.SetAnrede(2); }, true},
      {"salutation 3", [](CKunde& k) { k.SetAnrede(3); }, false},
      {"salutation -1", [](CKunde& k) { k.SetAnrede(-1); }, false},
      {"no names", [](CKunde& k) { k.SetVorname(""); k.SetNachname(""); }, false},
      {"last name only", [](CKunde& k) { k.SetVorname(""); }, true},
      {"first name only", [](CKunde& k) { k.SetNachname(""); }, true},
      {"no mail address", [](CKunde& k) { k.SetEmail(""); }, true},
      {"bad mail address", [](CKunde& k) { k.SetEmail("kein at"); }, false},
      {"no birthday", [](CKunde& k) { k.SetGeburtsdatum(CDatum()); }, true},
      {"birthday 1795", [](CKunde& k) { k.SetGeburtsdatum(CDatum(1795, 12, 31)); }, false},
      {"partner is the customer", [](CKunde& k) { k.SetPartnerNr(10517); }, false},
      {"partner held here, odd salutation",
       [](CKunde& k) { k.SetPartnerNr(0); k.SetPartnerAnrede(9); }, true},
      {"linked partner, odd salutation", [](CKunde& k) { k.SetPartnerAnrede(9); }, false},
      {"linked partner 9999", [](CKunde& k) { k.SetPartnerNr(9999); }, false},
      {"partner birthday 2705",
       [](CKunde& k) { k.SetPartnerGeburtsdatum(CDatum(2705, 1, 1)); }, false},
      {"wedding 1795", [](CKunde& k) { k.SetHochzeitsdatum(CDatum(1795, 1, 1)); }, false},
      {"last contact 1795", [](CKunde& k) { k.SetLetzterKontakt(CDatum(1795, 1, 1)); }, false},
      {"next contact 2705", [](CKunde& k) { k.SetNaechsterKontakt(CDatum(2705, 1, 1)); }, false},
      {"customer since 1795", [](CKunde& k) { k.SetKundeSeit(CDatum(1795, 1, 1)); }, false},
      {"TA 1795", [](CKunde& k) { k.SetTaDatum(CDatum(1795, 1, 1)); }, false},
      {"GV 1795", [](CKunde& k) { k.SetGvDatum(CDatum(1795, 1, 1)); }, false},
      {"GP 1795", [](CKunde& k) { k.SetGpDatum(CDatum(1795, 1, 1)); }, false},
      {"derived dates are not tested",
       [](CKunde& k) { k.SetLetzterTermin(CDatum(1795, 1, 1)); k.SetUmsatzBzr1(-1); }, true},
  };
  for (const Case& c : cases) {
    CKunde k = Filled();
    c.change(k);
    EXPECT_EQ(k.IsValid(), c.valid) << c.what;
  }
}
