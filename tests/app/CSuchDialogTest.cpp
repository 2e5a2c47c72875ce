#include "app/CSuchDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>

#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/RequiredChild.h"

namespace {

QLineEdit* Text(CSuchDialog* d) { return RequiredChild<QLineEdit>(d, "termEdit"); }
QListWidget* Fields(CSuchDialog* d) { return RequiredChild<QListWidget>(d, "fieldsList"); }
QCheckBox* Exact(CSuchDialog* d) { return RequiredChild<QCheckBox>(d, "exactCheck"); }
QPushButton* Button(CSuchDialog* d, const char* name) {
  return RequiredChild<QPushButton>(d, name);
}

constexpr std::uint64_t Bit(int field) { return std::uint64_t{1} << field; }

class CSuchDialogTest : public DocumentFixture {};

TEST_F(CSuchDialogTest, OkHandsBackTheSearchShowsItAndKeepsIt) {
  CPelkDoc& doc = Doc();
  WhenOpen<CSuchDialog>([](CSuchDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Daten suchen ..."));
    EXPECT_TRUE(Text(d)->text().isEmpty());
    EXPECT_TRUE(Fields(d)->selectedItems().isEmpty());
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());
    EXPECT_FALSE(Button(d, "resetButton")->isEnabled());
    Text(d)->setText(QStringLiteral("  Müller  "));
    Fields(d)->item(0)->setSelected(true);
    Fields(d)->item(3)->setSelected(true);
    Exact(d)->setChecked(true);
    Button(d, "okButton")->click();
  });
  ASSERT_TRUE(CSuchDialog::Run(doc, nullptr));
  const CSuchParam& params = doc.Lists[kKunde].SuchParam;
  EXPECT_EQ(params.GetText(), CStr("Müller"));
  EXPECT_EQ(params.GetFieldMask(), Bit(1) | Bit(4));
  EXPECT_TRUE(params.IsExact());
  EXPECT_EQ(doc.ListMode, CPelkDoc::kModeSearch);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"SuchKrit/Kun_SuchTxt", "SuchKrit/Kun_SuchParam",
                                                "SuchKrit/Kun_SuchExact"}));
  CSuchParam stored;
  stored.Load("SuchKrit", "Kun");
  EXPECT_EQ(stored, params);

  // The stored search is shown again; Cancel changes nothing.
  WhenOpen<CSuchDialog>([](CSuchDialog* d) {
    EXPECT_EQ(Text(d)->text(), QStringLiteral("Müller"));
    ASSERT_EQ(Fields(d)->selectedItems().size(), 2);
    EXPECT_TRUE(Fields(d)->item(3)->isSelected());
    EXPECT_TRUE(Exact(d)->isChecked());
    Text(d)->setText(QStringLiteral("Maier"));
    Button(d, "cancelButton")->click();
  });
  profile.writes.clear();
  EXPECT_FALSE(CSuchDialog::Run(doc, nullptr));
  EXPECT_EQ(doc.Lists[kKunde].SuchParam.GetText(), CStr("Müller"));
  EXPECT_TRUE(Writes().empty());
}

// The search looks for its term in the texts of the fields, so a part of a
// date ("12.2026": every day of that month) is a term like any other.
TEST_F(CSuchDialogTest, ATermInADateFieldIsSearchedAsText) {
  for (const char* term : {"12.2026", "2026-12-01", "1.12.26 8:30"}) {
    SCOPED_TRACE(term);
    platform.prompts.Reset();
    CSuchDialog dialog(CSuchParam(), kUmsatz);
    const int result = RunWith(dialog, [term](CSuchDialog* d) {
      Text(d)->setText(QString::fromUtf8(term));
      Fields(d)->item(10)->setSelected(true);  // Kaufdatum
      Button(d, "okButton")->click();
    });
    EXPECT_EQ(result, CBasisDialog::kIdOk);
    EXPECT_EQ(dialog.GetSuchParam().GetFieldMask(), Bit(11));
    EXPECT_TRUE(platform.prompts.Boxes().empty());
  }
}

TEST_F(CSuchDialogTest, OkNeedsATermAndAFieldAndResetClearsEverything) {
  CSuchDialog dialog(CSuchParam(), kKunde);
  RunWith(dialog, [](CSuchDialog* d) {
    struct Step {
      const char* text;
      bool field;
      bool ok;
      bool reset;
    };
    const Step steps[] = {{"Graz", false, false, true},
                          {"", true, false, true},
                          {"   ", true, false, true},
                          {" Graz", true, true, true}};
    for (const Step& s : steps) {
      Text(d)->setText(QString::fromUtf8(s.text));
      Fields(d)->item(10)->setSelected(s.field);
      EXPECT_EQ(Button(d, "okButton")->isEnabled(), s.ok) << s.text;
      EXPECT_EQ(Button(d, "resetButton")->isEnabled(), s.reset) << s.text;
    }
    Exact(d)->setChecked(true);
    Button(d, "resetButton")->click();
    EXPECT_TRUE(Text(d)->text().isEmpty());
    EXPECT_TRUE(Fields(d)->selectedItems().isEmpty());
    EXPECT_FALSE(Exact(d)->isChecked());
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());
    EXPECT_FALSE(Button(d, "resetButton")->isEnabled());
    Exact(d)->setChecked(true);
    EXPECT_TRUE(Button(d, "resetButton")->isEnabled());
  });
}

TEST_F(CSuchDialogTest, EveryFieldOfTheListCanBeSearchedUpToTheHighestBit) {
  struct Case {
    int kind;
    int items;
  };
  for (const Case& c : {Case{kKunde, 59}, Case{kProdukt, 33}}) {
    CSuchParam params;
    params.SetText(CStr("x"));
    params.SetFieldMask(Bit(c.items));  // the list's last field
    CSuchDialog dialog(params, c.kind);
    RunWith(dialog, [&](CSuchDialog* d) {
      ASSERT_EQ(Fields(d)->count(), c.items);
      EXPECT_EQ(Fields(d)->item(0)->text(),
                ToQString(GlobalConstants::Get().FieldLabel(c.kind, 1)));
      EXPECT_TRUE(Fields(d)->item(c.items - 1)->isSelected());
      EXPECT_EQ(Fields(d)->selectedItems().size(), 1);
      Fields(d)->item(0)->setSelected(true);
      Button(d, "okButton")->click();
    });
    EXPECT_EQ(dialog.GetSuchParam().GetFieldMask(), Bit(c.items) | Bit(1)) << c.kind;
  }
}

}  // namespace
