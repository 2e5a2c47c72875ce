#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBuilders.h"
#include "TempFolder.h"
#include "cards/ImportRows.h"
#include "cards/KundenImport.h"
#include "cards/ProduktImport.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

namespace {

using test_records::Gruppe;
using test_records::Kunde;

using test_records::Produkt;

const test_records::ProduktFields kCreme{.bezeichnung = "Creme", .status = 1};

// The care group of the number named.
const test_records::GruppeFields kPflege{.name = "Pflege", .status = 1};

// A database set saving into a folder of its own.
class ImportCoreTest : public ::testing::Test {
 protected:
  void SetUp() override { set.SetProgramDir(folder.Str()); }

  TestPlatform platform;
  TempFolder folder{"import"};
  CDatabaseSet set;
};

}  // namespace

TEST(ImportRows, RemovingNeedsSomeButNotAllRowsMarked) {
  struct Case {
    int marked, shown;
    bool can;
  };
  for (const Case& c : {Case{0, 3, false}, Case{1, 3, true}, Case{2, 3, true}, Case{3, 3, false}}) {
    EXPECT_EQ(import_rows::CanRemove(c.marked, c.shown), c.can) << c.marked << " of " << c.shown;
  }
}

// Partners inside the file become inline partner data; a partner outside it
// is a dead link, counted, and every number goes before the renumbering.
TEST(KundenImport, PartnersInTheFileBecomeInlineData) {
  std::vector<CKunde> loaded = {
      Kunde({.nr = 1, .status = 2, .vorname = "Anna", .nachname = "Berger", .partnerNr = 2}),
      Kunde({.nr = 2, .status = 2, .vorname = "Ben", .nachname = "Berger", .partnerNr = 1}),
      Kunde({.nr = 3, .status = 2, .vorname = "Cora", .nachname = "Berger", .partnerNr = 9}),
      Kunde({.nr = 4, .status = 2, .vorname = "Dora", .nachname = "Berger"})};
  EXPECT_EQ(kunden_import::ResolvePartners(loaded), 1);
  EXPECT_EQ(loaded[0].GetPartnerNr(), 0);
  EXPECT_EQ(loaded[0].GetPartnerVorname(), CStr("Ben"));
  EXPECT_EQ(loaded[1].GetPartnerVorname(), CStr("Anna"));
  EXPECT_EQ(loaded[2].GetPartnerNr(), 9);
  EXPECT_TRUE(loaded[3].GetPartnerVorname().IsEmpty());
  kunden_import::ClearPartnerNumbers(loaded);
  for (const CKunde& kunde : loaded) EXPECT_EQ(kunde.GetPartnerNr(), 0);
}

// The shown customers get the next free numbers, the imported status and a
// remark with their old number and status, in one save.
TEST_F(ImportCoreTest, CustomersAreNumberedMarkedAndSaved) {
  set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .vorname = "Eva", .nachname = "Berger"}));
  std::vector<CKunde> shown = {Kunde({.nr = 5, .status = 2, .vorname = "Anna", .nachname = "Berger"}),
                               Kunde({.nr = 6, .status = 2, .vorname = "Ben", .nachname = "Berger"})};
  shown[1].SetBemerkungen(CStr("Stammkundin"));
  ASSERT_TRUE(kunden_import::Save(set, shown));
  ASSERT_EQ(set.Kunden.GetCount(), 3);
  EXPECT_TRUE(folder.Has("pelkkun.dat"));
  for (int i = 1; i < 3; ++i) {
    const CKunde& imported = set.Kunden.At(i);
    EXPECT_GT(imported.GetKundenNr(), 10000);
    EXPECT_EQ(imported.GetStatus(), kunden_import::kImportedStatus);
    const std::string remark = imported.GetBemerkungen().ToUtf8();
    EXPECT_NE(remark.find("### Übernommener Kunde hatte die Kundennummer "), std::string::npos) << remark;
  }
  EXPECT_EQ(set.Kunden.At(2).GetBemerkungen().ToUtf8().rfind("Stammkundin\r\n\r\n### ", 0), 0u);
  EXPECT_EQ(kunden_import::SavedText(1).ToUtf8(), "Es wurde ein Kunde angelegt.");
  EXPECT_EQ(kunden_import::SavedText(2).ToUtf8(), "Es wurden 2 Kunden angelegt.");
  EXPECT_TRUE(kunden_import::Fits(set, kunden_import::kMaxKunden - 3));
  EXPECT_FALSE(kunden_import::Fits(set, kunden_import::kMaxKunden - 2));
  EXPECT_TRUE(kunden_import::CanRestore(1, 2));
  EXPECT_FALSE(kunden_import::CanRestore(2, 2));
}

