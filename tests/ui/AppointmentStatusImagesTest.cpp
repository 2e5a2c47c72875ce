#include "ui/AppointmentStatusImages.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

TEST(AppointmentStatusImages, FiveDistinctTwelvePixelPicturesOnATransparentGround) {
  std::set<QByteArray> seen;
  for (int index = 0; index < kAppointmentStatusImageCount; ++index) {
    const QImage image = AppointmentStatusImage(index).toImage();
    ASSERT_EQ(image.size(), QSize(12, 12)) << index;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << index;  // the corners show the ground
    EXPECT_NE(qAlpha(image.pixel(6, 6)), 0) << index;  // the middle is drawn
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    seen.insert(QByteArray(reinterpret_cast<const char*>(argb.constBits()), argb.sizeInBytes()));
  }
  EXPECT_EQ(seen.size(), 5u);
  for (int index : {-1, kAppointmentStatusImageCount}) {
    EXPECT_TRUE(AppointmentStatusImage(index).isNull()) << index;
  }
}
