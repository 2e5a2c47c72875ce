#include "ui/DdxHelpers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/TestPlatform.h"

namespace {

// A window holding controls, as a dialog's form does.
class Host : public QWidget {
 public:
  template <typename W>
  W* Add() {
    return new W(this);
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
  auto* edit = host.Add<QLineEdit>();
  CStr text("Jänner");
  CDataExchange load = Load();
  DDX_TextTrim(load, edit, text, 20);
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
    DDX_TextTrim(save, edit, text, 20);
    EXPECT_FALSE(save.failed);
    EXPECT_EQ(text, CStr(c.stored)) << c.typed.toStdString();
  }
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST(DDX_TextTrim, TypingRefusesWhatWindows1252CannotHold) {
  TestPlatform platform;
  Host host;
  auto* edit = host.Add<QLineEdit>();
  CStr text;
  CDataExchange load = Load();
  DDX_TextTrim(load, edit, text, 10);
  Type(edit, QStringLiteral("€"));
  Type(edit, QStringLiteral("Ω"));
  Type(edit, QStringLiteral("ß"));
  EXPECT_EQ(edit->text(), QStringLiteral("€ß"));
}

TEST(DDX_TextTrim, SavingRefusesForeignCharactersAndOverlongText) {
  TestPlatform platform;
  Host host;
  auto* edit = host.Add<QLineEdit>();
  auto* notes = host.Add<QPlainTextEdit>();
  CStr text("alt");
  edit->setText(QStringLiteral("Łódź"));  // set by code, past the validator
  CDataExchange save = Save();
  DDX_TextTrim(save, edit, text, 20);
  EXPECT_TRUE(save.failed);
  EXPECT_EQ(save.failedControl, edit);
  EXPECT_EQ(text, CStr("alt"));

  notes->setPlainText(QStringLiteral("123456"));
  CDataExchange tooLong = Save();
  DDX_TextTrim(tooLong, notes, text, 5);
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
  auto* notes = host.Add<QPlainTextEdit>();
  CStr text("eins\r\nzwei");
  CDataExchange load = Load();
  DDX_TextTrim(load, notes, text, 100);
  EXPECT_EQ(notes->toPlainText(), QStringLiteral("eins\nzwei"));
  notes->setPlainText(QStringLiteral(" eins\nzwei\ndrei "));
  CDataExchange save = Save();
  DDX_TextTrim(save, notes, text, 100);
  EXPECT_EQ(text, CStr("eins\r\nzwei\r\ndrei"));
}

class DDX_DatePickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDatum::ResetClockCheck();
    platform.clock.Set({2026, 1, 15, 10, 30, 0});
    edit = host.Add<QDateTimeEdit>();
  }
  void Exchange(bool save, CDatum& value, bool dateOnly) {
    CDataExchange dx;
    dx.save = save;
    DDX_DatePicker(dx, edit, host.findChild<QCheckBox*>(), value, QStringLiteral("dd.MM.yyyy HH:mm"), dateOnly);
  }

  TestPlatform platform;
  Host host;
  QDateTimeEdit* edit = nullptr;
};

