#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "InputEvents.h"
#include "ModalDriver.h"
#include "analysis/AnalysisDialogs.h"
#include "analysis/CHautAnalyseSheet.h"
#include "analysis/CHautbildPage.h"
#include "analysis/CSchminkPage.h"
#include "analysis/RegisterAnalysis.h"
#include "app/CommandEntries.h"
#include "desktop/QtText.h"
#include "platform/TestPlatform.h"
#include "records/CKunde.h"
#include "ui/RequiredChild.h"

namespace {

const char* const kCloseCaption = "Hautbildanalysedialog schließen ...";
const char* const kCloseText =
    "Wenn Sie den Hautbildanalysedialog schließen, gehen alle nicht gespeicherten Daten "
    "verloren!\n\nWählen Sie \"Ok\" um den Hautbildanalysedialog jetzt zu schließen ohne die "
    "Daten zu übernehmen.\nWählen Sie \"Abbrechen\" um zum Hautbildanalysedialog "
    "zurückzukehren.";

QCheckBox* Box(CCheckGroupPage* page, int i) { return page->GetCheckBox(i); }

QPlainTextEdit* Remark(CHautAnalyseSheet* sheet) {
  return RequiredChild<QPlainTextEdit>(sheet->GetHautbildPage(), "remarkEdit");
}

// The next widget that the Tab key reaches.
QWidget* NextTabStop(QWidget* widget) {
  QWidget* next = widget->nextInFocusChain();
  while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  return next;
}

void Click(CHautAnalyseSheet* sheet, const char* name) {
  RequiredChild<QPushButton>(sheet, name)->click();
}

// Make-up "Oval" and "Rund" of one caption, the last make-up finding; the
// first and last skin finding; a remark.
CKundeSkinData SampleData() {
  CKundeSkinData data;
  for (int i : {4, 6, 31, 32, 77}) data.SetMakeupFlag(i, true);
  for (int i : {0, 63, 65}) data.SetHautbildFlag(i, true);
  data.SetNotiz("Weniger Glanz\r\nauf der Stirn");
  return data;
}

class HautAnalyseSheetTest : public ::testing::Test {
 protected:
  TestPlatform platform;
  CHautAnalyseSheet sheet{QStringLiteral("Hautbildanalysedialog für Kunde Test")};
};

}  // namespace

