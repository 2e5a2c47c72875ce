#include "ui/CZahlEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "ui/Beep.h"
#include "ui/CRefusalSign.h"

namespace {

void Key(CZahlEdit& edit, int key, const QString& text = QString(),
         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&edit, &press);
}

void Type(CZahlEdit& edit, char c) { Key(edit, Qt::Key_unknown, QString(QLatin1Char(c))); }

void Leave(CZahlEdit& edit) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&edit, &out);
}

QString Text(const CZahlEdit& edit) { return edit.text(); }

}  // namespace

TEST(CZahlEdit, DigitsAreTakenOnlyWhereTheyFit) {
  struct Case {
    int digits, decimals;
    const char* text;
    int selStart, selLength;  // selLength 0: caret at selStart
    char typed;
    const char* after;
  };
  const Case cases[] = {
      {9, 2, "12,50", 5, 0, '3', "12,50"},  // both decimals there already
      {9, 2, "12,5", 4, 0, '3', "12,53"},
      {9, 2, "12,50", 3, 2, '7', "12,7"},   // typing over the selected decimals
      {9, 2, "12,50", 2, 0, '3', "123,50"}, // an integer place is free
      {4, 0, "1234", 4, 0, '5', "1234"},    // a fifth digit
      {4, 0, "1234", 0, 4, '5', "5"},       // replacing the whole text
      {4, 0, "1234", 2, 0, 'a', "1234"},    // no letters
      {4, 0, "1234", 2, 0, ' ', "1234"},
      {3, 2, "-12,00", 0, 0, '1', "-12,00"},  // the minus takes an integer place
  };
  for (const Case& c : cases) {
    CZahlEdit edit(c.digits, c.decimals, true);
    edit.setText(QString::fromUtf8(c.text));
    if (c.selLength > 0) {
      edit.setSelection(c.selStart, c.selLength);
    } else {
      edit.setCursorPosition(c.selStart);
    }
    Type(edit, c.typed);
    EXPECT_EQ(Text(edit).toStdString(), c.after) << c.text << " + " << c.typed;
  }
}

TEST(CZahlEdit, TheCommaJumpsIntoTheDecimalsThePointDoesNot) {
  CZahlEdit edit(9, 2, false);
  edit.setText(QStringLiteral("12,50"));
  edit.setCursorPosition(0);
  Type(edit, ',');
  EXPECT_EQ(Text(edit), QStringLiteral("12,50"));
  EXPECT_EQ(edit.selectedText(), QStringLiteral("50"));
  Type(edit, '7');
  Type(edit, '5');
  EXPECT_EQ(Text(edit), QStringLiteral("12,75"));
  edit.setCursorPosition(0);
  Type(edit, '.');
  EXPECT_EQ(Text(edit), QStringLiteral("12,75"));
  EXPECT_FALSE(edit.hasSelectedText());
  EXPECT_EQ(edit.cursorPosition(), 0);

  CZahlEdit whole(4, 0, false);
  whole.setText(QStringLiteral("12"));
  whole.setCursorPosition(2);
  Type(whole, ',');
  EXPECT_EQ(Text(whole), QStringLiteral("12"));
  EXPECT_FALSE(whole.hasSelectedText());
}

TEST(CZahlEdit, TheSeparatorCannotBeDeletedAloneButASelectionOverItCan) {
  CZahlEdit edit(9, 2, false);
  edit.setText(QStringLiteral("12,50"));
  edit.setCursorPosition(3);
  Key(edit, Qt::Key_Backspace);
  EXPECT_EQ(Text(edit), QStringLiteral("12,50"));
  edit.setCursorPosition(2);
  Key(edit, Qt::Key_Delete);
  EXPECT_EQ(Text(edit), QStringLiteral("12,50"));
  edit.setCursorPosition(5);
  Key(edit, Qt::Key_Backspace);
  EXPECT_EQ(Text(edit), QStringLiteral("12,5"));

  edit.setSelection(1, 2);
  Key(edit, Qt::Key_Delete);
  EXPECT_EQ(Text(edit), QStringLiteral("15"));
  Leave(edit);
  EXPECT_EQ(Text(edit), QStringLiteral("15,00"));
}