TEST_F(DDX_DatePickerTest, ANullDateShowsTodayAndStaysNullWhileUnchecked) {
  auto* check = host.Add<QCheckBox>();
  CDatum value;
  Exchange(false, value, true);
  EXPECT_EQ(edit->date(), QDate(2026, 1, 15));
  EXPECT_EQ(edit->time(), QTime(0, 0));
  EXPECT_EQ(edit->displayFormat(), QStringLiteral("dd.MM.yyyy HH:mm"));
  EXPECT_TRUE(edit->calendarPopup());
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

TEST_F(DDX_DatePickerTest, AChangedDateWithTheDateOnlyFlagLosesItsTimeOfDay) {
  CDatum value(1999, 12, 31, 14, 35, 10);
  Exchange(false, value, true);
  EXPECT_EQ(edit->dateTime(), QDateTime(QDate(1999, 12, 31), QTime(14, 35, 10), Qt::UTC));
  EXPECT_TRUE(edit->isEnabled());

  CDatum kept;
  Exchange(true, kept, true);  // not changed: the time stays
  EXPECT_EQ(kept, CDatum(1999, 12, 31, 14, 35, 10));
  edit->setDate(QDate(2000, 1, 2));
  CDatum dateOnly;
  Exchange(true, dateOnly, true);
  EXPECT_EQ(dateOnly, CDatum(2000, 1, 2));
  CDatum withTime;
  Exchange(true, withTime, false);
  EXPECT_EQ(withTime, CDatum(2000, 1, 2, 14, 35, 10));
}

TEST_F(DDX_DatePickerTest, ANullDateWithoutCheckBoxStaysNullUntilTheDateIsChanged) {
  CDatum value;
  Exchange(false, value, true);
  EXPECT_EQ(edit->date(), QDate(2026, 1, 15));
  Exchange(true, value, true);
  EXPECT_TRUE(value.IsNull());
  edit->setDate(QDate(2026, 1, 16));
  Exchange(true, value, true);
  EXPECT_EQ(value, CDatum(2026, 1, 16));
  edit->setDate(QDate(2026, 1, 15));  // changed back to what it showed
  Exchange(true, value, true);
  EXPECT_TRUE(value.IsNull());
}

TEST_F(DDX_DatePickerTest, TheCheckBoxSwitchesBetweenNoDateAndTheDateShown) {
  auto* check = host.Add<QCheckBox>();
  CDatum value(1980, 6, 7);
  Exchange(false, value, true);
  EXPECT_TRUE(check->isChecked());
  EXPECT_TRUE(edit->isEnabled());
  check->setChecked(false);
  EXPECT_FALSE(edit->isEnabled());
  Exchange(true, value, true);
  EXPECT_TRUE(value.IsNull());

  // The next record has no date: the picker starts on today, not on the
  // date of the record before.
  Exchange(false, value, true);
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(edit->date(), QDate(2026, 1, 15));
  check->setChecked(true);
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_EQ(edit->date(), QDate(2026, 1, 15));
  Exchange(true, value, true);
  EXPECT_EQ(value, CDatum(2026, 1, 15));

  // An invalid date loads unchecked and comes back as it was stored.
  CDatum broken;
  broken.SetRaw(CDatum::kInvalid, 12345.5);
  value = broken;
  Exchange(false, value, true);
  EXPECT_FALSE(check->isChecked());
  Exchange(true, value, true);
  EXPECT_EQ(value.GetStatus(), CDatum::kInvalid);
  EXPECT_EQ(value.GetValue(), 12345.5);
  check->setChecked(true);
  Exchange(true, value, true);
  EXPECT_EQ(value, CDatum(2026, 1, 15));
}

TEST(DDX_StatusCombo, TheEntryOfTheFlagsBitOrNone) {
  TestPlatform platform;
  Host host;
  auto* combo = host.Add<QComboBox>();
  combo->addItems({QStringLiteral("Aktiv"), QStringLiteral("Inaktiv"), QStringLiteral("Potential")});
  struct Case {
    int flag;
    int shown;  // selected index
  };
  const Case cases[] = {{1, 0},  {2, 1},  {4, 2},            {8, -1},
                        {0, -1}, {3, -1}, {-2147483647 - 1, -1}, {-1, -1}};
  for (const Case& c : cases) {
    int flag = c.flag;
    CDataExchange load = Load();
    DDX_StatusCombo(load, combo, flag);
    EXPECT_EQ(combo->currentIndex(), c.shown) << c.flag;
    flag = 99;
    CDataExchange save = Save();
    DDX_StatusCombo(save, combo, flag);
    EXPECT_EQ(flag, c.flag) << "unchanged";

    for (int chosen : {-1, 0, 1, 2}) {
      combo->setCurrentIndex(chosen);
      CDataExchange again = Save();
      DDX_StatusCombo(again, combo, flag);
      const int expected = chosen == c.shown ? c.flag : chosen < 0 ? -1 : 1 << chosen;
      EXPECT_EQ(flag, expected) << c.flag << " chosen " << chosen;
    }
  }
}

namespace {

// A record as a card holds it.
struct Record {
  CStr name;      // one line, at most 20 characters
  CStr notes;     // several lines
  CDatum birth;   // optional, date only
  CDatum bought;  // mandatory, date only
  CDatum due;     // mandatory, with the time of day
  int status = 1;
};

bool SameBits(const CDatum& a, const CDatum& b) {
  return a.GetStatus() == b.GetStatus() &&
         std::bit_cast<std::uint64_t>(a.GetValue()) == std::bit_cast<std::uint64_t>(b.GetValue());
}

void ExpectSame(const Record& got, const Record& want, int row) {
  EXPECT_EQ(got.name, want.name) << row;
  EXPECT_EQ(got.notes, want.notes) << row;
  EXPECT_TRUE(SameBits(got.birth, want.birth)) << row << " birth";
  EXPECT_TRUE(SameBits(got.bought, want.bought)) << row << " bought";
  EXPECT_TRUE(SameBits(got.due, want.due)) << row << " due";
  EXPECT_EQ(got.status, want.status) << row;
}

CDatum Raw(int status, double value) {
  CDatum date;
  date.SetRaw(status, value);
  return date;
}

// The controls of a small card and its data exchange.
class RecordCard : public Host {
 public:
  RecordCard() {
    name = Add<QLineEdit>();
    notes = Add<QPlainTextEdit>();
    birthCheck = Add<QCheckBox>();
    birth = Add<QDateTimeEdit>();
    bought = Add<QDateTimeEdit>();
    due = Add<QDateTimeEdit>();
    status = Add<QComboBox>();
    status->addItems({QStringLiteral("Kunde"), QStringLiteral("Potential")});
  }
  void Show(Record& record) {
    CDataExchange dx;
    Exchange(dx, record);
  }
  // The record read back, starting from a record unlike every tested one.
  Record Read() {
    Record record{CStr("?"), CStr("?"), CDatum(2222, 2, 2), CDatum(2222, 2, 2), CDatum(2222, 2, 2), 77};
    CDataExchange dx;
    dx.save = true;
    Exchange(dx, record);
    EXPECT_FALSE(dx.failed);
    return record;
  }

  QLineEdit* name;
  QPlainTextEdit* notes;
  QCheckBox* birthCheck;
  QDateTimeEdit* birth;
  QDateTimeEdit* bought;
  QDateTimeEdit* due;
  QComboBox* status;

 private:
  void Exchange(CDataExchange& dx, Record& record) {
    DDX_TextTrim(dx, name, record.name, 20);
    DDX_TextTrim(dx, notes, record.notes, 10000000);
    DDX_DatePicker(dx, birth, birthCheck, record.birth, QStringLiteral("dd.MM.yyyy"), true);
    DDX_DatePicker(dx, bought, nullptr, record.bought, QStringLiteral("dd.MM.yyyy"), true);
    DDX_DatePicker(dx, due, nullptr, record.due, QStringLiteral("dd.MM.yyyy HH:mm"), false);
    DDX_StatusCombo(dx, status, record.status);
  }
};

class RecordExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDatum::ResetClockCheck();
    platform.clock.Set({2026, 1, 15, 10, 30, 0});
  }

  TestPlatform platform;
  RecordCard card;
};

}  // namespace

