#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingProfile.h"
#include "platform/TestPlatform.h"
#include "records/CExtraktParam.h"
#include "records/CSortKeys.h"
#include "records/CSuchParam.h"
#include "text/Comparison.h"

namespace {

// The test doubles with the recording profile in place of the plain one.
class CriteriaProfile : public ::testing::Test {
 protected:
  CriteriaProfile() { platform.InstallInstead(&profile); }

  TestPlatform platform;  // uninstalls everything when the test ends
  RecordingProfile profile;
};

CExtraktParam SampleExtrakt() {
  CExtraktParam param;
  param.SetCondition(0, 2, 5, kOpEqual, CStr("Müller"));
  param.SetCondition(3, 7, 59, kOpContains, CStr("Graz"));
  param.SetCondition(7, 1, 12, kOpGreaterEqual, CStr("01.01.2020"));
  param.SetLink(0, CExtraktParam::kOr);
  param.SetLink(6, CExtraktParam::kOr);
  return param;
}

CSuchParam SampleSuch() {
  CSuchParam param;
  param.SetText(CStr("Jänner €"));
  param.SetFieldMask(0x8000000000000102ULL);
  param.SetExact(true);
  return param;
}

}  // namespace

TEST(CSortKeys, ConstructionAndSet) {
  const CSortKeys none;
  EXPECT_EQ(none, CSortKeys(0, 0, 0, 1, 1, 1));

  const CSortKeys keys(4, 2, 9, -1, 1, -1);
  EXPECT_EQ(keys.key[0], 4);
  EXPECT_EQ(keys.key[1], 2);
  EXPECT_EQ(keys.key[2], 9);
  EXPECT_EQ(keys.dir[0], -1);
  EXPECT_EQ(keys.dir[1], 1);
  EXPECT_EQ(keys.dir[2], -1);

  CSortKeys other;
  EXPECT_EQ(&other.Set(4, 2, 9, -1, 1, -1), &other);
  EXPECT_EQ(other, keys);
  EXPECT_NE(other, none);
}

TEST(CSortKeys, SetPrimaryRotatesTheKeys) {
  struct Case {
    const char* what;
    std::vector<int> clicks;  // fields clicked in turn, each with direction +1
    CSortKeys expected;
  };
  const CSortKeys start(3, 7, 9, -1, 1, -1);
  const Case cases[] = {
      {"same column flips", {3}, CSortKeys(3, 7, 9, 1, 1, -1)},
      {"same column twice gives back the first direction", {3, 3}, start},
      {"new column pushes the keys down", {5}, CSortKeys(5, 3, 7, 1, -1, 1)},
      {"then the new primary flips", {5, 5}, CSortKeys(5, 3, 7, -1, -1, 1)},
      {"key 1 becomes primary and stays as key 2", {7}, CSortKeys(7, 3, 7, 1, -1, 1)},
      {"two new columns", {5, 6}, CSortKeys(6, 5, 3, 1, 1, -1)},
  };
  for (const Case& c : cases) {
    CSortKeys keys = start;
    for (int field : c.clicks) keys.SetPrimary(field, 1);
    EXPECT_EQ(keys, c.expected) << c.what;
  }
}

TEST_F(CriteriaProfile, SortKeysRoundTripUnderTheirNames) {
  const CSortKeys saved(12, 0, 59, -1, 1, -1);
  saved.Save("SortKrit", "Kun");

  EXPECT_EQ(profile.writes,
            (std::vector<std::string>{"SortKrit/Kun_SortKey[0]", "SortKrit/Kun_SortDir[0]",
                                      "SortKrit/Kun_SortKey[1]", "SortKrit/Kun_SortDir[1]",
                                      "SortKrit/Kun_SortKey[2]", "SortKrit/Kun_SortDir[2]"}));
  EXPECT_EQ(profile.GetInt("SortKrit", "Kun_SortKey[2]", 0), 59);
  EXPECT_EQ(profile.GetInt("SortKrit", "Kun_SortDir[0]", 0), -1);

  CSortKeys loaded(1, 2, 3, 1, 1, 1);
  loaded.Load("SortKrit", "Kun");
  EXPECT_EQ(loaded, saved);

  // Another prefix or section finds nothing and keeps what it has.
  CSortKeys other(1, 2, 3, 1, -1, 1);
  other.Load("SortKrit", "Pro");
  other.Load("Lst", "Kun");
  EXPECT_EQ(other, CSortKeys(1, 2, 3, 1, -1, 1));
}

