#include "orders/RechnungsLayoutRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"

namespace rules = rechnungs_layout_rules;

namespace {

// Layout 1 "Standard" with an offset of 10 mm, 5 mm and the customer name;
// layout 2 without a name but with a text; the others empty.
CRechnungsLayoutArray Layouts() {
  CRechnungsLayoutArray layouts;
  layouts[0].SetName("Standard");
  layouts[0].Offset = {1000, 500};
  layouts[0].KundenName = {2000, 3000, 6000};
  layouts[1].SetText(0, "Danke");
  return layouts;
}

std::string Texts(const std::vector<LayoutOffer>& offers) {
  std::string texts;
  for (const LayoutOffer& offer : offers) {
    texts += offer.caption.ToUtf8() + " | " + offer.question.ToUtf8() + "\n";
  }
  return texts;
}

}  // namespace

// A point goes relative to the offset (never below 0) except for the offset
// itself, and never beyond what the edits hold; fields without a position
// take none.
TEST(RechnungsLayoutRules, APointPlacesTheField) {
  struct Case {
    const char* what;
    LayoutField field;
    int x;
    int y;
    CRechnungsLayout::Point offset;
    CRechnungsLayout::Box name;
  };
  const Case cases[] = {
      {"name x", LayoutField::kCustomerNameX, 5000, 3000, {1000, 500}, {4000, 2500, 6000}},
      {"name width", LayoutField::kCustomerNameWidth, 5000, 3000, {1000, 500}, {4000, 2500, 6000}},
      {"left of and above the offset", LayoutField::kCustomerNameY, 500, 200, {1000, 500}, {0, 0, 6000}},
      {"offset, absolute", LayoutField::kOffsetX, 5000, 3000, {5000, 3000}, {2000, 3000, 6000}},
      {"offset beyond the edits", LayoutField::kOffsetY, 300000, 250000, {99999, 99999}, {2000, 3000, 6000}},
      {"far beyond the offset", LayoutField::kCustomerNameX, 300000, 250000, {1000, 500},
       {99999, 99999, 6000}},
      {"the name takes no position", LayoutField::kName, 5000, 3000, {1000, 500}, {2000, 3000, 6000}},
      {"nor the lines", LayoutField::kLines, 5000, 3000, {1000, 500}, {2000, 3000, 6000}},
      {"nor no field", LayoutField::kNone, 5000, 3000, {1000, 500}, {2000, 3000, 6000}},
  };
  for (const Case& c : cases) {
    CRechnungsLayout layout = Layouts()[0];
    rules::PlaceField(layout, c.field, c.x, c.y);
    EXPECT_EQ(layout.Offset, c.offset) << c.what;
    EXPECT_EQ(layout.KundenName, c.name) << c.what;
  }
  CRechnungsLayout layout = Layouts()[0];
  rules::PlaceField(layout, LayoutField::kText1, 5000, 3000);  // text 1 itself
  EXPECT_EQ(layout.Texte[0].pos, (CRechnungsLayout::Point{4000, 2500}));
}

// Ctrl offers the copy, Shift the exchange, both are asked in that order;
// nothing is offered without them or on the same layout.
TEST(RechnungsLayoutRules, OffersFollowTheModifiers) {
  const std::string copy13 =
      "Rechnungslayout kopieren ... | Möchten Sie das 1. Rechnungslayout mit der Bezeichnung "
      "\"Standard\"\nüber das 3. Rechnungslayout ohne Bezeichnung kopieren?\n";
  const std::string swap13 =
      "Rechnungslayout vertauschen ... | Möchten Sie das 1. Rechnungslayout mit der Bezeichnung "
      "\"Standard\"\nmit dem 3. Rechnungslayout ohne Bezeichnung vertauschen?\n";
  const std::string swap21 =
      "Rechnungslayout vertauschen ... | Möchten Sie das 2. Rechnungslayout ohne Bezeichnung\n"
      "mit dem 1. Rechnungslayout mit der Bezeichnung \"Standard\" vertauschen?\n";
  struct Case {
    int from;
    int to;
    bool ctrl;
    bool shift;
    std::string texts;
  };
  const Case cases[] = {
      {0, 2, true, false, copy13},  {0, 2, false, true, swap13}, {0, 2, true, true, copy13 + swap13},
      {1, 0, false, true, swap21},  {0, 2, false, false, ""},    {0, 0, true, true, ""},
  };
  const CRechnungsLayoutArray layouts = Layouts();
  for (const Case& c : cases) {
    EXPECT_EQ(Texts(rules::Offers(layouts, c.from, c.to, c.ctrl, c.shift)), c.texts)
        << c.from << " " << c.to << " " << c.ctrl << c.shift;
  }
  const std::vector<LayoutOffer> both = rules::Offers(layouts, 0, 2, true, true);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].move, LayoutMove::kCopy);
  EXPECT_EQ(both[1].move, LayoutMove::kSwap);
}