// Browsing through records that the controls cannot show as they are: each
// reads back as it was loaded, so showing a record never modifies it.
TEST_F(RecordExchangeTest, WhatTheControlsCannotShowReadsBackUnchanged) {
  const std::vector<Record> records{
      {CStr("  Anna  "), CStr("Zeile 1\r\nZeile 2 "), CDatum(1980, 6, 7, 13, 14, 15),
       CDatum(2001, 3, 4, 0, 0, 1), CDatum(2026, 1, 15, 9, 45, 30), 1},
      {CStr("Max\r\nMuster"), CStr(" \r\n"), CDatum(), CDatum(), CDatum(), 2},
      {CStr("einundzwanzig Zeichen!"), CStr("nur\nLF und\rCR"), CDatum(2026, 2, 30),
       Raw(CDatum::kInvalid, 45000.0), Raw(CDatum::kNull, 3.0), 0},
      {CStr("\tTab\t"), CStr("geschützt\u00A0Leer"), CDatum(1700, 5, 1), CDatum(2800, 1, 1),
       CDatum(1795, 12, 31, 23, 59, 59), 3},
      {CStr::FromBytes("\x81\x8D\x8F\x90\x9D"), CStr(), Raw(CDatum::kValid, 1e12),
       Raw(CDatum::kValid, std::nan("")), CDatum(2704, 12, 31, 23, 59, 59), 1 << 20},
      {CStr("Anna"), CStr("Zeile"), CDatum(1980, 6, 7), CDatum(2001, 3, 4),
       CDatum(2026, 1, 15, 9, 45), 1},
  };
  for (std::size_t i = 0; i < records.size(); ++i) {
    Record shown = records[i];
    card.Show(shown);
    ExpectSame(card.Read(), records[i], static_cast<int>(i));
    ExpectSame(card.Read(), records[i], static_cast<int>(i));  // a second save the same
  }
}

