#include "ui/DdxHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/TestPlatform.h"

namespace {

// A window holding controls named by their ids, as a dialog's template does.
class Host : public QWidget {
 public:
  template <typename W>
  W* Add(const QString& name) {
    auto* widget = new W(this);
    widget->setObjectName(name);
    return widget;
  }
  template <typename W>
  W* Add(int id) {
    return Add<W>(QStringLiteral("c%1").arg(id));
  }
};

CDataExchange Load() { return CDataExchange{}; }
CDataExchange Save() {
  CDataExchange dx;
  dx.save = true;
  return dx;
}

void Type(QWidget* edit, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(edit, &press);
}

}  // namespace

TEST(DDX_TextTrim, LoadLimitsTheEditAndSaveTrimsBlanksOnly) {
  TestPlatform platform;
  Host host;
  auto* edit = host.Add<QLineEdit>(1000);
  CStr text("Jänner");
  CDataExchange load = Load();
  DDX_TextTrim(load, &host, 1000, text, 20);
  EXPECT_EQ(edit->text(), QStringLiteral("Jänner"));
  EXPECT_EQ(edit->maxLength(), 20);

  struct Case {
    QString typed;
    const char* stored;  // UTF-8
  };
  const Case cases[] = {{QStringLiteral("  abc  "), "abc"},
                        {QStringLiteral(" a  b "), "a  b"},
                        {QStringLiteral("\tabc\t"), "\tabc\t"},
                        {QStringLiteral(" \t x \t "), "\t x \t"},
                        {QStringLiteral("  öS €  "), "öS €"},
                        {QStringLiteral("   "), ""}};
  for (const Case& c : cases) {
    edit->setText(c.typed);
    CDataExchange save = Save();
    DDX_TextTrim(save, &host, 1000, text, 20);
    EXPECT_FALSE(save.failed);
    EXPECT_EQ(text, CStr(c.stored)) << c.typed.toStdString();
  }
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST(DDX_TextTrim, TypingRefusesWhatWindows1252CannotHold) {
  TestPlatform platform;
  Host host;
  auto* edit = host.Add<QLineEdit>(1000);
  CStr text;
  CDataExchange load = Load();
  DDX_TextTrim(load, &host, 1000, text, 10);
  Type(edit, QStringLiteral("€"));
  Type(edit, QStringLiteral("Ω"));
  Type(edit, QStringLiteral("ß"));
  EXPECT_EQ(edit->text(), QStringLiteral("€ß"));
}

TEST(DDX_TextTrim, SavingRefusesForeignCharactersAndOverlongText) {
  TestPlatform platform;
  Host host;
  auto* edit = host.Add<QLineEdit>(1000);
  auto* notes = host.Add<QPlainTextEdit>(1001);
  CStr text("alt");
  edit->setText(QStringLiteral("Łódź"));  // set by code, past the validator
  CDataExchange save = Save();
  DDX_TextTrim(save, &host, 1000, text, 20);
  EXPECT_TRUE(save.failed);
  EXPECT_EQ(save.failedControl, edit);
  EXPECT_EQ(text, CStr("alt"));

  notes->setPlainText(QStringLiteral("123456"));
  CDataExchange tooLong = Save();
  DDX_TextTrim(tooLong, &host, 1001, text, 5);
  EXPECT_TRUE(tooLong.failed);
  EXPECT_EQ(tooLong.failedControl, notes);
  EXPECT_EQ(text, CStr("alt"));
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Der Text enthält Zeichen, die nicht gespeichert werden können."));
  EXPECT_EQ(platform.prompts.Boxes()[1].text, CStr("Bitte geben Sie höchstens 5 Zeichen ein."));
}

TEST(DDX_TextTrim, MultiLineTextKeepsItsStoredLineEnds) {
  TestPlatform platform;
  Host host;
  auto* notes = host.Add<QPlainTextEdit>(1001);
  CStr text("eins\r\nzwei");
  CDataExchange load = Load();
  DDX_TextTrim(load, &host, 1001, text, 100);
  EXPECT_EQ(notes->toPlainText(), QStringLiteral("eins\nzwei"));
  notes->setPlainText(QStringLiteral(" eins\nzwei\ndrei "));
  CDataExchange save = Save();
  DDX_TextTrim(save, &host, 1001, text, 100);
  EXPECT_EQ(text, CStr("eins\r\nzwei\r\ndrei"));
}

class DDX_DatePickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDatum::ResetClockCheck();
    platform.clock.Set({2026, 1, 15, 10, 30, 0});
    edit = host.Add<QDateTimeEdit>(1100);
  }
  void Exchange(bool save, CDatum& value, bool dateOnly) {
    CDataExchange dx;
    dx.save = save;
    DDX_DatePicker(dx, &host, 1100, value, QStringLiteral("dd.MM.yyyy HH:mm"), dateOnly);
  }

  TestPlatform platform;
  Host host;
  QDateTimeEdit* edit = nullptr;
};

