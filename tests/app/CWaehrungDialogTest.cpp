#include "app/CWaehrungDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "TempFolder.h"
#include "app/QtCurrencyQuestion.h"
#include "database/files/DatabaseFile.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"
#include "records/CProdukt.h"
#include "ui/RequiredChild.h"

namespace {

const CStr kOeS("[öS]");
const CStr kCancelQuestion("Möchten Sie die Währungsumrechnung jetzt abbrechen?");

std::string ValueName(const CStr& label, const char* which) {
  return CStr("[€]").Bytes() + label.Bytes() + which;
}

QLineEdit* Edit(CWaehrungDialog* dialog, const char* name) {
  return RequiredChild<QLineEdit>(dialog, name);
}

// Runs the action on the currency dialog once it is open.
void WhenOpen(std::function<void(CWaehrungDialog*)> action) {
  QTimer::singleShot(0, qApp, [action] {
    auto* dialog = qobject_cast<CWaehrungDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    action(dialog);
  });
}

void EnterFactors(CWaehrungDialog* dialog, const char* divisor, const char* multiplier) {
  Edit(dialog, "divisorEdit")->setText(QString::fromUtf8(divisor));
  Edit(dialog, "multiplierEdit")->setText(QString::fromUtf8(multiplier));
}

}  // namespace

TEST(CWaehrungDialog, LabelsAreCleanedForTheValueName) {
  struct Case {
    std::string label;  // Windows-1252 bytes
    std::string clean;
  };
  const Case cases[] = {{"[\xF6S]", "[\xF6S]"},
                        {"[\x80]", "[\x80]"},
                        {"[\xF6/S\x01]", "[\xF6_S_]"},
                        {"a\\b\tc\x7F", "a_b_c_"},
                        {"\x81\x8D\x8F\x90\x9D\xA0", "_____\xA0"},
                        {"", ""},
                        {std::string(100, 'D'), std::string(32, 'D')}};
  for (const Case& c : cases) {
    EXPECT_EQ(CWaehrungDialog::CleanLabel(CStr::FromBytes(c.label)).Bytes(), c.clean) << c.label;
  }
  EXPECT_EQ(CWaehrungDialog::FactorValueName(kOeS, "DivWert"), "[\x80][\xF6S]DivWert");
}