TEST_F(RecordExchangeTest, MultiLineEditsShowStoredLineEndsAsLineBreaks) {
  Record record{CStr("x"), CStr("eins\r\nzwei\r\n\r\ndrei"), CDatum(), CDatum(), CDatum(), 1};
  card.Show(record);
  EXPECT_EQ(card.notes->blockCount(), 4);
  EXPECT_EQ(card.notes->toPlainText(), QStringLiteral("eins\nzwei\n\ndrei"));
}

// A control the user changed is read as it shows; the others keep their
// loaded values.
TEST_F(RecordExchangeTest, AChangedControlIsReadAsItShows) {
  const Record loaded{CStr(" Anna "), CStr("Zeile 1\r\nZeile 2 "), CDatum(2001, 3, 4, 13, 14, 15),
                      CDatum(1700, 5, 1), CDatum(), 3};
  struct Case {
    const char* what;
    std::function<void(RecordCard&)> change;
    std::function<void(Record&)> expect;  // applied to the loaded record
  };
  const Case cases[] = {
      {"name trimmed", [](RecordCard& c) { c.name->setText(QStringLiteral("  Anna Maria  ")); },
       [](Record& r) { r.name = CStr("Anna Maria"); }},
      {"notes with CR LF",
       [](RecordCard& c) { c.notes->setPlainText(QStringLiteral("Zeile 1\nZeile 2\nZeile 3 ")); },
       [](Record& r) { r.notes = CStr("Zeile 1\r\nZeile 2\r\nZeile 3"); }},
      {"a line typed with Shift+Enter",
       [](RecordCard& c) {
         c.notes->moveCursor(QTextCursor::End);
         c.notes->insertPlainText(QString(QChar::LineSeparator) + QStringLiteral("neu\u00A0"));
       },
       [](Record& r) { r.notes = CStr("Zeile 1\r\nZeile 2 \r\nneu\u00A0"); }},
      {"date only", [](RecordCard& c) { c.birth->setDate(QDate(2001, 3, 5)); },
       [](Record& r) { r.birth = CDatum(2001, 3, 5); }},
      {"out of range", [](RecordCard& c) { c.bought->setDate(QDate(1800, 2, 3)); },
       [](Record& r) { r.bought = CDatum(1800, 2, 3); }},
      {"null mandatory date", [](RecordCard& c) { c.due->setTime(QTime(10, 30)); },
       [](Record& r) { r.due = CDatum(2026, 1, 15, 10, 30, 0); }},
      {"status chosen", [](RecordCard& c) { c.status->setCurrentIndex(1); },
       [](Record& r) { r.status = 2; }},
  };
  for (const Case& c : cases) {
    Record shown = loaded;
    card.Show(shown);
    c.change(card);
    Record expected = loaded;
    c.expect(expected);
    SCOPED_TRACE(c.what);
    ExpectSame(card.Read(), expected, 0);
  }
}

TEST_F(RecordExchangeTest, ANullOptionalDateStaysNullThroughAnEditAndASecondSave) {
  Record record{CStr("Anna"), CStr(), CDatum(), CDatum(2001, 3, 4), CDatum(2026, 1, 15, 9, 45), 1};
  card.Show(record);
  EXPECT_FALSE(card.birthCheck->isChecked());
  card.name->setText(QStringLiteral("Berta"));
  card.status->setCurrentIndex(1);
  Record saved = card.Read();
  EXPECT_EQ(saved.name, CStr("Berta"));
  EXPECT_TRUE(saved.birth.IsNull());
  EXPECT_TRUE(card.Read().birth.IsNull());  // saved again without showing it anew

  card.Show(saved);  // the card shows the saved record
  card.notes->setPlainText(QStringLiteral("neu"));
  const Record again = card.Read();
  EXPECT_TRUE(again.birth.IsNull());
  EXPECT_EQ(again.name, CStr("Berta"));
  EXPECT_EQ(again.status, 2);
}

