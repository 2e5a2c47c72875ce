#include "app/CDatenFilterDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "ui/RequiredChild.h"

namespace {

QCheckBox* Box(CDatenFilterDialog* d, const char* name) {
  return RequiredChild<QCheckBox>(d, name);
}
// The customer box of the status bit and the radio button of the age selector.
QCheckBox* Customer(CDatenFilterDialog* d, int bit) {
  return Box(d, ("customerStatusCheck" + std::to_string(bit)).c_str());
}
QRadioButton* Age(CDatenFilterDialog* d, int i) {
  return RequiredChild<QRadioButton>(d, ("dataAgeRadio" + std::to_string(i)).c_str());
}
QPushButton* Button(CDatenFilterDialog* d, const char* name) {
  return RequiredChild<QPushButton>(d, name);
}

class CDatenFilterDialogTest : public DocumentFixture {};

// The clock of the tests stands in January 2026.
TEST_F(CDatenFilterDialogTest, ShowsTheFilterAndOkRebuildsTheListUnderIt) {
  CPelkDoc& doc = Doc();
  doc.Databases.DatFilter.SetKinderModus(2);
  doc.ShowList(kTermin, CPelkDoc::kModeExtract, false);
  WhenOpen<CDatenFilterDialog>([](CDatenFilterDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Datenfilter ändern ..."));
    EXPECT_EQ(Customer(d, 0)->text(), QStringLiteral("Geschäftspartner"));
    EXPECT_EQ(Customer(d, 13)->text(), QStringLiteral("Verschiedener Kunde"));
    for (int i = 0; i < 14; ++i) EXPECT_EQ(Customer(d, i)->isChecked(), i < 5) << i;
    EXPECT_TRUE(Box(d, "activeProductsCheck")->isChecked());
    EXPECT_FALSE(Box(d, "inactiveProductsCheck")->isChecked());
    EXPECT_TRUE(Box(d, "plannedAppointmentsCheck")->isChecked());
    EXPECT_FALSE(Box(d, "lapsedAppointmentsCheck")->isChecked());
    EXPECT_FALSE(Box(d, "expiredPlansCheck")->isChecked());
    const char* ages[] = {"Daten ab dem 01.01.2026", "Daten ab dem 01.01.2025",
                          "Daten ab dem 01.01.2024", "Daten ab dem 01.01.2023",
                          "Daten vor dem 01.01.2023", "Alle Daten"};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Age(d, i)->text(), QString::fromUtf8(ages[i])) << i;
      EXPECT_EQ(Age(d, i)->isChecked(), i == 1) << i;
    }
    Box(d, "activeProductsCheck")->click();
    Box(d, "inactiveProductsCheck")->click();
    Customer(d, 7)->click();
    Box(d, "lapsedAppointmentsCheck")->click();
    Age(d, 5)->click();
    Button(d, "okButton")->click();
  });
  ASSERT_TRUE(CDatenFilterDialog::Run(doc, nullptr));
  const CDatFilter& filter = doc.Databases.DatFilter;
  EXPECT_EQ(filter.GetKunFilter(), 31 | (1 << 7));
  EXPECT_EQ(filter.GetProFilter(), 2);
  EXPECT_EQ(filter.GetGrpFilter(), 1);
  EXPECT_EQ(filter.GetTerFilter(), 15);
  EXPECT_EQ(filter.GetZplFilter(), 3);
  EXPECT_EQ(filter.GetDaltModus(), 5);
  EXPECT_EQ(filter.GetKinderModus(), 2);  // passes through unchanged
  EXPECT_EQ(filter.GetFromYear(0), 2026);
  EXPECT_EQ(doc.ListKind, kTermin);
  EXPECT_EQ(doc.ListMode, CPelkDoc::kModeExtract);
  EXPECT_TRUE(Writes().empty());  // only "Neuer Standard" stores the filter
}

TEST_F(CDatenFilterDialogTest, EveryGroupNeedsOneBoxAndAgeChangesAloneDoNotCount) {
  CDatenFilterDialog dialog{CDatFilter(2026)};
  RunWith(dialog, [](CDatenFilterDialog* d) {
    for (int bit : {0, 1, 2, 3, 4}) Customer(d, bit)->click();
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());
    EXPECT_FALSE(Button(d, "newDefaultButton")->isEnabled());
    Customer(d, 13)->click();
    EXPECT_TRUE(Button(d, "okButton")->isEnabled());
    Box(d, "futurePlansCheck")->click();
    Box(d, "currentPlansCheck")->click();
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());
    Age(d, 3)->click();
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());
    Box(d, "expiredPlansCheck")->click();
    EXPECT_TRUE(Button(d, "newDefaultButton")->isEnabled());
    Button(d, "okButton")->click();
  });
  EXPECT_EQ(dialog.GetFilter().GetKunFilter(), 1 << 13);
  EXPECT_EQ(dialog.GetFilter().GetZplFilter(), 4);
  EXPECT_EQ(dialog.GetFilter().GetDaltModus(), 3);
}

TEST_F(CDatenFilterDialogTest, NewDefaultStoresTheMasksAndTheAgeAfterTheQuestion) {
  CDatenFilterDialog dialog{CDatFilter(2026)};
  RunWith(dialog, [&](CDatenFilterDialog* d) {
    Box(d, "inactiveGroupsCheck")->click();
    Age(d, 0)->click();
    platform.prompts.Script(PromptAnswer::No);
    Button(d, "newDefaultButton")->click();
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(Box(d, "inactiveGroupsCheck")->isChecked());
    platform.prompts.Script(PromptAnswer::Yes);
    Button(d, "newDefaultButton")->click();
    EXPECT_TRUE(d->isVisible());
  });
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  EXPECT_EQ(platform.prompts.Boxes()[1].text,
            CStr("Sollen die aktuellen Einstellungen als Standard für den Datenfilter "
                 "herangezogen werden?"));
  EXPECT_EQ(platform.prompts.Boxes()[1].caption, CStr("Neuen Standard festlegen ..."));
  EXPECT_EQ(Writes(), (std::vector<std::string>{"DatFilter/KunFilter", "DatFilter/ProFilter",
                                                "DatFilter/GrpFilter", "DatFilter/TerFilter",
                                                "DatFilter/ZplFilter", "DatFilter/DaltModus"}));
  EXPECT_EQ(profile.GetInt("DatFilter", "GrpFilter", -1), 3);
  EXPECT_EQ(profile.GetInt("DatFilter", "DaltModus", -1), 0);
  EXPECT_EQ(profile.GetInt("DatFilter", "KunFilter", -1), 31);
}

}  // namespace
