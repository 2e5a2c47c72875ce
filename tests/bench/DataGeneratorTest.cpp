#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "DatabaseFileNames.h"
#include "TempFolder.h"
#include "bench/DataGenerator.h"
#include "platform/TestPlatform.h"

namespace {

// Counts broken rules and keeps the first few for the failure message.
class Findings {
 public:
  void Expect(bool ok, const std::string& what) {
    if (ok) return;
    if (++count_ <= 5) text_ += what + "\n";
  }
  int Count() const { return count_; }
  const std::string& Text() const { return text_; }

 private:
  int count_ = 0;
  std::string text_;
};

std::string At(const char* db, int i) { return std::string(db) + " " + std::to_string(i + 1); }

// The rules the integrity check applies to stored data, tested directly on
// the generated set.
void CheckKunden(const CDatabaseSet& set, Findings& f) {
  for (int i = 0; i < set.Kunden.GetCount(); ++i) {
    const CKunde& k = set.Kunden.At(i);
    f.Expect(k.IsValid(), At("invalid customer", i));
    f.Expect(i == 0 || set.Kunden.At(i - 1).GetKundenNr() < k.GetKundenNr(),
             At("customer order", i));
    f.Expect(k.GetPartnerNr() == 0 || set.Kunden.FindByNumber(k.GetPartnerNr()) >= 0,
             At("partner link", i));
  }
}

void CheckProdukteUndGruppen(const CDatabaseSet& set, Findings& f) {
  for (int i = 0; i < set.Gruppen.GetCount(); ++i) {
    const CGruppe& g = set.Gruppen.At(i);
    f.Expect(g.IsValid(), At("invalid group", i));
    f.Expect(i == 0 || set.Gruppen.At(i - 1).GetGruppenNr() < g.GetGruppenNr(),
             At("group order", i));
  }
  for (int i = 0; i < set.Produkte.GetCount(); ++i) {
    const CProdukt& p = set.Produkte.At(i);
    f.Expect(p.IsValid(), At("invalid product", i));
    f.Expect(i == 0 || set.Produkte.At(i - 1).GetBestellNr() != p.GetBestellNr(),
             At("order number", i));
    f.Expect(set.Gruppen.FindByNumber(p.GetGruppenNr()) >= 0, At("product group link", i));
  }
}

void CheckUmsaetze(const CDatabaseSet& set, Findings& f) {
  for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
    const CUmsatz& u = set.Umsaetze.At(i);
    f.Expect(u.IsValid(), At("invalid sale", i));
    f.Expect(set.Kunden.FindByNumber(u.GetKundenNr()) >= 0, At("sale customer link", i));
    f.Expect(set.Produkte.FindByNumber(u.GetBestellNr()) >= 0, At("sale product link", i));
    if (u.GetTerminDatum().IsValid()) {
      f.Expect(set.Termine.FindByKundeDate(u.GetKundenNr(), u.GetTerminDatum()) >= 0,
               At("sale appointment link", i));
      f.Expect(u.GetKaufDatum().GetDatePart() == u.GetTerminDatum().GetDatePart(),
               At("sale on its appointment's day", i));
    }
  }
}

void CheckKinder(const CDatabaseSet& set, Findings& f) {
  for (int i = 0; i < set.Kinder.GetCount(); ++i) {
    const CKinder& k = set.Kinder.At(i);
    f.Expect(k.IsValid(), At("invalid child", i));
    const int parent = set.Kunden.FindByNumber(k.GetKundenNr());
    f.Expect(parent >= 0, At("child parent link", i));
    if (k.GetKindKundenNr() == 0 || parent < 0) continue;
    f.Expect(set.Kunden.FindByNumber(k.GetKindKundenNr()) >= 0, At("child own number link", i));
    f.Expect(set.Kinder.CountByOwnKundenNr(k.GetKindKundenNr()) == 1,
             At("child own number twice", i));
    f.Expect(k.GetKindKundenNr() != set.Kunden.At(parent).GetPartnerNr(),
             At("child is partner", i));
  }
}

void CheckTermine(const CDatabaseSet& set, Findings& f) {
  for (int i = 0; i < set.Termine.GetCount(); ++i) {
    const CTermin& t = set.Termine.At(i);
    f.Expect(t.IsValid(), At("invalid appointment", i));
    f.Expect(set.Kunden.FindByNumber(t.GetKundenNr()) >= 0, At("appointment customer link", i));
    if (i > 0) {
      const CTermin& before = set.Termine.At(i - 1);
      f.Expect(before.GetKundenNr() != t.GetKundenNr() ||
                   before.GetDatum().GetDatePart() != t.GetDatum().GetDatePart(),
               At("two appointments on one day", i));
    }
    for (const short g : t.GetGruppenNummern()) {
      f.Expect(set.Gruppen.FindByNumber(g) >= 0, At("appointment group link", i));
    }
  }
}