// Rows take the stored group or one the import creates; numbers the
// database or an earlier row uses get "#" until they are free.
TEST_F(ImportCoreTest, ProductRowsGetTheirGroupsAndFreeNumbers) {
  set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "A", .gruppe = 1}));
  set.Gruppen.Insert(Gruppe(kPflege, {.nr = 1}));
  std::vector<CProduktImportItem> rows =
      produkt_import::BuildRows(set, {Produkt(kCreme, {.bestellNr = "A", .gruppe = 1}),
                                      Produkt(kCreme, {.bestellNr = "B", .gruppe = 7}),
                                      Produkt(kCreme, {.bestellNr = "B", .gruppe = 7}),
                                      Produkt(kCreme, {.bestellNr = "A#", .gruppe = 7})});
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[0].Changed);
  EXPECT_FALSE(rows[0].CreateGruppe);
  EXPECT_FALSE(rows[1].Changed);
  EXPECT_TRUE(rows[1].CreateGruppe);
  EXPECT_EQ(rows[1].Gruppe.GetName(), CStr("Produktgruppe Nr. 7"));
  EXPECT_TRUE(rows[2].Changed);  // repeated in the file
  produkt_import::MakeOrderNumbersUnique(set.Produkte, rows);
  std::vector<std::string> numbers;
  for (const CProduktImportItem& row : rows) numbers.push_back(row.Produkt.GetBestellNr().ToUtf8());
  EXPECT_EQ(numbers, (std::vector<std::string>{"A##", "B", "B#", "A#"}));

  produkt_import::ImportCounts counts = produkt_import::Count(set, rows, rows);
  EXPECT_EQ(counts.changed, 2);
  EXPECT_EQ(counts.distinctGruppen, 2);
  EXPECT_EQ(counts.newGruppen, 1);
  EXPECT_FALSE(counts.differs);
  const std::vector<CProduktImportItem> loaded = rows;
  produkt_import::AssignGruppe(rows, {1, 2, 3}, set.Gruppen.At(0));
  counts = produkt_import::Count(set, rows, loaded);
  EXPECT_EQ(counts.newGruppen, 0);
  EXPECT_TRUE(counts.differs);
  EXPECT_TRUE(produkt_import::CanChangeGruppe(set, 1));
  EXPECT_FALSE(produkt_import::CanChangeGruppe(set, 0));
}

// The save stores the shown products and only the groups the database lacks.
TEST_F(ImportCoreTest, ProductsAndTheirNewGroupsAreSavedTogether) {
  set.Gruppen.Insert(Gruppe(kPflege, {.nr = 1}));
  std::vector<CProduktImportItem> rows =
      produkt_import::BuildRows(set, {Produkt(kCreme, {.bestellNr = "A", .gruppe = 1}),
                                      Produkt(kCreme, {.bestellNr = "B", .gruppe = 7}),
                                      Produkt(kCreme, {.bestellNr = "C", .gruppe = 7})});
  const produkt_import::SaveResult result = produkt_import::Save(set, rows);
  EXPECT_TRUE(result.saved);
  EXPECT_EQ(result.gruppen, 1);
  EXPECT_EQ(set.Produkte.GetCount(), 3);
  EXPECT_EQ(set.Gruppen.GetCount(), 2);
  EXPECT_TRUE(folder.Has("pelkpro.dat"));
  EXPECT_TRUE(folder.Has("pelkgrp.dat"));
  EXPECT_EQ(produkt_import::SavedText(1, 1).ToUtf8(), "Es wurde ein Produkt und eine Produktgruppe angelegt.");
  EXPECT_EQ(produkt_import::SavedText(3, 0).ToUtf8(), "Es wurden 3 Produkte und 0 Produktgruppen angelegt.");
}
