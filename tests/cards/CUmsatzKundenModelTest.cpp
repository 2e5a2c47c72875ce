#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <vector>

#include "cards/CUmsatzKundenModel.h"

namespace {

QStringList Entries(const CUmsatzKundenModel& model) {
  QStringList entries;
  for (int row = 0; row < model.rowCount(); ++row) entries << model.data(model.index(row)).toString();
  return entries;
}

// The rows a combo over the model finds by its texts are the ones the model
// gives for the numbers, also for the extra number and numbers not shown.
TEST(CUmsatzKundenModelTest, RowsOfNumbersAreTheRowsOfTheirTexts) {
  struct Case {
    std::vector<int> numbers;
    int extra;
    QStringList entries;
    int longest;
  };
  const Case cases[] = {
      {{}, 0, {}, 1},
      {{10009, 10042}, 0, {"10009", "10042"}, 5},
      {{10009, 10042}, 10020, {"10009", "10042", "10020"}, 5},
      {{7, 10042}, 123456, {"7", "10042", "123456"}, 6},
      {{}, 10042, {"10042"}, 5},
  };
  for (const Case& c : cases) {
    CUmsatzKundenModel model;
    model.SetNumbers(c.numbers);
    model.SetExtra(c.extra);
    EXPECT_EQ(Entries(model), c.entries);
    EXPECT_EQ(model.LongestText(), c.longest);
    QComboBox combo;
    combo.setModel(&model);
    for (int number : {0, 7, 10009, 10020, 10042, 123456, -1}) {
      EXPECT_EQ(model.RowOfNumber(number), combo.findText(QString::number(number))) << number;
    }
  }
}

// Another extra number takes the last row; none leaves the numbers alone.
TEST(CUmsatzKundenModelTest, TheExtraNumberFollowsTheShownSale) {
  CUmsatzKundenModel model;
  model.SetNumbers({10009, 10042});
  model.SetExtra(10020);
  model.SetExtra(10030);
  EXPECT_EQ(Entries(model), QStringList({"10009", "10042", "10030"}));
  EXPECT_EQ(model.RowOfNumber(10020), -1);
  model.SetExtra(0);
  EXPECT_EQ(Entries(model), QStringList({"10009", "10042"}));
  model.SetExtra(10020);
  model.SetNumbers({10001});
  EXPECT_EQ(Entries(model), QStringList({"10001"}));
}

}  // namespace