TEST(CZahlEdit, MinusTogglesTheSignOnlyWhereAllowed) {
  CZahlEdit positive(9, 2, false);
  positive.setText(QStringLiteral("5,00"));
  Type(positive, '-');
  EXPECT_EQ(Text(positive), QStringLiteral("5,00"));

  CZahlEdit signedEdit(5, 2, true);
  signedEdit.setText(QStringLiteral("5,00"));
  Type(signedEdit, '-');
  EXPECT_EQ(Text(signedEdit), QStringLiteral("-5,00"));
  Type(signedEdit, '-');
  EXPECT_EQ(Text(signedEdit), QStringLiteral("5,00"));
  signedEdit.setText(QString());
  Type(signedEdit, '-');
  EXPECT_EQ(Text(signedEdit), QStringLiteral("-"));  // a new negative number
  signedEdit.setText(QStringLiteral("12345,00"));  // the minus would need a sixth place
  Type(signedEdit, '-');
  EXPECT_EQ(Text(signedEdit), QStringLiteral("12345,00"));
}

TEST(CZahlEdit, ClipboardShortcutsAreRefused) {
  QApplication::clipboard()->setText(QStringLiteral("99"));
  CZahlEdit edit(9, 2, false);
  edit.setText(QStringLiteral("1,00"));
  edit.setCursorPosition(0);
  Key(edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
  Key(edit, Qt::Key_Insert, QString(), Qt::ShiftModifier);
  edit.selectAll();
  Key(edit, Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
  Key(edit, Qt::Key_Delete, QString(), Qt::ShiftModifier);
  EXPECT_EQ(Text(edit), QStringLiteral("1,00"));
  EXPECT_EQ(edit.contextMenuPolicy(), Qt::NoContextMenu);
}

TEST(CZahlEdit, SelectionNeverCoversTheSeparator) {
  CZahlEdit edit(9, 2, false);
  edit.setText(QStringLiteral("12,50"));
  edit.setCursorPosition(4);  // a click into the decimals
  edit.SelectDecimals();
  EXPECT_EQ(edit.selectedText(), QStringLiteral("50"));
  edit.selectAll();  // as on entering by Tab
  edit.SelectDecimals();
  EXPECT_EQ(edit.selectedText(), QStringLiteral("12"));
  edit.setCursorPosition(1);
  edit.SelectDecimals();
  EXPECT_FALSE(edit.hasSelectedText());
}

TEST(CZahlEdit, LeavingBringsTheTextIntoTheFixedForm) {
  struct Case {
    int decimals;
    bool negative;
    const char* text;
    const char* after;
  };
  const Case cases[] = {{2, false, "abc", "0,00"},     {2, false, "", "0,00"},
                        {2, false, "-3,5", "3,50"},    {2, true, "-3,5", "-3,50"},
                        {2, false, "7.126", "7,13"},   {0, false, "42,7", "43"},
                        {6, false, "13,7603", "13,760300"}};
  for (const Case& c : cases) {
    CZahlEdit edit(9, c.decimals, c.negative);
    edit.setText(QString::fromUtf8(c.text));
    Leave(edit);
    EXPECT_EQ(Text(edit).toStdString(), c.after) << c.text;
  }
}

TEST(CZahlEdit, DataExchangeOfDoublesAndInts) {
  CZahlEdit amount(9, 2, false);
  double value = 1234.5;
  CDataExchange load;
  DDX_Double(load, &amount, value);
  EXPECT_EQ(Text(amount), QStringLiteral("1234,50"));
  amount.setText(QStringLiteral("99,99"));
  CDataExchange save;
  save.save = true;
  DDX_Double(save, &amount, value);
  EXPECT_DOUBLE_EQ(value, 99.99);
  amount.setText(QString());
  DDX_Double(save, &amount, value);
  EXPECT_EQ(value, 0.0);
  DDX_Double(save, nullptr, value);  // no edit: nothing happens

  CZahlEdit count(4, 0, true);
  int number = -17;
  DDX_Int(load, &count, number);
  EXPECT_EQ(Text(count), QStringLiteral("-17"));
  const std::pair<const char*, int> saved[] = {
      {"-7,9", -7}, {"7,9", 7}, {"", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
  for (const auto& [text, expected] : saved) {
    count.setText(QString::fromUtf8(text));
    DDX_Int(save, &count, number);
    EXPECT_EQ(number, expected) << text;
  }
}

TEST(CZahlEdit, DataExchangeOfShorts) {
  CZahlEdit height(5, 0, true);
  std::int16_t value = -182;
  CDataExchange load;
  DDX_Short(load, &height, value);
  EXPECT_EQ(Text(height), QStringLiteral("-182"));
  CZahlEdit tenths(3, 1, false);
  value = 75;
  DDX_Short(load, &tenths, value);
  EXPECT_EQ(Text(tenths), QStringLiteral("75,0"));  // the edit's fixed decimals

  CDataExchange save;
  save.save = true;
  const std::pair<const char*, std::int16_t> saved[] = {
      {"-7,9", -7}, {"7,9", 7}, {"", 0}, {"32767", 32767}, {"99999", 32767}, {"-99999", -32768}};
  for (const auto& [text, expected] : saved) {
    height.setText(QString::fromUtf8(text));
    DDX_Short(save, &height, value);
    EXPECT_EQ(value, expected) << text;
  }
  value = 12;
  DDX_Short(save, nullptr, value);  // no edit: nothing happens
  DDX_Short(load, nullptr, value);
  EXPECT_EQ(value, 12);
}

// Showing never modifies: a value the edit cannot show as it is reads back
// unchanged until the text is changed.
TEST(CZahlEdit, DataExchangeGivesBackWhatTheEditCannotShow) {
  CDataExchange load;
  CDataExchange save;
  save.save = true;

  CZahlEdit price(9, 2, false);
  for (double loaded : {12.3456, -4.5, -0.0, 1e12}) {
    double value = loaded;
    DDX_Double(load, &price, value);
    value = 99;
    DDX_Double(save, &price, value);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(loaded)) << loaded;
  }
  double value = 12.3456;
  DDX_Double(load, &price, value);
  EXPECT_EQ(Text(price), QStringLiteral("12,35"));
  price.setText(QStringLiteral("12,36"));
  DDX_Double(save, &price, value);
  EXPECT_DOUBLE_EQ(value, 12.36);

  CZahlEdit number(4, 0, false);
  for (int loaded : {-5, 123456}) {
    int count = loaded;
    DDX_Int(load, &number, count);
    count = 0;
    DDX_Int(save, &number, count);
    EXPECT_EQ(count, loaded);
  }
  std::int16_t shortValue = -3;
  DDX_Short(load, &number, shortValue);
  EXPECT_EQ(Text(number), QStringLiteral("3"));
  shortValue = 0;
  DDX_Short(save, &number, shortValue);
  EXPECT_EQ(shortValue, -3);
  number.setText(QStringLiteral("4"));
  DDX_Short(save, &number, shortValue);
  EXPECT_EQ(shortValue, 4);
  number.setText(QStringLiteral("3"));  // changed back
  DDX_Short(save, &number, shortValue);
  EXPECT_EQ(shortValue, -3);
}

namespace {

// Keys of a typed sequence that are no characters.
constexpr char kBackspace = '\b';
constexpr char kDelete = '\x7f';
constexpr char kSelectAll = '\x01';  // Ctrl+A
constexpr char kLeft = '\x02';
constexpr char kEnd = '\x05';
constexpr char kPaste = '\x16';  // Ctrl+V

void Press(QWidget& widget, char c) {
  switch (c) {
    case kBackspace: QTest::keyClick(&widget, Qt::Key_Backspace); break;
    case kDelete: QTest::keyClick(&widget, Qt::Key_Delete); break;
    case kSelectAll: QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier); break;
    case kLeft: QTest::keyClick(&widget, Qt::Key_Left); break;
    case kEnd: QTest::keyClick(&widget, Qt::Key_End); break;
    case kPaste: QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier); break;
    default: QTest::keyClick(&widget, c);
  }
}

// An edit on the screen, to be clicked into like a person does.
class ShownEdit : public CZahlEdit {
 public:
  using CZahlEdit::CZahlEdit;
  // The point between the characters before and from `index`.
  QPoint PointAt(int index) {
    const int caret = cursorPosition();
    setCursorPosition(index);
    const QPoint point = cursorRect().center();
    setCursorPosition(caret);
    return point;
  }
};

constexpr int kClickNone = -1;
constexpr int kSelectAllText = -2;  // selected as Ctrl+A or a drag over everything

// A shown window with a second control to leave the edits for; beeps are
// counted instead of sounded.
class CZahlEditTyping : public ::testing::Test {
 protected:
  void SetUp() override {
    listener_ = beep::SetListener([this] { ++beeps; });
    other = new QLineEdit(&window);
    window.resize(300, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void TearDown() override { beep::SetListener(listener_); }

  // A new edit in the window, loaded with the value and entered by Tab.
  ShownEdit* Enter(int digits, int decimals, double loaded) {
    auto* edit = new ShownEdit(digits, decimals, false, &window);
    edit->setGeometry(0, 30, 200, 26);
    edit->show();
    CDataExchange load;
    DDX_Double(load, edit, loaded);
    other->setFocus();
    edit->setFocus(Qt::TabFocusReason);
    return edit;
  }

  // The text of the refusal sign shown for the last key; empty when none.
  std::string SignFor(const CZahlEdit& edit) {
    const CRefusalSign* sign = CRefusalSign::Shown(&edit);
    return sign == nullptr ? std::string() : sign->text().toStdString();
  }

  void HideSign() {
    if (auto* earlier = window.findChild<CRefusalSign*>()) earlier->hide();
  }

  // The signs shown for the refused keys, one after the other.
  std::string TypeKeys(QWidget& edit, const char* keys) {
    std::string signs;
    for (const char* key = keys; *key != '\0'; ++key) {
      HideSign();
      Press(edit, *key);
      const std::string sign = SignFor(static_cast<CZahlEdit&>(edit));
      if (!sign.empty()) signs += (signs.empty() ? "" : " | ") + sign;
    }
    return signs;
  }

  static double Saved(CZahlEdit& edit) {
    CDataExchange save;
    save.save = true;
    double value = -1;
    DDX_Double(save, &edit, value);
    return value;
  }

  int beeps = 0;
  QWidget window;
  QLineEdit* other = nullptr;

 private:
  std::function<void()> listener_;
};

}  // namespace

// What is typed is what the edit shows and what is stored: each case loads a
// value, enters the edit (Tab, a click, or a selection), types, and reads the
// value back, before and after leaving. A refused key beeps and changes
// nothing.
TEST_F(CZahlEditTyping, WhatIsTypedIsWhatIsStored) {
  struct Case {
    const char* what;
    int digits, decimals;
    bool negative;
    double loaded;
    int click;  // character index clicked at; kClickNone: entered by Tab
    const char* keys;
    const char* shown;
    double stored;
    int beeps;
    const char* sign;  // what the refusal sign shows at the end; null: none
  };
  const Case cases[] = {
      // The whole value replaced: the separator typed is put in again.
      {"price, all selected", 9, 2, false, 34.99, kSelectAllText, "12,50", "12,50", 12.5, 0, nullptr},
      {"price, by Tab", 9, 2, false, 34.99, kClickNone, "12,50", "12,50", 12.5, 0, nullptr},
      {"price, Ctrl+A", 9, 2, false, 34.99, kClickNone, "\x01" "12,50", "12,50", 12.5, 0, nullptr},
      {"price, a point", 9, 2, false, 34.99, kSelectAllText, "7.5", "75", 75, 1, "Dezimaltrennzeichen ist das Komma"},
      {"emptied turnover", 9, 2, false, 500, kSelectAllText, "\b1234,56", "1234,56", 1234.56, 0, nullptr},
      {"five places", 5, 2, false, 0, kSelectAllText, "123456,789", "12345,78", 12345.78, 2, "höchstens zwei Nachkommastellen"},
      {"count, Ctrl+A", 4, 0, false, 0, kClickNone, "\x01" "81", "81", 81, 0, nullptr},
      {"count without Ctrl+A", 4, 0, false, 0, kClickNone, "\x05" "81", "081", 81, 0, nullptr},
      // A new negative number.
      {"minus, all selected", 6, 2, true, 12345.5, kSelectAllText, "-99999,99", "-99999,99", -99999.99, 0, nullptr},
      {"minus, by Tab", 6, 2, true, 12345.5, kClickNone, "-99999,99", "-99999,99", -99999.99, 0, nullptr},
      {"minus, Ctrl+A", 6, 2, true, 12345.5, kClickNone, "\x01-7", "-7", -7, 0, nullptr},
      {"minus in the decimals", 6, 2, true, 5, 3, "-", "-5,00", -5, 0, nullptr},
      {"minus twice", 5, 2, true, 5, 3, "--", "5,00", 5, 0, nullptr},
      {"no negatives", 9, 2, false, 5, kSelectAllText, "-5", "5", 5, 1, "keine negativen Zahlen"},
      // An emptied field starts empty.
      {"emptied by Backspace", 9, 2, false, 12.5, 1, "\x05\b\b\b\x02\b\b12", "12", 12, 1, "Das Komma bleibt stehen"},
      {"emptied by Delete", 9, 2, false, 12.5, kSelectAllText, "\x7f" "3", "3", 3, 0, nullptr},
      // The rules that keep the fixed form.
      {"click selects the decimals", 9, 2, false, 12.5, 4, "75", "12,75", 12.75, 0, nullptr},
      {"decimals full", 9, 2, false, 12.5, kSelectAllText, "\x01\x05" "3", "12,50", 12.5, 1, "höchstens zwei Nachkommastellen"},
      {"fifth digit", 4, 0, false, 1234, kClickNone, "\x05" "5", "1234", 1234, 1, "höchstens 4 Stellen"},
      {"whole number, separator", 4, 0, false, 12, kClickNone, "\x05,", "12", 12, 1, "nur ganze Zahlen"},
      {"separator jumps to the decimals", 9, 2, false, 12.5, 1, ",99", "12,99", 12.99, 0, nullptr},
      {"too many decimals behind", 9, 2, false, 0, kSelectAllText, "12500\x02\x02\x02,", "12500", 12500, 1, "höchstens zwei Nachkommastellen"},
      {"separator put in", 9, 2, false, 0, kSelectAllText, "1250\x02\x02,", "12,50", 12.5, 0, nullptr},
      {"nothing before the minus", 6, 2, true, 0, kSelectAllText, "-5\x02\x02" "1,", "-5", -5, 2, "Ziffern und Komma nur hinter dem Minuszeichen"},
      {"Backspace behind the separator", 9, 2, false, 12.5, kClickNone, "\x05\x02\x02\b", "12,50", 12.5, 1, "Das Komma bleibt stehen"},
      {"Delete before the separator", 9, 2, false, 12.5, kClickNone, "\x05\x02\x02\x02\x7f", "12,50", 12.5, 1, "Das Komma bleibt stehen"},
      {"letters", 9, 2, false, 12.5, kSelectAllText, "a1b", "1", 1, 2, "nur Zahlen"},
      // Refused keys of whole numbers and short integer parts.
      {"days with a comma", 4, 0, false, 30, kSelectAllText, "45,5", "455", 455, 1, "nur ganze Zahlen"},
      {"rate, Ctrl+A", 2, 1, false, 20, kClickNone, "\x01" "1234", "12", 12, 2,
       "höchstens 2 Stellen vor dem Komma"},
      {"minus, no room", 3, 2, true, 123, kSelectAllText, "\x05-", "123,00", 123, 1,
       "höchstens 3 Stellen vor dem Komma, mit Minuszeichen"},
      {"paste", 9, 2, false, 12.5, kSelectAllText, "\x16", "12,50", 12.5, 1,
       "Einfügen nicht möglich, bitte tippen"},
  };
  for (const Case& c : cases) {
    auto* edit = new ShownEdit(c.digits, c.decimals, c.negative, &window);
    edit->setGeometry(0, 30, 200, 26);
    edit->show();
    double value = c.loaded;
    CDataExchange load;
    DDX_Double(load, edit, value);
    other->setFocus();
    if (c.click >= 0) {
      QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->PointAt(c.click));
    } else {
      edit->setFocus(Qt::TabFocusReason);
      if (c.click == kSelectAllText) edit->selectAll();
    }
    beeps = 0;
    HideSign();
    for (const char* key = c.keys; *key != '\0'; ++key) Press(*edit, *key);
    EXPECT_EQ(edit->text().toStdString(), c.shown) << c.what;
    EXPECT_EQ(beeps, c.beeps) << c.what;
    const CRefusalSign* sign = CRefusalSign::Shown(edit);
    EXPECT_EQ(sign == nullptr ? std::string() : sign->text().toStdString(),
              c.sign == nullptr ? "" : c.sign)
        << c.what;
    if (sign != nullptr) {
      EXPECT_EQ(sign->GetControl(), edit) << c.what;
    }
    CDataExchange save;
    save.save = true;
    DDX_Double(save, edit, value);
    EXPECT_DOUBLE_EQ(value, c.stored) << c.what;
    other->setFocus();  // leaving brings the text into the fixed form, the value stays
    DDX_Double(save, edit, value);
    EXPECT_DOUBLE_EQ(value, c.stored) << c.what << " after leaving: " << edit->text().toStdString();
    delete edit;
  }
}

// A German user writes a thousand and five hundred as "1.500": the point is
// refused with a sign that names the comma, the digits go on, and the figure
// never shrinks a thousandfold. Whole numbers refuse the point as they refuse
// the comma. The signs column lists the sign of each refused key in order.
TEST_F(CZahlEditTyping, APointWrittenForThousandsKeepsTheThousands) {
  struct Case {
    int digits, decimals;
    const char* keys;
    const char* left;  // the text after leaving the edit
    double stored;
    const char* signs;
  };
  const Case cases[] = {
      {9, 2, "1.500", "1500,00", 1500, "Dezimaltrennzeichen ist das Komma"},
      {9, 2, "1.299", "1299,00", 1299, "Dezimaltrennzeichen ist das Komma"},
      {9, 2, "2.000,5", "2000,50", 2000.5, "Dezimaltrennzeichen ist das Komma"},
      {9, 2, "1.234.567,89", "1234567,89", 1234567.89,
       "Dezimaltrennzeichen ist das Komma | Dezimaltrennzeichen ist das Komma"},
      {4, 0, "1.500", "1500", 1500, "nur ganze Zahlen"},
      {4, 0, "1.299", "1299", 1299, "nur ganze Zahlen"},
      {4, 0, "2.000,5", "2000", 2000, "nur ganze Zahlen | nur ganze Zahlen | höchstens 4 Stellen"},
  };
  for (const Case& c : cases) {
    ShownEdit* edit = Enter(c.digits, c.decimals, 34.99);
    edit->selectAll();
    beeps = 0;
    EXPECT_EQ(TypeKeys(*edit, c.keys), c.signs) << c.keys;
    EXPECT_EQ(beeps, std::count(c.signs, c.signs + std::strlen(c.signs), '|') + 1) << c.keys;
    EXPECT_DOUBLE_EQ(Saved(*edit), c.stored) << c.keys;
    other->setFocus();
    EXPECT_EQ(edit->text().toStdString(), c.left) << c.keys;
    EXPECT_DOUBLE_EQ(Saved(*edit), c.stored) << c.keys;
    delete edit;
  }
}

// The number pad's decimal key types the comma, as in a spreadsheet, whether
// the keyboard layout sends it as a point or as a comma; a whole number
// refuses it as it refuses the comma.
TEST_F(CZahlEditTyping, TheNumberPadsDecimalKeyTypesTheComma) {
  const std::pair<Qt::Key, const char*> layouts[] = {
      {Qt::Key_Period, "."}, {Qt::Key_Comma, ","}, {Qt::Key_Period, ","}};
  for (const auto& [key, text] : layouts) {
    const auto keypadDecimal = [key = key, text = text](QWidget* edit) {
      QTest::sendKeyEvent(QTest::Click, edit, key, QString::fromLatin1(text), Qt::KeypadModifier);
    };
    ShownEdit* price = Enter(9, 2, 12.5);  // Tab selects "12" of "12,50"
    beeps = 0;
    TypeKeys(*price, "3");
    keypadDecimal(price);
    EXPECT_EQ(price->selectedText(), QStringLiteral("50")) << text;
    TypeKeys(*price, "7");
    EXPECT_EQ(price->text(), QStringLiteral("3,7")) << text;
    price->selectAll();
    TypeKeys(*price, "8");
    keypadDecimal(price);
    TypeKeys(*price, "25");
    EXPECT_EQ(price->text(), QStringLiteral("8,25")) << text;
    EXPECT_DOUBLE_EQ(Saved(*price), 8.25) << text;
    EXPECT_EQ(beeps, 0) << text;
    delete price;

    ShownEdit* count = Enter(4, 0, 12);
    HideSign();
    keypadDecimal(count);
    EXPECT_EQ(count->text(), QStringLiteral("12")) << text;
    EXPECT_EQ(SignFor(*count), "nur ganze Zahlen") << text;
    EXPECT_EQ(beeps, 1) << text;
    delete count;
  }
}