TEST_F(CriteriaProfile, DamagedSortKeyValuesKeepTheCurrentOnes) {
  const CSortKeys current(4, 5, 6, -1, 1, -1);
  struct Case {
    const char* name;
    int stored;
  };
  const Case cases[] = {
      {"Kun_SortKey[0]", 60}, {"Kun_SortKey[1]", -1}, {"Kun_SortKey[2]", 1000},
      {"Kun_SortDir[0]", 0},  {"Kun_SortDir[1]", 2},  {"Kun_SortDir[2]", -2},
  };
  for (const Case& c : cases) {
    profile.Clear();
    profile.WriteInt("SortKrit", c.name, c.stored);
    CSortKeys keys = current;
    keys.Load("SortKrit", "Kun");
    EXPECT_EQ(keys, current) << c.name << " = " << c.stored;
  }

  // A text where a number belongs is ignored; the valid values beside it count.
  profile.Clear();
  profile.WriteString("SortKrit", "Kun_SortKey[0]", CStr("7"));
  profile.WriteInt("SortKrit", "Kun_SortKey[1]", 0);
  profile.WriteInt("SortKrit", "Kun_SortDir[2]", 1);
  CSortKeys keys = current;
  keys.Load("SortKrit", "Kun");
  EXPECT_EQ(keys, CSortKeys(4, 0, 6, -1, 1, 1));
}

TEST_F(CriteriaProfile, SearchParametersRoundTripUnderTheirNames) {
  const CSuchParam saved = SampleSuch();
  saved.Save("SuchKrit", "Ums");

  EXPECT_EQ(profile.writes,
            (std::vector<std::string>{"SuchKrit/Ums_SuchTxt", "SuchKrit/Ums_SuchParam",
                                      "SuchKrit/Ums_SuchExact"}));
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(profile.GetBinary("SuchKrit", "Ums_SuchParam", bytes));
  EXPECT_EQ(bytes, (std::vector<unsigned char>{0x02, 0x01, 0, 0, 0, 0, 0, 0x80}));
  EXPECT_EQ(profile.GetString("SuchKrit", "Ums_SuchTxt", CStr()).Bytes(), "J\xE4nner \x80");
  EXPECT_EQ(profile.GetInt("SuchKrit", "Ums_SuchExact", 0), 1);

  CSuchParam loaded;
  loaded.Load("SuchKrit", "Ums");
  EXPECT_EQ(loaded, saved);
  EXPECT_TRUE(loaded.IsFieldSelected(1));
  EXPECT_TRUE(loaded.IsFieldSelected(8));
  EXPECT_TRUE(loaded.IsFieldSelected(63));
  EXPECT_FALSE(loaded.IsFieldSelected(0));
}

TEST_F(CriteriaProfile, SearchMaskOfAnotherSizeOrKindReadsAsZero) {
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    bool binary;
  };
  const Case cases[] = {
      {"4 bytes", {0xFF, 0xFF, 0xFF, 0xFF}, true},
      {"9 bytes", std::vector<unsigned char>(9, 0xFF), true},
      {"empty", {}, true},
      {"an integer", {}, false},
  };
  for (const Case& c : cases) {
    profile.Clear();
    if (c.binary) {
      profile.WriteBinary("SuchKrit", "Kun_SuchParam", c.bytes);
    } else {
      profile.WriteInt("SuchKrit", "Kun_SuchParam", 6);
    }
    CSuchParam param = SampleSuch();
    param.Load("SuchKrit", "Kun");
    EXPECT_EQ(param.GetFieldMask(), 0U) << c.what;
  }
}

TEST_F(CriteriaProfile, SearchExactFlagIsSetOnlyByAStoredOne) {
  struct Case {
    int stored;
    bool exact;
  };
  for (const Case c :
       {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}, Case{256 + 1, false}}) {
    profile.WriteInt("SuchKrit", "Kun_SuchExact", c.stored);
    CSuchParam param = SampleSuch();
    param.Load("SuchKrit", "Kun");
    EXPECT_EQ(param.IsExact(), c.exact) << c.stored;
  }
  profile.WriteString("SuchKrit", "Kun_SuchExact", CStr("1"));
  CSuchParam param = SampleSuch();
  param.Load("SuchKrit", "Kun");
  EXPECT_FALSE(param.IsExact());
}

TEST_F(CriteriaProfile, MissingSearchValuesKeepTheTextAndClearMaskAndFlag) {
  CSuchParam param = SampleSuch();
  param.Load("SuchKrit", "Kun");
  EXPECT_EQ(param.GetText(), CStr("Jänner €"));
  EXPECT_EQ(param.GetFieldMask(), 0U);
  EXPECT_FALSE(param.IsExact());

  // A text stored as a number is ignored as well.
  profile.WriteInt("SuchKrit", "Kun_SuchTxt", 5);
  param.Load("SuchKrit", "Kun");
  EXPECT_EQ(param.GetText(), CStr("Jänner €"));
}