TEST_F(DDX_DatePickerTest, ANullDateShowsTodayAndStaysNullWhileUnchecked) {
  auto* check = host.Add<QCheckBox>(DatePickerCheckName(1100));
  CDatum value;
  Exchange(false, value, true);
  EXPECT_EQ(edit->date(), QDate(2026, 1, 15));
  EXPECT_EQ(edit->time(), QTime(0, 0));
  EXPECT_EQ(edit->displayFormat(), QStringLiteral("dd.MM.yyyy HH:mm"));
  EXPECT_EQ(edit->minimumDate(), QDate(1796, 1, 1));
  EXPECT_EQ(edit->maximumDateTime(), QDateTime(QDate(2704, 12, 31), QTime(23, 59, 59), Qt::UTC));
  EXPECT_FALSE(check->isChecked());
  EXPECT_FALSE(edit->isEnabled());

  value = CDatum(2000, 1, 1);
  Exchange(true, value, true);
  EXPECT_TRUE(value.IsNull());

  check->setChecked(true);
  EXPECT_TRUE(edit->isEnabled());
  Exchange(true, value, true);
  EXPECT_EQ(value, CDatum(2026, 1, 15));
}

TEST_F(DDX_DatePickerTest, SavingDateOnlyDropsTheTimeOfDay) {
  CDatum value(1999, 12, 31, 14, 35, 10);
  Exchange(false, value, false);
  EXPECT_EQ(edit->dateTime(), QDateTime(QDate(1999, 12, 31), QTime(14, 35, 10), Qt::UTC));
  EXPECT_TRUE(edit->isEnabled());

  CDatum kept;
  Exchange(true, kept, false);
  EXPECT_EQ(kept, CDatum(1999, 12, 31, 14, 35, 10));
  CDatum dateOnly;
  Exchange(true, dateOnly, true);
  EXPECT_EQ(dateOnly, CDatum(1999, 12, 31));
}

TEST_F(DDX_DatePickerTest, ANullDateWithoutCheckBoxSavesToday) {
  CDatum value;
  Exchange(false, value, true);
  Exchange(true, value, true);
  EXPECT_EQ(value, CDatum(2026, 1, 15));
}

TEST(DDX_CheckByte, FlagsWidenToTheBoxAndNarrowBack) {
  TestPlatform platform;
  Host host;
  auto* plain = host.Add<QCheckBox>(1200);
  auto* tri = host.Add<QCheckBox>(1201);
  tri->setTristate(true);
  struct Case {
    QCheckBox* box;
    int id;
    unsigned char flag;
    Qt::CheckState shown;
    unsigned char saved;
  };
  const Case cases[] = {{plain, 1200, 0, Qt::Unchecked, 0},   {plain, 1200, 1, Qt::Checked, 1},
                        {plain, 1200, 2, Qt::Checked, 1},     {plain, 1200, 255, Qt::Checked, 1},
                        {tri, 1201, 2, Qt::PartiallyChecked, 2}, {tri, 1201, 0, Qt::Unchecked, 0}};
  for (const Case& c : cases) {
    unsigned char flag = c.flag;
    CDataExchange load = Load();
    DDX_CheckByte(load, &host, c.id, flag);
    EXPECT_EQ(c.box->checkState(), c.shown) << int(c.flag);
    CDataExchange save = Save();
    DDX_CheckByte(save, &host, c.id, flag);
    EXPECT_EQ(flag, c.saved) << int(c.flag);
  }
}
