#include "ui/CZahlEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <bit>
#include <cstdint>
#include <utility>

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

TEST(CZahlEdit, TheSeparatorKeyJumpsIntoTheDecimals) {
  for (char separator : {',', '.'}) {
    CZahlEdit edit(9, 2, false);
    edit.setText(QStringLiteral("12,50"));
    edit.setCursorPosition(0);
    Type(edit, separator);
    EXPECT_EQ(Text(edit), QStringLiteral("12,50"));
    EXPECT_EQ(edit.selectedText(), QStringLiteral("50"));
    Type(edit, '7');
    Type(edit, '5');
    EXPECT_EQ(Text(edit), QStringLiteral("12,75"));
  }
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
  EXPECT_EQ(Text(signedEdit), QStringLiteral("0,00"));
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