TEST(CSuchParam, FieldSelectionAndCopies) {
  CSuchParam param;
  param.SelectField(0, true);
  param.SelectField(59, true);
  param.SelectField(64, true);  // outside the mask: ignored
  param.SelectField(-1, true);
  EXPECT_EQ(param.GetFieldMask(), (std::uint64_t{1} << 59) | 1U);
  param.SelectField(0, false);
  EXPECT_EQ(param.GetFieldMask(), std::uint64_t{1} << 59);
  EXPECT_FALSE(param.IsFieldSelected(64));
  EXPECT_FALSE(param.IsFieldSelected(-1));

  CSuchParam copy = SampleSuch();
  copy = param;
  EXPECT_EQ(copy, param);
  param.SetText(CStr("anders"));
  EXPECT_TRUE(copy.GetText().IsEmpty());  // the copy owns its own text
}

TEST_F(CriteriaProfile, ExtractParametersRoundTripUnderTheirNames) {
  const CExtraktParam saved = SampleExtrakt();
  saved.Save("ExtractKrit", "Pro");

  // Per condition: priority, field, operator, text and (not after the last) link.
  ASSERT_EQ(profile.writes.size(), 8U * 4 + 7);
  const std::vector<std::string> firstCondition(profile.writes.begin(),
                                                profile.writes.begin() + 6);
  EXPECT_EQ(firstCondition,
            (std::vector<std::string>{"ExtractKrit/Pro_ExPrior[0]", "ExtractKrit/Pro_ExParam[0]",
                                      "ExtractKrit/Pro_ExOp[0]", "ExtractKrit/Pro_ExRefStr[0]",
                                      "ExtractKrit/Pro_ExLogig[0]", "ExtractKrit/Pro_ExPrior[1]"}));
  const std::vector<std::string> lastCondition(profile.writes.end() - 5, profile.writes.end());
  EXPECT_EQ(lastCondition,
            (std::vector<std::string>{"ExtractKrit/Pro_ExLogig[6]", "ExtractKrit/Pro_ExPrior[7]",
                                      "ExtractKrit/Pro_ExParam[7]", "ExtractKrit/Pro_ExOp[7]",
                                      "ExtractKrit/Pro_ExRefStr[7]"}));
  EXPECT_EQ(profile.GetInt("ExtractKrit", "Pro_ExParam[3]", 0), 59);
  EXPECT_EQ(profile.GetInt("ExtractKrit", "Pro_ExOp[3]", 0), kOpContains);
  EXPECT_EQ(profile.GetInt("ExtractKrit", "Pro_ExPrior[7]", 0), 1);
  EXPECT_EQ(profile.GetString("ExtractKrit", "Pro_ExRefStr[0]", CStr()).Bytes(), "M\xFCller");
  EXPECT_EQ(profile.GetInt("ExtractKrit", "Pro_ExLogig[6]", 0), 1);

  CExtraktParam loaded;
  loaded.Load("ExtractKrit", "Pro");
  EXPECT_EQ(loaded, saved);
}

TEST_F(CriteriaProfile, DamagedOrMissingExtractValuesKeepTheCurrentOnes) {
  const CExtraktParam current = SampleExtrakt();
  struct Case {
    const char* name;
    int stored;
  };
  const Case cases[] = {
      {"Kun_ExPrior[0]", 8},  {"Kun_ExPrior[3]", -1}, {"Kun_ExParam[0]", 60},
      {"Kun_ExParam[7]", -5}, {"Kun_ExOp[3]", 8},     {"Kun_ExOp[0]", -1},
      {"Kun_ExLogig[0]", 2},  {"Kun_ExLogig[6]", -1}, {"Kun_ExRefStr[0]", 3},  // number for text
      {"Kun_ExLogig[7]", 0},  // no such link: never read
  };
  for (const Case& c : cases) {
    profile.Clear();
    profile.WriteInt("ExtractKrit", c.name, c.stored);
    CExtraktParam param = current;
    param.Load("ExtractKrit", "Kun");
    EXPECT_EQ(param, current) << c.name << " = " << c.stored;
  }

  // Valid values replace only their own member.
  profile.Clear();
  profile.WriteInt("ExtractKrit", "Kun_ExOp[3]", kOpNone);
  profile.WriteString("ExtractKrit", "Kun_ExRefStr[7]", CStr());
  profile.WriteInt("ExtractKrit", "Kun_ExLogig[0]", CExtraktParam::kAnd);
  CExtraktParam param = current;
  param.Load("ExtractKrit", "Kun");
  CExtraktParam expected = current;
  expected.SetOperator(3, kOpNone);
  expected.SetReference(7, CStr());
  expected.SetLink(0, CExtraktParam::kAnd);
  EXPECT_EQ(param, expected);
}

TEST(CExtraktParam, AccessorsRefuseIndicesOutsideTheTables) {
  CExtraktParam param;
  EXPECT_THROW(param.GetPriority(8), std::out_of_range);
  EXPECT_THROW(param.SetField(-1, 3), std::out_of_range);
  EXPECT_THROW(param.GetLink(7), std::out_of_range);
  EXPECT_NO_THROW(param.SetLink(6, CExtraktParam::kOr));
  EXPECT_EQ(param.GetLink(6), CExtraktParam::kOr);
}