void CheckUrlaubeUndPlaene(const CDatabaseSet& set, Findings& f) {
  for (int i = 0; i < set.Urlaube.GetCount(); ++i) {
    f.Expect(set.Urlaube.At(i).IsValid(), At("invalid vacation", i));
    f.Expect(set.Kunden.FindByNumber(set.Urlaube.At(i).GetKundenNr()) >= 0, At("vacation link", i));
  }
  for (int i = 0; i < set.ZielPlaene.GetCount(); ++i) {
    const CZielPlan& z = set.ZielPlaene.At(i);
    f.Expect(z.IsValid(), At("invalid plan month", i));
    const int first = set.ZielPlaene.FindFirstByName(z.GetName());
    f.Expect(first >= 0 &&
                 set.ZielPlaene.At(first).GetZeitraum().From.AddMonths(i - first) == z.GetMonat(),
             At("plan month out of sequence", i));
    if (z.HasAlleGruppen()) continue;
    for (const short g : z.GetGruppenNummern()) {
      f.Expect(set.Gruppen.FindByNumber(g) >= 0, At("plan group link", i));
    }
  }
}

class DataGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override { platform.clock.Set({2026, 1, 15, 10, 0, 0}); }

  static CDatum Today() { return CDatum(2026, 1, 15); }
  static DataGenerator Small(std::uint64_t seed) {
    return DataGenerator(seed, DataScale::Small(), Today());
  }

  TestPlatform platform;
};

TEST_F(DataGeneratorTest, SameSeedGivesTheSameFilesAndAnotherSeedOtherOnes) {
  TempFolder first("first");
  TempFolder again("again");
  TempFolder other("other");
  ASSERT_TRUE(Small(1).WriteFiles(first.Str()));
  ASSERT_TRUE(Small(1).WriteFiles(again.Str()));
  ASSERT_TRUE(Small(2).WriteFiles(other.Str()));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  for (const char* file : kDatabaseFileNames) {
    SCOPED_TRACE(file);
    const std::string bytes = first.Read(file);
    EXPECT_GT(bytes.size(), 100u);
    EXPECT_EQ(bytes, again.Read(file));
    // Group numbers and names follow the count; everything else depends on the seed.
    if (std::string(file) != "pelkgrp.dat") {
      EXPECT_NE(bytes, other.Read(file));
    }
  }
}

TEST_F(DataGeneratorTest, CountsFollowTheScale) {
  const DataScale dense{20, 2000, 400, 10, 2, 30, 50, 12, 6};
  for (const DataScale& scale : {DataScale::Small(), dense}) {
    SCOPED_TRACE(scale.kunden);
    CDatabaseSet set;
    DataGenerator(5, scale, Today()).Fill(set);
    EXPECT_EQ(set.Kunden.GetCount(), scale.kunden);
    EXPECT_EQ(set.Produkte.GetCount(), scale.produkte);
    EXPECT_EQ(set.Umsaetze.GetCount(), scale.umsaetze);
    EXPECT_EQ(set.Gruppen.GetCount(), scale.gruppen);
    EXPECT_EQ(set.Kinder.GetCount(), scale.kinder);
    EXPECT_EQ(set.Termine.GetCount(), scale.termine);
    EXPECT_EQ(set.Urlaube.GetCount(), scale.urlaube);
    EXPECT_EQ(set.ZielPlaene.GetCount(), scale.zielPlaene * scale.planMonate);
  }
}

TEST_F(DataGeneratorTest, TheLargestScaleUsesEveryCustomerNumber) {
  const DataScale scale = DataScale::ExtraLarge();
  ASSERT_EQ(scale.kunden, 90000);
  const DataScale customersOnly{scale.kunden, 0, 0, 0, 0, 0, 0, 0, 12};
  CDatabaseSet set;
  DataGenerator(9, customersOnly, Today()).Fill(set);
  ASSERT_EQ(set.Kunden.GetCount(), 90000);
  int misplaced = 0;
  for (int i = 0; i < set.Kunden.GetCount(); ++i)
    misplaced += set.Kunden.At(i).GetKundenNr() != 10000 + i;
  EXPECT_EQ(misplaced, 0);
}

