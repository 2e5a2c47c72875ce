#include "desktop/QtText.h"

#include <gtest/gtest.h>

TEST(QtText, EveryCodePageByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  bool lossy = false;
  const CStr back = FromQString(ToQString(CStr::FromBytes(all)), &lossy);
  EXPECT_EQ(back.Bytes(), all);
  EXPECT_FALSE(lossy);
}

TEST(QtText, EuroSignAndUmlautsCross) {
  EXPECT_EQ(ToQString(CStr::FromBytes("\x80 J\xE4nner")), QString::fromUtf8("€ Jänner"));
  EXPECT_EQ(FromQString(QString::fromUtf8("Größer €")).Bytes(), "Gr\xF6\xDF" "er \x80");
}

TEST(QtText, CharactersOutsideTheCodePageAreRefusedOrMarked) {
  const QString foreign = QString::fromUtf8("Zoë ✓ 中");
  EXPECT_FALSE(IsRepresentable(foreign));
  EXPECT_TRUE(IsRepresentable(QString::fromUtf8("Zoë „Anna“ – 5 €")));
  bool lossy = false;
  EXPECT_EQ(FromQString(foreign, &lossy).Bytes(), "Zo\xEB ? ?");
  EXPECT_TRUE(lossy);
}