TEST(CWaehrungDialog, ConfirmedFactorsAreOfferedAgainForTheSameCurrency) {
  TestPlatform platform;
  CWaehrungDialog first(kOeS, CStr("Produktdatenbank"));
  QString offered[2];
  QString explanation;
  WhenOpen([&](CWaehrungDialog* dialog) {
    offered[0] = Edit(dialog, "divisorEdit")->text();
    offered[1] = Edit(dialog, "multiplierEdit")->text();
    explanation = RequiredChild<QLabel>(dialog, "questionLabel")->text();
    EXPECT_EQ(RequiredChild<QLabel>(dialog, "storedCurrencyLabel")->text(), QStringLiteral("[öS]"));
    EXPECT_EQ(RequiredChild<QLabel>(dialog, "currencyLabel")->text(), QStringLiteral("[€]"));
    EnterFactors(dialog, "13,7603", "1");
    dialog->OkButton()->click();
  });
  ASSERT_EQ(first.DoModal(), CBasisDialog::kIdOk);
  EXPECT_EQ(offered[0], QStringLiteral("1,000000"));
  EXPECT_EQ(offered[1], QStringLiteral("1,000000"));
  EXPECT_EQ(explanation,
            QStringLiteral("Die zu ladende Produktdatenbank ist in der Währung [öS] gespeichert, "
                           "diese Anwendung arbeitet aber ausschließlich mit der Währung [€]."));
  EXPECT_DOUBLE_EQ(first.GetDivWert(), 13.7603);
  EXPECT_DOUBLE_EQ(first.GetMulWert(), 1.0);
  EXPECT_EQ(platform.profile.GetString("Waehrung", ValueName(kOeS, "DivWert"), CStr()),
            CStr("13.760300"));
  EXPECT_EQ(platform.profile.GetString("Waehrung", ValueName(kOeS, "MulWert"), CStr()),
            CStr("1.000000"));

  CWaehrungDialog again(kOeS, CStr("Umsatzdatenbank"));
  EXPECT_DOUBLE_EQ(again.GetDivWert(), 13.7603);
  CWaehrungDialog other(CStr("[DM]"), CStr("Umsatzdatenbank"));
  EXPECT_DOUBLE_EQ(other.GetDivWert(), 1.0);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST(CWaehrungDialog, StoredFactorsAreReadInEitherFormAndCheckedForRange) {
  const std::pair<const char*, double> cases[] = {
      {"13,7603", 13.7603}, {"13.7603", 13.7603}, {" 2 ", 2.0},  {"abc", 1.0}, {"0", 1.0},
      {"-2", 1.0},          {"100000000", 1.0},   {"", 1.0},     {"0,5x", 1.0}};
  for (const auto& [stored, expected] : cases) {
    TestPlatform platform;
    platform.profile.WriteString("Waehrung", ValueName(kOeS, "MulWert"), CStr(stored));
    CWaehrungDialog dialog(kOeS, CStr("Produktdatenbank"));
    EXPECT_DOUBLE_EQ(dialog.GetMulWert(), expected) << stored;
    EXPECT_DOUBLE_EQ(dialog.GetDivWert(), 1.0);
  }
}

TEST(CWaehrungDialog, ALabelWithSeparatorsAndControlCharactersStaysOneValue) {
  TestPlatform platform;
  const CStr label = CStr::FromBytes("[\xF6/S\x01\\]");
  CWaehrungDialog dialog(label, CStr("Produktdatenbank"));
  WhenOpen([](CWaehrungDialog* open) {
    EnterFactors(open, "2", "3");
    open->OkButton()->click();
  });
  ASSERT_EQ(dialog.DoModal(), CBasisDialog::kIdOk);
  const std::string name = ValueName(CStr::FromBytes("[\xF6_S__]"), "DivWert");
  EXPECT_EQ(platform.profile.GetString("Waehrung", name, CStr()), CStr("2.000000"));
  CWaehrungDialog again(label, CStr("Produktdatenbank"));
  EXPECT_DOUBLE_EQ(again.GetDivWert(), 2.0);
  EXPECT_DOUBLE_EQ(again.GetMulWert(), 3.0);
}

TEST(CWaehrungDialog, OkNeedsBothFactorsAboveZero) {
  TestPlatform platform;
  CWaehrungDialog dialog(kOeS, CStr("Produktdatenbank"));
  struct Case {
    const char* divisor;
    const char* multiplier;
    bool enabled;
  };
  const Case cases[] = {{"1", "1", true},     {"0", "1", false},         {"", "1", false},
                        {"1", "", false},     {"1", "0,000000", false},  {"0,000001", "2", true},
                        {"0,5", "13,7603", true}};
  bool enterAccepted = true;
  WhenOpen([&](CWaehrungDialog* open) {
    EXPECT_TRUE(open->OkButton()->isEnabled());
    for (const Case& c : cases) {
      EnterFactors(open, c.divisor, c.multiplier);
      EXPECT_EQ(open->OkButton()->isEnabled(), c.enabled) << c.divisor << " / " << c.multiplier;
    }
    // Enter while "Ok" is disabled leaves the dialog open.
    EnterFactors(open, "0", "1");
    Edit(open, "divisorEdit")->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Edit(open, "divisorEdit"), &enter);
    enterAccepted = !open->isVisible();
    platform.prompts.Script(PromptAnswer::Yes);
    open->CancelButton()->click();
  });
  EXPECT_EQ(dialog.DoModal(), CBasisDialog::kIdCancel);
  EXPECT_FALSE(enterAccepted);
  EXPECT_FALSE(platform.profile.HasValue("Waehrung", ValueName(kOeS, "DivWert")));
}

