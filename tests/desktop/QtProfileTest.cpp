#include "desktop/QtProfile.h"

#include <gtest/gtest.h>

#include "TempFolderQt.h"

TEST(QtProfile, ValuesSurviveTheIniFile) {
  const TempFolder dir("profile");
  const QString file = QtFilePath(dir, QStringLiteral("pelk.ini"));
  {
    QtProfile profile(file);
    profile.WriteInt("SortKrit", "Kun_SortKey[0]", 3);
    profile.WriteString("Setting", "Text", CStr::FromBytes("@J\xE4nner \x80 = ; [x]"));
    profile.WriteBinary("SpLay", "Kun_SpLay", {0x00, 0xFF, 0x40, 0x0A});
    profile.Sync();
  }
  QtProfile profile(file);
  EXPECT_EQ(profile.GetInt("SortKrit", "Kun_SortKey[0]", -1), 3);
  EXPECT_EQ(profile.GetString("Setting", "Text", CStr()).Bytes(), "@J\xE4nner \x80 = ; [x]");
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(profile.GetBinary("SpLay", "Kun_SpLay", bytes));
  EXPECT_EQ(bytes, (std::vector<unsigned char>{0x00, 0xFF, 0x40, 0x0A}));

  EXPECT_EQ(profile.GetInt("Setting", "Text", 9), 9);              // not a number
  EXPECT_EQ(profile.GetString("SpLay", "Kun_SpLay", CStr("d")).Bytes(), "d");  // binary
  EXPECT_FALSE(profile.GetBinary("Setting", "Text", bytes));
  EXPECT_EQ(profile.GetInt("Setting", "Fehlt", 4), 4);
  EXPECT_FALSE(profile.HasValue("Setting", "Fehlt"));
}