// Small scale, and a dense one where customers, products and days are scarce
// (many sales and appointments per customer, children's own numbers from a
// pool of 20, plan names beyond the list of base names).
TEST_F(DataGeneratorTest, DataKeepTheRulesOfTheIntegrityCheck) {
  const DataScale dense{20, 2000, 400, 10, 2, 30, 50, 12, 6};
  for (const DataScale& scale : {DataScale::Small(), dense}) {
    for (const std::uint64_t seed : {1u, 2u}) {
      SCOPED_TRACE(std::to_string(scale.kunden) + " customers, seed " + std::to_string(seed));
      CDatabaseSet set;
      DataGenerator(seed, scale, Today()).Fill(set);
      Findings findings;
      CheckKunden(set, findings);
      CheckProdukteUndGruppen(set, findings);
      CheckUmsaetze(set, findings);
      CheckKinder(set, findings);
      CheckTermine(set, findings);
      CheckUrlaubeUndPlaene(set, findings);
      EXPECT_EQ(findings.Count(), 0) << findings.Text();
    }
  }
}

TEST_F(DataGeneratorTest, WrittenDataLoadWithoutAnyMessage) {
  TempFolder dir("data");
  ASSERT_TRUE(Small(3).WriteFiles(dir.Str()));
  CDatabaseSet set;
  set.SetProgramDir(dir.Str());
  EXPECT_EQ(set.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  ASSERT_TRUE(platform.prompts.Boxes().empty())
      << platform.prompts.Boxes().front().caption.ToUtf8() << ": "
      << platform.prompts.Boxes().front().text.ToUtf8();
  EXPECT_EQ(set.Kunden.GetCount(), 500);
  EXPECT_EQ(set.Umsaetze.GetCount(), 5000);
  EXPECT_EQ(set.ZielPlaene.GetCount(), 24);
}

TEST_F(DataGeneratorTest, DataLookLikeAConsultantsBusiness) {
  CDatabaseSet set;
  Small(4).Fill(set);

  std::set<int> statuses;
  int linkedPartners = 0;
  int inlinePartners = 0;
  int umlautNames = 0;
  for (int i = 0; i < set.Kunden.GetCount(); ++i) {
    const CKunde& k = set.Kunden.At(i);
    statuses.insert(k.GetStatus());
    linkedPartners += k.GetPartnerNr() != 0;
    inlinePartners += k.GetPartnerNr() == 0 && !k.GetPartnerVorname().IsEmpty();
    const std::string& name = k.GetNachname().Bytes() + k.GetVorname().Bytes() + k.GetOrt().Bytes();
    umlautNames += std::any_of(name.begin(), name.end(), [](char c) { return (c & 0x80) != 0; });
  }
  EXPECT_GE(statuses.size(), 10u);
  EXPECT_GT(linkedPartners, 10);
  EXPECT_GT(inlinePartners, 10);
  EXPECT_GT(umlautNames, 50);

  int atAppointment = 0;
  int oldest = 9999;
  std::set<std::string> productsOfFirstCustomer;
  for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
    const CUmsatz& u = set.Umsaetze.At(i);
    atAppointment += u.GetTerminDatum().IsValid();
    oldest = std::min(oldest, u.GetKaufDatum().GetYear());
    EXPECT_FALSE(Today() < u.GetKaufDatum());
    if (u.GetKundenNr() == set.Umsaetze.At(0).GetKundenNr())
      productsOfFirstCustomer.insert(u.GetBestellNr().Bytes());
  }
  EXPECT_GT(atAppointment, set.Umsaetze.GetCount() / 2);
  EXPECT_LT(atAppointment, set.Umsaetze.GetCount());
  EXPECT_LE(oldest, 2021);
  EXPECT_GE(productsOfFirstCustomer.size(), 2u);

  std::set<int> terminStatuses;
  for (int i = 0; i < set.Termine.GetCount(); ++i)
    terminStatuses.insert(set.Termine.At(i).GetStatus());
  EXPECT_EQ(terminStatuses,
            (std::set<int>{CTermin::kDone, CTermin::kFixed, CTermin::kPlanned, CTermin::kExpired}));

  int ownNumbers = 0;
  for (int i = 0; i < set.Kinder.GetCount(); ++i)
    ownNumbers += set.Kinder.At(i).GetKindKundenNr() != 0;
  EXPECT_GT(ownNumbers, 0);
  EXPECT_LT(ownNumbers, set.Kinder.GetCount());

  // Two plans: one for all groups, one for a list of groups.
  int allGroups = 0;
  for (int i = 0; i < set.ZielPlaene.GetCount(); ++i)
    allGroups += set.ZielPlaene.At(i).HasAlleGruppen();
  EXPECT_EQ(allGroups, 12);
}

TEST(DataScaleTest, ScalesByName) {
  EXPECT_EQ(DataScale::ByName("S")->umsaetze, 5000);
  EXPECT_EQ(DataScale::ByName("L")->kunden, 10000);
  EXPECT_EQ(DataScale::ByName("XL")->umsaetze, 1000000);
  EXPECT_FALSE(DataScale::ByName("M"));
  EXPECT_FALSE(DataScale::ByName("s"));
}

}  // namespace