TEST(DDX_CheckByte, FlagsWidenToTheBoxAndAChangedBoxNarrowsBack) {
  TestPlatform platform;
  Host host;
  auto* plain = host.Add<QCheckBox>();
  auto* tri = host.Add<QCheckBox>();
  tri->setTristate(true);
  struct Case {
    QCheckBox* box;
    unsigned char flag;
    Qt::CheckState shown;
  };
  const Case cases[] = {{plain, 0, Qt::Unchecked},   {plain, 1, Qt::Checked},
                        {plain, 2, Qt::Checked},     {plain, 255, Qt::Checked},
                        {tri, 2, Qt::PartiallyChecked}, {tri, 0, Qt::Unchecked},
                        {tri, 7, Qt::Checked}};
  for (const Case& c : cases) {
    unsigned char flag = c.flag;
    CDataExchange load = Load();
    DDX_CheckByte(load, c.box, flag);
    EXPECT_EQ(c.box->checkState(), c.shown) << int(c.flag);
    flag = 99;
    CDataExchange save = Save();
    DDX_CheckByte(save, c.box, flag);
    EXPECT_EQ(flag, c.flag) << "unchanged " << int(c.flag);

    const std::pair<Qt::CheckState, unsigned char> states[] = {
        {Qt::Unchecked, 0}, {Qt::Checked, 1}, {Qt::PartiallyChecked, 2}};
    for (const auto& [state, narrowed] : states) {
      if (state == Qt::PartiallyChecked && !c.box->isTristate()) continue;
      c.box->setCheckState(state);
      DDX_CheckByte(save, c.box, flag);
      EXPECT_EQ(flag, state == c.shown ? c.flag : narrowed) << int(c.flag) << " " << state;
    }
  }
}

TEST(DDX_IntEdit, ShowsZeroInAnEmptyEditAndReadsWhatIsNoNumberAsZero) {
  TestPlatform platform;
  Host host;
  auto* edit = host.Add<QLineEdit>();
  int value = -42;
  CDataExchange load = Load();
  DDX_IntEdit(load, edit, value, 5);
  EXPECT_EQ(edit->text(), QStringLiteral("-42"));
  EXPECT_EQ(edit->maxLength(), 5);

  struct Case {
    QString typed;
    int read;
    QString shown;  // the edit's text after the exchange
  };
  const Case cases[] = {{QStringLiteral("123"), 123, QStringLiteral("123")},
                        {QStringLiteral("-7"), -7, QStringLiteral("-7")},
                        {QStringLiteral(""), 0, QStringLiteral("0")},
                        {QStringLiteral("12a"), 0, QStringLiteral("12a")},
                        {QStringLiteral("abc"), 0, QStringLiteral("abc")}};
  for (const Case& c : cases) {
    edit->setText(c.typed);
    CDataExchange save = Save();
    DDX_IntEdit(save, edit, value, 5);
    EXPECT_FALSE(save.failed);
    EXPECT_EQ(value, c.read) << c.typed.toStdString();
    EXPECT_EQ(edit->text(), c.shown) << c.typed.toStdString();
  }
  edit->clear();
  CDataExchange save = Save();
  DDX_IntEdit(save, edit, value, 5);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("0"));
}

TEST(DDX_TextBuffer, SavesTheTrimmedTextZeroFilledToTheBufferSize) {
  TestPlatform platform;
  Host host;
  auto* edit = host.Add<QLineEdit>();
  char buffer[8] = {'A', 'b', 0, 'x', 'y', 'z', 0, 0};  // stale bytes after the text
  CDataExchange load = Load();
  DDX_TextBuffer(load, edit, buffer, sizeof buffer);
  EXPECT_EQ(edit->text(), QStringLiteral("Ab"));
  EXPECT_EQ(edit->maxLength(), 6);

  edit->setText(QStringLiteral(" Jän "));
  CDataExchange save = Save();
  DDX_TextBuffer(save, edit, buffer, sizeof buffer);
  const char expected[8] = {'J', '\xE4', 'n', 0, 0, 0, 0, 0};
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(expected, sizeof expected));

  edit->setText(QStringLiteral("a\u0109"));  // not in Windows-1252: refused, buffer kept
  CDataExchange refused = Save();
  DDX_TextBuffer(refused, edit, buffer, sizeof buffer);
  EXPECT_TRUE(refused.failed);
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(expected, sizeof expected));
}
