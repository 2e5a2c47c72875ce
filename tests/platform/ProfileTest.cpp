#include <gtest/gtest.h>

#include "platform/MemoryProfile.h"

TEST(Profile, ValuesKeepTheirKind) {
  MemoryProfile profile;
  profile.WriteInt("Setting", "AutoBkup", 1);
  profile.WriteString("Setting", "Name", CStr("Jänner €"));
  profile.WriteBinary("SpLay", "Kun_SpLay", {0x00, 0xFF, 0x10});

  EXPECT_EQ(profile.GetInt("Setting", "AutoBkup", 7), 1);
  EXPECT_EQ(profile.GetString("Setting", "Name", CStr()).Bytes(), "J\xE4nner \x80");
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(profile.GetBinary("SpLay", "Kun_SpLay", bytes));
  EXPECT_EQ(bytes, (std::vector<unsigned char>{0x00, 0xFF, 0x10}));

  // Missing values and values of another kind give the default.
  EXPECT_EQ(profile.GetInt("Setting", "Fehlt", 7), 7);
  EXPECT_EQ(profile.GetInt("Setting", "Name", 7), 7);
  EXPECT_EQ(profile.GetString("Setting", "AutoBkup", CStr("x")).Bytes(), "x");
  EXPECT_FALSE(profile.GetBinary("Setting", "Name", bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(profile.HasValue("Setting", "AutoBkup"));
  EXPECT_FALSE(profile.HasValue("setting", "AutoBkup"));
}

TEST(Profile, OutOfRangeIntegersFallBackToTheDefault) {
  MemoryProfile profile;
  struct Case {
    int stored;
    int expected;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}};
  for (const Case& c : cases) {
    profile.WriteInt("Setting", "AutoBkup", c.stored);
    EXPECT_EQ(profile.GetIntInRange("Setting", "AutoBkup", 1, 0, 1), c.expected) << c.stored;
  }
}