TEST(RechnungsLayoutRules, CopyAndSwapChangeTheTwoLayouts) {
  const CRechnungsLayoutArray sample = Layouts();
  CRechnungsLayoutArray copied = sample;
  rules::Apply(copied, LayoutMove::kCopy, 0, 2);
  EXPECT_EQ(copied[2], sample[0]);
  EXPECT_EQ(copied[0], sample[0]);
  CRechnungsLayoutArray swapped = sample;
  rules::Apply(swapped, LayoutMove::kSwap, 1, 0);
  EXPECT_EQ(swapped[0], sample[1]);
  EXPECT_EQ(swapped[1], sample[0]);
  EXPECT_EQ(swapped[2], sample[2]);
}

TEST(RechnungsLayoutRules, OnlyALayoutWithSomethingInItMayBeDeleted) {
  const CRechnungsLayoutArray layouts = Layouts();
  EXPECT_TRUE(rules::CanDelete(layouts[0]));
  EXPECT_TRUE(rules::CanDelete(layouts[1]));
  EXPECT_FALSE(rules::CanDelete(layouts[2]));
}

// Any byte of any layout counts as a change, whatever layout it is in; the
// same layouts, however they were reached, do not.
TEST(RechnungsLayoutRules, AChangeIsAnyByteOfAnyLayout) {
  const CRechnungsLayoutArray initial = Layouts();
  const struct {
    const char* what;
    void (*edit)(CRechnungsLayoutArray&);
    bool changed;
  } cases[] = {
      {"untouched", [](CRechnungsLayoutArray&) {}, false},
      {"an empty layout copied over another", [](CRechnungsLayoutArray& l) { l[3] = l[2]; }, false},
      {"swapped there and back",
       [](CRechnungsLayoutArray& l) {
         l[0].Swap(l[1]);
         l[1].Swap(l[0]);
       },
       false},
      {"a name", [](CRechnungsLayoutArray& l) { l[0].SetName("Standarc"); }, true},
      {"the last layout's lines", [](CRechnungsLayoutArray& l) { l[7].Zeilen = 1; }, true},
      {"a position by one", [](CRechnungsLayoutArray& l) { l[0].KundenName.x += 1; }, true},
      {"two layouts swapped", [](CRechnungsLayoutArray& l) { l[0].Swap(l[1]); }, true},
      {"an empty layout deleted", [](CRechnungsLayoutArray& l) { l[2].Clear(); }, false},
  };
  for (const auto& c : cases) {
    CRechnungsLayoutArray working = initial;
    c.edit(working);
    EXPECT_EQ(rules::HasChanges(working, initial), c.changed) << c.what;
  }
}

// "Ja" writes the working layouts and closes only when the file was
// written; "Nein" brings back the layouts the editor opened with and
// closes; "Abbrechen" stays with the working layouts and writes nothing.
TEST(RechnungsLayoutRules, TheSaveAnswerDecidesWhatIsWrittenAndWhetherTheEditorCloses) {
  TestPlatform platform;
  TempFolder dir{"layoutsave"};
  Platform::SetProgramDir(dir.Str());
  const auto file = [&dir] {
    std::ifstream in(dir.PathOf(CRechnungsLayoutArray::kFileName), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const CRechnungsLayoutArray initial = Layouts();
  ASSERT_TRUE(initial.Save());
  const std::string initialFile = file();
  CRechnungsLayoutArray edited = initial;
  edited[0].SetName("Neu");
  const struct {
    const char* what;
    PromptAnswer answer;
    LayoutSaveAnswer outcome;
    bool noRoom;
    bool closes;
    bool keepsEdit;
    bool written;
  } cases[] = {
      {"Ja", PromptAnswer::Yes, LayoutSaveAnswer::kSave, false, true, true, true},
      {"Ja, no room", PromptAnswer::Yes, LayoutSaveAnswer::kSave, true, false, true, false},
      {"Nein", PromptAnswer::No, LayoutSaveAnswer::kRestore, false, true, false, false},
      {"Abbrechen", PromptAnswer::Cancel, LayoutSaveAnswer::kStay, false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(initial.Save());
    platform.prompts.Reset();
    const LayoutSaveAnswer outcome = rules::AfterSaveQuestion(c.answer);
    EXPECT_EQ(outcome, c.outcome);
    CRechnungsLayoutArray working = edited;
    {
      std::optional<FileSizeLimit> noRoom;
      if (c.noRoom) noRoom.emplace(0);
      EXPECT_EQ(rules::CloseAfter(outcome, working, initial), c.closes);
    }
    EXPECT_EQ(working[0].GetName().ToUtf8(), c.keepsEdit ? "Neu" : "Standard");
    CRechnungsLayoutArray inFile;
    ASSERT_TRUE(inFile.Load());
    EXPECT_EQ(inFile[0].GetName().ToUtf8(), c.written ? "Neu" : "Standard");
    if (!c.written) {
      EXPECT_EQ(file(), initialFile);
    }
    EXPECT_EQ(platform.prompts.Boxes().size(), c.noRoom ? 1u : 0u);
  }
  Platform::SetProgramDir("");
}