TEST_F(HautAnalyseSheetTest, PagesMadeFromTheTables) {
  EXPECT_EQ(sheet.GetTabs()->tabText(0), QStringLiteral("Informationen zur Schminkberatung ..."));
  EXPECT_EQ(sheet.GetTabs()->tabText(1), QStringLiteral("Hautbildanalyse anzeigen ..."));
  struct Case {
    CCheckGroupPage* page;
    int count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {{sheet.GetSchminkPage(), 78, "Frühling", "Energisches Kinn"},
                        {sheet.GetHautbildPage(), 66, "Sehr fettarm", "Koffein / Teein"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.page->GetCheckCount(), c.count);
    EXPECT_EQ(Box(c.page, 0)->text(), QString::fromUtf8(c.first));
    EXPECT_EQ(Box(c.page, c.count - 1)->text(), QString::fromUtf8(c.last));
    EXPECT_EQ(c.page->findChildren<QCheckBox*>().size(), c.count);
  }
  // The tab order at the bottom: icon, help, Ok, Abbrechen.
  QPushButton* help = sheet.HelpButton();
  QPushButton* ok = sheet.OkButton();
  QPushButton* cancel = sheet.CancelButton();
  EXPECT_EQ(help->text(), QStringLiteral("Hilfe"));
  EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
  EXPECT_EQ(cancel->text(), QStringLiteral("Abbrechen"));
  EXPECT_EQ(NextTabStop(help), ok);
  EXPECT_EQ(NextTabStop(ok), cancel);
  EXPECT_NE(sheet.HeadingIcon(), nullptr);
}

TEST_F(HautAnalyseSheetTest, FlagsRoundTripThroughTheCheckBoxes) {
  const CKundeSkinData given = SampleData();
  sheet.SetSkinData(given);
  CKundeSkinData expected = given;
  const int result = RunWith(sheet, [&expected](CHautAnalyseSheet* s) {
    for (int i = 0; i < 78; ++i) {
      EXPECT_EQ(Box(s->GetSchminkPage(), i)->isChecked(), expected.GetMakeupFlag(i)) << i;
    }
    s->GetTabs()->setCurrentIndex(1);
    for (int i = 0; i < 66; ++i) {
      EXPECT_EQ(Box(s->GetHautbildPage(), i)->isChecked(), expected.GetHautbildFlag(i)) << i;
    }
    EXPECT_EQ(Remark(s)->toPlainText(), QStringLiteral("Weniger Glanz\nauf der Stirn"));
    Box(s->GetHautbildPage(), 0)->click();   // cleared
    Box(s->GetHautbildPage(), 64)->click();  // set
    Box(s->GetSchminkPage(), 5)->click();    // "Eckig" beside "Oval" and "Rund"
    expected.SetHautbildFlag(0, false);
    expected.SetHautbildFlag(64, true);
    expected.SetMakeupFlag(5, true);
    Click(s, "okButton");
  });
  EXPECT_EQ(result, CBasisDialog::kIdOk);
  EXPECT_TRUE(sheet.GetSkinData() == expected);
  EXPECT_EQ(sheet.GetSkinData().GetNotiz(), given.GetNotiz());  // unedited remark kept exactly
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST(HautAnalyseSheet, CancelAsksOnlyAfterAChange) {
  struct Case {
    const char* name;
    bool tickBox;
    bool editRemark;
    int questions;
  };
  const Case cases[] = {{"unchanged", false, false, 0},
                        {"a box ticked", true, false, 1},
                        {"only the remark changed", false, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform platform;
    CHautAnalyseSheet s(QStringLiteral("Hautbildanalysedialog"));
    s.SetSkinData(SampleData());
    if (c.questions > 0) platform.prompts.Script(PromptAnswer::Ok);
    const int result = RunWith(s, [&c](CHautAnalyseSheet* d) {
      if (c.tickBox) Box(d->GetSchminkPage(), 0)->click();
      if (c.editRemark) {
        d->GetTabs()->setCurrentIndex(1);
        Remark(d)->appendPlainText(QStringLiteral("mehr"));
      }
      Click(d, "cancelButton");
      EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(result, CBasisDialog::kIdCancel);
    ASSERT_EQ(static_cast<int>(platform.prompts.Boxes().size()), c.questions);
    if (c.questions > 0) {
      const auto& box = platform.prompts.Boxes()[0];
      EXPECT_EQ(box.caption, CStr(kCloseCaption));
      EXPECT_EQ(box.text, CStr(kCloseText));
      EXPECT_EQ(box.icon, PromptIcon::Warning);
      EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
    }
  }
}

TEST_F(HautAnalyseSheetTest, AbbrechenKeepsTheSheetOpenWithTheTick) {
  platform.prompts.Script(PromptAnswer::Cancel);
  platform.prompts.Script(PromptAnswer::Ok);
  CKunde kunde;
  kunde.SetVorname("Anna");
  CKundeSkinData cardData = SampleData();
  const CKundeSkinData before = cardData;
  WhenOpen<CHautAnalyseSheet>([](CHautAnalyseSheet* s) {
    EXPECT_TRUE(s->windowTitle().startsWith(QStringLiteral("Hautbildanalysedialog für Kunde ")));
    Box(s->GetSchminkPage(), 1)->click();
    Click(s, "cancelButton");
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(Box(s->GetSchminkPage(), 1)->isChecked());
    Click(s, "cancelButton");
    EXPECT_FALSE(s->isVisible());
  });
  EXPECT_FALSE(RunSkinAnalysis(nullptr, kunde, cardData));
  EXPECT_TRUE(cardData == before);
  EXPECT_EQ(platform.prompts.Boxes().size(), 2U);
  EXPECT_EQ(platform.prompts.Pending(), 0);
}

TEST_F(HautAnalyseSheetTest, OkWithTheSkinPageNeverShownKeepsItsData) {
  CKundeSkinData cardData = SampleData();
  cardData.SetNotiz("  Blanks stay as stored  ");
  const CKundeSkinData before = cardData;
  WhenOpen<CHautAnalyseSheet>([](CHautAnalyseSheet* s) {
    EXPECT_EQ(s->GetTabs()->currentIndex(), 0);
    EXPECT_FALSE(s->GetHautbildPage()->WasShown());
    Click(s, "okButton");
  });
  EXPECT_TRUE(RunSkinAnalysis(nullptr, CKunde(), cardData));
  EXPECT_TRUE(cardData == before);
}

TEST_F(HautAnalyseSheetTest, AnEditedRemarkIsStoredTrimmed) {
  sheet.SetSkinData(CKundeSkinData());
  RunWith(sheet, [](CHautAnalyseSheet* s) {
    s->GetTabs()->setCurrentIndex(1);
    Remark(s)->setFocus();
    TypeText(Remark(s), QStringLiteral("  Rötungen "));
    PressKey(Remark(s), Qt::Key_Return, Qt::NoModifier,
             QStringLiteral("\r"));  // a new line, not "Ok"
    EXPECT_TRUE(s->isVisible());
    TypeText(Remark(s), QStringLiteral("Wangen  "));
    Box(s->GetHautbildPage(), 3)->setFocus();
    PressKey(Box(s->GetHautbildPage(), 3), Qt::Key_Return, Qt::NoModifier,
             QStringLiteral("\r"));  // Enter confirms
    EXPECT_FALSE(s->isVisible());
  });
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
  EXPECT_EQ(sheet.GetSkinData().GetNotiz(), CStr("Rötungen \r\nWangen"));
}

TEST(HautAnalyseSheet, ThePageLastShownOpensNextTime) {
  struct Case {
    int stored;
    int opens;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{2, 0}, Case{-1, 0}}) {
    TestPlatform platform;
    platform.profile.WriteInt("HautDlg", "AktPage", c.stored);
    CHautAnalyseSheet s(QStringLiteral("Hautbildanalysedialog"));
    RunWith(s, [&c](CHautAnalyseSheet* d) {
      EXPECT_EQ(d->GetTabs()->currentIndex(), c.opens) << c.stored;
      Click(d, "cancelButton");
    });
  }
  // Leaving through "Ok" or an unchanged cancel stores the page shown.
  TestPlatform platform;
  CHautAnalyseSheet sheet(QStringLiteral("Hautbildanalysedialog"));
  RunWith(sheet, [](CHautAnalyseSheet* s) {
    s->GetTabs()->setCurrentIndex(1);
    Click(s, "okButton");
  });
  EXPECT_EQ(platform.profile.GetInt("HautDlg", "AktPage", -1), 1);
  CHautAnalyseSheet next(QStringLiteral("Hautbildanalysedialog"));
  RunWith(next, [](CHautAnalyseSheet* s) {
    EXPECT_EQ(s->GetTabs()->currentIndex(), 1);
    s->GetTabs()->setCurrentIndex(0);
    Click(s, "cancelButton");
  });
  EXPECT_EQ(platform.profile.GetInt("HautDlg", "AktPage", -1), 0);
}

TEST_F(HautAnalyseSheetTest, CheckBoxesTakeTheTintAndTheRemarkEditDoesNot) {
  RunWith(sheet, [](CHautAnalyseSheet* s) {
    s->GetTabs()->setCurrentIndex(1);
    CHautbildPage* page = s->GetHautbildPage();
    EXPECT_EQ(Box(page, 0)->palette().color(QPalette::Window), page->GetTint());
    EXPECT_EQ(Box(s->GetSchminkPage(), 0)->palette().color(QPalette::Window), page->GetTint());
    EXPECT_EQ(Remark(s)->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
    EXPECT_NE(page->GetTint(), QApplication::palette().color(QPalette::Base));
  });
}
