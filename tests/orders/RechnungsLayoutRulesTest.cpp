#include "orders/RechnungsLayoutRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
// itself, and never beyond what the edits hold; controls without a position
// take none.
TEST(RechnungsLayoutRules, APointPlacesTheFieldOfTheControl) {
  struct Case {
    const char* what;
    int id;
    int x;
    int y;
    CRechnungsLayout::Point offset;
    CRechnungsLayout::Box name;
  };
  const Case cases[] = {
      {"name x", 1203, 5000, 3000, {1000, 500}, {4000, 2500, 6000}},
      {"name width", 1205, 5000, 3000, {1000, 500}, {4000, 2500, 6000}},
      {"left of and above the offset", 1204, 500, 200, {1000, 500}, {0, 0, 6000}},
      {"offset, absolute", 1201, 5000, 3000, {5000, 3000}, {2000, 3000, 6000}},
      {"offset beyond the edits", 1202, 300000, 250000, {99999, 99999}, {2000, 3000, 6000}},
      {"far beyond the offset", 1203, 300000, 250000, {1000, 500}, {99999, 99999, 6000}},
      {"the name takes no position", 1200, 5000, 3000, {1000, 500}, {2000, 3000, 6000}},
      {"nor the lines", 1219, 5000, 3000, {1000, 500}, {2000, 3000, 6000}},
      {"nor any other id", 999, 5000, 3000, {1000, 500}, {2000, 3000, 6000}},
  };
  for (const Case& c : cases) {
    CRechnungsLayout layout = Layouts()[0];
    rules::PlaceField(layout, c.id, c.x, c.y);
    EXPECT_EQ(layout.Offset, c.offset) << c.what;
    EXPECT_EQ(layout.KundenName, c.name) << c.what;
  }
  CRechnungsLayout layout = Layouts()[0];
  rules::PlaceField(layout, 1236, 5000, 3000);  // text 1 itself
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
