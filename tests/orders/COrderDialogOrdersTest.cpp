#include "orders/COrderDialogOrders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "FileSizeLimit.h"
#include "OrderSamples.h"
#include "TempFolder.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"

namespace {

// The program directory in a temporary folder holding the valid sample order
// as the unfinished order; the clock stands in January 2026.
class COrderDialogOrdersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::SetProgramDir(dir_.Str());
    std::filesystem::create_directories(dir_.PathOf("bestellungen"));
    ASSERT_TRUE(order_samples::ValidOrder().SavePending());
    orders_.Start();
    platform.prompts.Reset();
  }
  void TearDown() override { Platform::SetProgramDir(""); }

  // The shown order with another orderer, as the controls would give it.
  void Edit() { orders_.Shown().SetBestellerName(CStr("Huber, Eva")); }
  bool ShownIsPending() const { return !(orders_.Shown() != orders_.Pending()); }

  TestPlatform platform;
  TempFolder dir_{"orderstate"};
  COrderDialogOrders orders_;
};

}  // namespace

// The unfinished order with today's date, this month and the month's first
// free number; without its file an empty order, after the reader said so.
TEST_F(COrderDialogOrdersTest, StartsFromTheUnfinishedOrderWithTodaysNumber) {
  for (const bool withFile : {true, false}) {
    SCOPED_TRACE(withFile);
    if (!withFile) std::filesystem::remove(CBestellung::PendingPath());
    platform.prompts.Reset();
    COrderDialogOrders orders;
    orders.Start();
    EXPECT_EQ(orders.Shown().GetBestellerName(), CStr(withFile ? "Müller, Anna" : ""));
    EXPECT_EQ(orders.Shown().GetCount(), withFile ? 2 : 0);
    EXPECT_EQ(orders.Shown().GetBestellDatum(), CDatum(2026, 1, 15));
    EXPECT_EQ(orders.Shown().GetAbrechnungsMonat(), 0);
    EXPECT_EQ(orders.Shown().GetOrderNr(), CStr("202601_01"));
    EXPECT_EQ(platform.prompts.Boxes().empty(), withFile);
    EXPECT_FALSE(orders.IsDirty());
    EXPECT_FALSE(orders.Shown() != orders.Pending());
  }
}

// Saving a completed order: the file holds the shown order, the unfinished
// order starts anew from its file with the next free number, and the shown
// order counts as saved.
TEST_F(COrderDialogOrdersTest, ACompletedSaveStartsTheUnfinishedOrderAnew) {
  orders_.Shown().SetOrderNr(CStr("202601_01"));
  Edit();
  ASSERT_TRUE(orders_.IsDirty());
  const std::string path = CBestellung::CompletedFolder() + "202601_01.bst";
  ASSERT_TRUE(orders_.SaveCompleted(path));
  CBestellung written;
  ASSERT_TRUE(written.Load(path, true));
  EXPECT_EQ(written.GetBestellerName(), CStr("Huber, Eva"));
  EXPECT_FALSE(orders_.IsDirty());
  EXPECT_EQ(orders_.Pending().GetOrderNr(), CStr("202601_02"));
  EXPECT_EQ(orders_.Pending().GetBestellerName(), CStr("Müller, Anna"));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// Saving the unfinished order makes the shown order the saved and the
// unfinished one; restoring shows the unfinished order again.
TEST_F(COrderDialogOrdersTest, TheUnfinishedOrderIsSavedAndRestored) {
  Edit();
  ASSERT_TRUE(orders_.SavePending());
  EXPECT_FALSE(orders_.IsDirty());
  EXPECT_TRUE(ShownIsPending());
  CBestellung reread;
  ASSERT_TRUE(reread.Load(CBestellung::PendingPath(), false));
  EXPECT_EQ(reread.GetBestellerName(), CStr("Huber, Eva"));

  orders_.Shown().SetBestellerName(CStr("Someone"));
  EXPECT_TRUE(orders_.IsDirty());
  orders_.RestorePending();
  EXPECT_EQ(orders_.Shown().GetBestellerName(), CStr("Huber, Eva"));
  EXPECT_FALSE(orders_.IsDirty());
}

// A save that fails (the completed order not valid, or a file that cannot
// be written) has told the user and moves no order: closing still warns.
TEST_F(COrderDialogOrdersTest, AFailedSaveChangesNoOrder) {
  struct Case {
    const char* what;
    bool completed;
    bool valid;
  };
  for (const Case& c : {Case{"completed, not valid", true, false}, Case{"completed, no room", true, true},
                        Case{"unfinished, no room", false, true}}) {
    SCOPED_TRACE(c.what);
    orders_.Start();
    orders_.TakeShownAsSaved();
    const CBestellung saved = orders_.Saved();
    const CBestellung pending = orders_.Pending();
    Edit();
    if (!c.valid) orders_.Shown().SetLieferant(0, CStr());
    platform.prompts.Reset();
    {
      std::optional<FileSizeLimit> limit;
      if (c.valid) limit.emplace(64);
      const std::string path = CBestellung::CompletedFolder() + "fails.bst";
      EXPECT_FALSE(c.completed ? orders_.SaveCompleted(path) : orders_.SavePending());
    }
    EXPECT_TRUE(orders_.IsDirty());
    EXPECT_FALSE(orders_.Saved() != saved);
    EXPECT_FALSE(orders_.Pending() != pending);
    EXPECT_EQ(platform.prompts.Boxes().size(), 1U);
  }
}