TEST(CWaehrungDialog, CancellingAsksAndOnlyYesEndsWithFactorsOfOne) {
  TestPlatform platform;
  platform.profile.WriteString("Waehrung", ValueName(kOeS, "DivWert"), CStr("13.7603"));
  CWaehrungDialog dialog(kOeS, CStr("Produktdatenbank"));
  bool openAfterNo = false;
  QString keptValue;
  WhenOpen([&](CWaehrungDialog* open) {
    EnterFactors(open, "5", "1");
    platform.prompts.Script(PromptAnswer::No);
    open->CancelButton()->click();
    openAfterNo = open->isVisible();
    keptValue = Edit(open, "divisorEdit")->text();
    platform.prompts.Script(PromptAnswer::Yes);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(open, &escape);
  });
  EXPECT_EQ(dialog.DoModal(), CBasisDialog::kIdCancel);
  EXPECT_TRUE(openAfterNo);
  EXPECT_EQ(keptValue, QStringLiteral("5"));
  EXPECT_DOUBLE_EQ(dialog.GetDivWert(), 1.0);
  EXPECT_DOUBLE_EQ(dialog.GetMulWert(), 1.0);
  EXPECT_EQ(platform.profile.GetString("Waehrung", ValueName(kOeS, "DivWert"), CStr()),
            CStr("13.7603"));
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  for (const auto& box : platform.prompts.Boxes()) {
    EXPECT_EQ(box.text, kCancelQuestion);
    EXPECT_EQ(box.caption, CStr("Währungsumrechnung abbrechen ..."));
    EXPECT_EQ(box.buttons, PromptButtons::YesNo);
    EXPECT_EQ(box.icon, PromptIcon::Question);
  }
}

// The database reader asks through the installed question, which runs the dialog.
class CurrencyQuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::SetCurrencyQuestion(&question);
    path = dir.PathOf("pelkpro.dat");
    std::vector<CProdukt> products(1);
    products[0].SetBestellNr(CStr("1001"));
    products[0].SetVerkaufspreis(100.0);
    products[0].SetBasisvolumen(50.0);
    products[0].SetPunktewert(7.0);
    ASSERT_TRUE(WriteDatabase(products, 1, path, kOeS));
  }

  TestPlatform platform;
  QtCurrencyQuestion question;
  TempFolder dir{"currency"};
  std::string path;
};

TEST_F(CurrencyQuestionTest, AProductFileInAnotherCurrencyIsConvertedAndSaved) {
  WhenOpen([](CWaehrungDialog* open) {
    EnterFactors(open, "13,7603", "1");
    open->OkButton()->click();
  });
  platform.prompts.Script(PromptAnswer::Ok);  // save the converted database
  CRecordSlot<CProdukt> slot{CSortKeys()};
  ASSERT_TRUE(ReadDatabase(slot, path));
  ASSERT_EQ(slot.GetCount(), 1);
  EXPECT_DOUBLE_EQ(slot.At(0).GetVerkaufspreis(), 7.27);
  EXPECT_DOUBLE_EQ(slot.At(0).GetBasisvolumen(), 3.63);
  EXPECT_DOUBLE_EQ(slot.At(0).GetPunktewert(), 7.0);
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Die aktualisierte Produktdatenbank wird jetzt gespeichert!"));

  // Saved under the program's currency: the next read asks nothing.
  Platform::SetCurrencyQuestion(&platform.currency);
  CRecordSlot<CProdukt> again{CSortKeys()};
  ASSERT_TRUE(ReadDatabase(again, path));
  EXPECT_TRUE(platform.currency.AskedFor().empty());
  EXPECT_DOUBLE_EQ(again.At(0).GetVerkaufspreis(), 7.27);
}

TEST_F(CurrencyQuestionTest, ACancelledDialogLeavesTheAmounts) {
  WhenOpen([this](CWaehrungDialog* open) {
    EnterFactors(open, "13,7603", "1");
    platform.prompts.Script(PromptAnswer::Yes);
    open->CancelButton()->click();
  });
  CRecordSlot<CProdukt> slot{CSortKeys()};
  ASSERT_TRUE(ReadDatabase(slot, path));
  EXPECT_DOUBLE_EQ(slot.At(0).GetVerkaufspreis(), 100.0);
  EXPECT_EQ(slot.GetCurrencyLabel(), kOeS);
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text, kCancelQuestion);
}
