#include "orders/OrderMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderSamples.h"
#include "database/orders/CBestellung.h"
#include "platform/TestPlatform.h"

namespace {

using order_samples::Position;

constexpr const char* kLoadCaption = "Erledigte Bestellung laden ...";

// The four refusals of a merge, their texts, and what OK and Cancel do.
TEST(OrderMerge, AsksAboutEveryPositionThatDoesNotFit) {
  CBestellung edited = order_samples::ValidOrder();  // A-100 1 unit, B-200 3 units at 100,00
  CBestellung maxed = edited;
  maxed.SetPosition(1, Position("B-200", 9999, 100.0, 40.0, 10.0, "Geschenk"));
  CBestellung full = order_samples::ValidOrder();
  for (int i = full.GetCount(); i < CBestellung::kMaxPositions; ++i) {
    full.AddPosition(Position(CStr::Format("N-%03d", i).c_str(), 1, 1.0));
  }
  CBestellung loaded = order_samples::ValidOrder();
  loaded.SetOrderNr("200904_02");
  loaded.SetBestellDatum(CDatum(2009, 4, 2));
  const CStr tail = "\nWählen Sie \"Abbrechen\" um den Ladevorgang abzubrechen.";
  const CStr skip =
      "\n\nWählen Sie \"Ok\" um den Ladvorgang ohne dieser Bestellposition fortzusetzen." + tail;
  const CStr fullText = CStr(
      "Die Bestellposition mit der Bestellnummer \"Z-1\" der Bestellung \"200904_02\" vom 02.04.2009\n"
      "konnte nicht in die aktuelle Bestellung aufgenommen werden, weil die Bestellliste voll ist!") + skip;
  const CStr unitsText = CStr(
      "Durch das Laden der Bestellung \"200904_02\" vom 02.04.2009 wurde die maximal zulässige Anzahl an\n"
      "Einheiten für die Bestellposition mit der Bestellnummer \"B-200\" überschritten!\n\n"
      "Wählen Sie \"Ok\" um die Einheiten auf den Maximalwert zu setzen und den Ladevorgang fortzusetzen.") + tail;
  const CStr renameText = CStr(
      "Für die Bestellposition mit der Bestellnummer \"A-100\" der Bestellung \"200904_02\" vom 02.04.2009 "
      "ist in der Bestellliste\nbereits eine Position mit gleichlautender Bestellnummer aber "
      "unterschiedlicher Spezifikation enthalten!\n\nWählen Sie \"Ok\" um die Bestellnummer der "
      "Bestellposition umzubenennen und den Ladevorgang fortzusetzen.") + tail;
  const CStr fullRenameText = CStr(
      "Für die Bestellposition mit der Bestellnummer \"A-100\" der Bestellung \"200904_02\" vom 02.04.2009 "
      "ist in\nder Bestellliste bereits eine Position mit gleichlautender Bestellnummer aber unterschiedlicher "
      "Spezifikation\nenthalten! Es können auch keine weiteren Bestellpositionen mehr in die Bestellliste "
      "aufgenommen werden,\nweil die Bestellliste voll ist!") + skip;

  struct Case {
    const char* name;
    CBestellung start;
    CBestellPosition incoming;
    PromptAnswer answer;
    CStr text;
    bool result;
    int count;                 // positions afterwards
    const char* checkNumber;   // a position to look at afterwards
    int checkUnits;
  };
  const Case cases[] = {
      {"full, OK skips", full, Position("Z-1", 1, 1.0), PromptAnswer::Ok, fullText, true, 105, "Z-1", -1},
      {"full, Cancel", full, Position("Z-1", 1, 1.0), PromptAnswer::Cancel, fullText, false, 105, "Z-1", -1},
      {"units, OK sets 9999", edited, Position("B-200", 9998, 100.0, 40.0, 10.0), PromptAnswer::Ok, unitsText,
       true, 2, "B-200", 9999},
      {"units already 9999", maxed, Position("B-200", 5, 100.0, 40.0, 10.0), PromptAnswer::Ok, unitsText, true,
       2, "B-200", 9999},
      {"units, Cancel", edited, Position("B-200", 9998, 100.0, 40.0, 10.0), PromptAnswer::Cancel, unitsText,
       false, 2, "B-200", 3},
      {"other price, renamed", edited, Position("A-100", 2, 13.0), PromptAnswer::Ok, renameText, true, 3, "A-100!",
       2},
      {"other price, Cancel", edited, Position("A-100", 2, 13.0), PromptAnswer::Cancel, renameText, false, 2,
       "A-100!", -1},
      {"other price, full", full, Position("A-100", 2, 13.0), PromptAnswer::Ok, fullRenameText, true, 105,
       "A-100!", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform platform;
    CBestellung after = c.start;
    CBestellung incoming = loaded;
    while (incoming.GetCount() > 0) incoming.RemovePosition(0);
    incoming.AddPosition(c.incoming);
    platform.prompts.Script(c.answer);
    EXPECT_EQ(order_merge::Merge(after, incoming), c.result);
    ASSERT_EQ(platform.prompts.Boxes().size(), 1U);
    const auto& box = platform.prompts.Boxes()[0];
    EXPECT_EQ(box.text.ToUtf8(), c.text.ToUtf8());
    EXPECT_EQ(box.caption.ToUtf8(), kLoadCaption);
    EXPECT_EQ(box.icon, PromptIcon::Warning);
    EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
    EXPECT_EQ(after.GetCount(), c.count);
    EXPECT_EQ(after.GetOrderNr(), c.start.GetOrderNr());  // the header stays
    int units = -1;
    for (int i = 0; i < after.GetCount(); ++i) {
      if (after.GetPosition(i).GetBestellNr() == CStr(c.checkNumber)) units = after.GetPosition(i).GetEinheiten();
    }
    EXPECT_EQ(units, c.checkUnits);
  }
}

// "A-100" at another price is renamed twice when "A-100!" is taken too; a
// cancel in the middle keeps what was merged before it.
TEST(OrderMerge, RenamingAppendsUntilTheNumberIsFreeAndCancelKeepsTheMergedPart) {
  CBestellung start = order_samples::ValidOrder();
  start.AddPosition(Position("A-100!", 1, 20.0));
  start.ComputeTotals();
  TestPlatform platform;
  CBestellung after = start;
  CBestellung incoming = order_samples::ValidOrder();
  while (incoming.GetCount() > 0) incoming.RemovePosition(0);
  incoming.AddPosition(Position("A-100", 1, 13.0));
  incoming.AddPosition(Position("AB-1", 4, 1.0));
  incoming.AddPosition(Position("B-200", 9998, 100.0, 40.0, 10.0));
  incoming.AddPosition(Position("D-400", 1, 1.0));
  platform.prompts.Script(PromptAnswer::Ok);
  platform.prompts.Script(PromptAnswer::Cancel);
  EXPECT_FALSE(order_merge::Merge(after, incoming));
  std::vector<std::string> numbers;
  for (int i = 0; i < after.GetCount(); ++i) numbers.push_back(after.GetPosition(i).GetBestellNr().ToUtf8());
  EXPECT_EQ(numbers, (std::vector<std::string>{"A-100", "A-100!", "A-100!!", "AB-1", "B-200"}));
  EXPECT_EQ(after.GetPosition(4).GetEinheiten(), 3);  // the cancelled one unchanged
  EXPECT_EQ(platform.prompts.Boxes().size(), 2U);
}

}  // namespace

// Loading asks only about an order with positions; "Ja" replaces it, "Nein"
// adds the loaded positions, "Abbrechen" loads nothing.
TEST(OrderMerge, TheAnswerChoosesReplacingOrAdding) {
  TestPlatform platform;
  struct Case {
    bool withPositions;
    PromptAnswer answer;
    LoadChoice choice;
  };
  const Case cases[] = {
      {true, PromptAnswer::Yes, LoadChoice::kReplace},
      {true, PromptAnswer::No, LoadChoice::kAdd},
      {true, PromptAnswer::Cancel, LoadChoice::kCancel},
      {false, PromptAnswer::Cancel, LoadChoice::kReplace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    platform.prompts.Reset();
    platform.prompts.Script(c.answer);
    CBestellung order = order_samples::ValidOrder();
    if (!c.withPositions) order = CBestellung();
    EXPECT_EQ(order_merge::AskLoadChoice(order), c.choice);
    ASSERT_EQ(platform.prompts.Boxes().size(), c.withPositions ? 1U : 0U);
    if (!c.withPositions) continue;
    const auto& box = platform.prompts.Boxes()[0];
    EXPECT_EQ(box.caption.ToUtf8(), kLoadCaption);
    EXPECT_EQ(box.icon, PromptIcon::Question);
    EXPECT_EQ(box.buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(box.text.ToUtf8(),
              "Soll die aktuelle Bestellung in der Anzeige vollständig ersetzt werden?\n\nWählen Sie \"Ja\" "
              "um die Bestellung in der Anzeige vollständig zu ersetzen.\nWählen Sie \"Nein\" um nur die "
              "Bestellpositionen zur bestehenden Bestellliste hinzuzufügen.\nWählen Sie \"Abbrechen\" um den "
              "Ladevorgang abzubrechen.");
  }
}
