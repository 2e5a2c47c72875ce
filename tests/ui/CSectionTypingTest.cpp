#include "ui/CSectionTyping.h"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

#include "platform/TestPlatform.h"
#include "ui/CRefusalSign.h"
#include "ui/DdxHelpers.h"

namespace {

constexpr int kByTab = -1;  // entered by Tab instead of a click

QLineEdit* LineOf(QDateTimeEdit* edit) { return edit->findChild<QLineEdit*>(); }

// The point of the caret in front of the character at the index.
QPoint PointAt(QDateTimeEdit* edit, int index) {
  QLineEdit* line = LineOf(edit);
  const int caret = line->cursorPosition();
  line->setCursorPosition(index);
  const QPoint point = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  line->setCursorPosition(caret);
  return point;
}

// Enters the picker as a person does, by a click at the character index or
// by Tab, types the keys and leaves it again (a last section typed in part
// counts when the picker is left).
void EnterAndType(QWidget& other, QDateTimeEdit* edit, int click, const char* keys) {
  other.setFocus();
  if (click == kByTab) {
    edit->setFocus(Qt::TabFocusReason);
  } else {
    QTest::mouseClick(LineOf(edit), Qt::LeftButton, Qt::NoModifier, PointAt(edit, click));
  }
  QTest::keyClicks(edit, QString::fromLatin1(keys));
  other.setFocus();
}

class SectionTypingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    other = new QLineEdit(&window);
    window.resize(300, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  TestPlatform platform;
  QWidget window;
  QLineEdit* other = nullptr;
};

}  // namespace

// A date typed after a click: the section under the click is replaced, the
// digits move on by themselves after the last digit of a section, the point
// moves on where they did not.
TEST_F(SectionTypingTest, DatesTypedAfterAClick) {
  struct Case {
    int click;  // character index in "13.12.2026"
    const char* keys;
    const char* stored;
  };
  const Case cases[] = {
      {0, "01.02.2026", "01.02.2026"},  // before the day
      {1, "01.02.2026", "01.02.2026"},  // inside the day
      {2, "01.02.2026", "01.02.2026"},  // behind the day, before the point
      {1, "01022026", "01.02.2026"},    // digits alone
      {1, "1.2.2026", "01.02.2026"},    // one digit and the point
      {1, "31.1.2027", "31.01.2027"},
      {1, "5", "05.12.2026"},           // no second digit can follow a 5
      {kByTab, "24.12.2030", "24.12.2030"},
      {4, "07", "13.07.2026"},          // the month
      {4, "7.2025", "13.07.2025"},      // the point behind the month is passed
      {8, "2030", "13.12.2030"},        // the year
      {8, "20302031", "13.12.2031"},    // a full year is typed over again
  };
  for (const Case& c : cases) {
    auto* edit = new QDateTimeEdit(&window);
    edit->setGeometry(0, 40, 200, 26);
    edit->show();
    CDatum value(2026, 12, 13);
    CDataExchange load;
    DDX_DatePicker(load, edit, nullptr, value, QStringLiteral("dd.MM.yyyy"), true);
    EnterAndType(*other, edit, c.click, c.keys);
    CDataExchange save;
    save.save = true;
    DDX_DatePicker(save, edit, nullptr, value, QStringLiteral("dd.MM.yyyy"), true);
    EXPECT_EQ(value.Format("%d.%m.%Y").ToUtf8(), c.stored) << c.click << " " << c.keys;
    EXPECT_EQ(LineOf(edit)->text().toStdString(), c.stored) << c.click << " " << c.keys;
    EXPECT_TRUE(other->text().isEmpty()) << c.keys;
    delete edit;
  }
}

// The same for a time: ":" moves on, and no key leaves the picker.
TEST_F(SectionTypingTest, TimesTypedAfterAClick) {
  struct Case {
    int click;  // character index in "14:45"
    const char* keys;
    const char* stored;
  };
  const Case cases[] = {
      {1, "10:30", "10:30"}, {0, "1030", "10:30"},   {1, "9:5", "09:05"},
      {1, "7", "07:45"},     {4, "05", "14:05"},     {3, "5", "14:05"},
      {kByTab, "08:15", "08:15"}, {1, "10:3099", "10:09"},
  };
  for (const Case& c : cases) {
    auto* edit = new QTimeEdit(&window);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    edit->setGeometry(0, 40, 120, 26);
    edit->show();
    edit->setTime(QTime(14, 45));
    CSectionTyping::Install(edit);
    EnterAndType(*other, edit, c.click, c.keys);
    EXPECT_EQ(edit->time().toString(QStringLiteral("HH:mm")).toStdString(), c.stored)
        << c.click << " " << c.keys;
    EXPECT_TRUE(other->text().isEmpty()) << c.keys;
    delete edit;
  }
}

// What a picker refuses is seen and changes nothing it was not given: a digit
// that gives no valid date or time, a digit that would change another
// section by itself (31 in the day, then 02 in the month would show the
// 28th) and any other character show the sign; the picker keeps its value.
TEST_F(SectionTypingTest, RefusedKeysShowTheSignAndKeepTheValue) {
  struct Case {
    const char* format;
    const char* loaded;
    int click;
    const char* keys;
    const char* stored;
    const char* sign;  // null: no refusal
  };
  const Case cases[] = {
      {"dd.MM.yyyy", "31.01.2026", 4, "02", "31.01.2026", "kein gültiges Datum"},
      {"dd.MM.yyyy", "29.02.2024", 8, "2025", "29.02.2024", "kein gültiges Datum"},
      {"dd.MM.yyyy", "13.12.2026", 1, "32", "03.12.2026", "kein gültiges Datum"},
      {"dd.MM.yyyy", "13.12.2026", 4, "13", "13.01.2026", "kein gültiges Datum"},
      {"dd.MM.yyyy", "13.12.2026", 1, "a", "13.12.2026", "nur Ziffern"},
      {"dd.MM.yyyy", "21.11.1945", 1, "31", "21.11.1945", "kein gültiges Datum"},
      {"dd.MM.yyyy", "21.11.1945", 1, "3102", "02.11.1945", "kein gültiges Datum"},  // 02 typed anew
      {"dd.MM.yyyy", "31.01.2026", 1, "28.02.2026", "28.02.2026", nullptr},
      {"HH:mm", "14:45", 1, "25", "02:45", "keine gültige Uhrzeit"},
      {"HH:mm", "14:45", 4, "x", "14:45", "nur Ziffern"},
      {"HH:mm", "14:45", 1, "23:59", "23:59", nullptr},
      // A first digit no second one can follow stays in its section: the
      // next digit would continue it and is refused, never starting the
      // section over nor running on into the next one; the separator moves on.
      {"HH:mm", "14:45", 1, "23:75", "23:07", "keine gültige Uhrzeit"},
      {"HH:mm", "14:45", 1, "23:7512", "23:07", "keine gültige Uhrzeit"},
      {"HH:mm", "14:45", 1, "930", "09:45", "keine gültige Uhrzeit"},
      {"HH:mm", "14:45", 1, "9:30", "09:30", nullptr},
      {"dd.MM.yyyy", "13.12.2026", 1, "45", "04.12.2026", "kein gültiges Datum"},
      {"dd.MM.yyyy", "13.12.2026", 1, "45.5.2027", "04.05.2027", "kein gültiges Datum"},
      {"dd.MM.yyyy", "13.12.2026", 1, "4.5.2027", "04.05.2027", nullptr},
      {"dd.MM.yyyy", "13.12.2026", 4, "75", "13.07.2026", "kein gültiges Datum"},
  };
  for (const Case& c : cases) {
    auto* edit = new QDateTimeEdit(&window);
    edit->setDisplayFormat(QString::fromLatin1(c.format));
    edit->setGeometry(0, 40, 200, 26);
    edit->show();
    edit->setDateTime(QDateTime::fromString(QString::fromLatin1(c.loaded), QString::fromLatin1(c.format)));
    CSectionTyping::Install(edit);
    if (auto* earlier = window.findChild<CRefusalSign*>()) earlier->hide();
    EnterAndType(*other, edit, c.click, c.keys);
    EXPECT_EQ(LineOf(edit)->text().toStdString(), c.stored) << c.loaded << " " << c.keys;
    EXPECT_EQ(edit->dateTime().toString(QString::fromLatin1(c.format)).toStdString(), c.stored)
        << c.loaded << " " << c.keys;
    const CRefusalSign* sign = CRefusalSign::Shown(edit);
    EXPECT_EQ(sign == nullptr ? std::string() : sign->text().toStdString(),
              c.sign == nullptr ? "" : c.sign)
        << c.loaded << " " << c.keys;
    delete edit;
  }
}

// A month picker shows month names: its sections are no numbers, and it
// keeps its own keys.
TEST_F(SectionTypingTest, PickersWithNamedSectionsKeepTheirOwnTyping) {
  QDateTimeEdit named(&window);
  named.setDisplayFormat(QStringLiteral("MMM yyyy"));
  CSectionTyping::Install(&named);
  EXPECT_EQ(named.findChild<CSectionTyping*>(), nullptr);
  QDateTimeEdit numbers(&window);
  numbers.setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
  CSectionTyping::Install(&numbers);
  CSectionTyping::Install(&numbers);  // once only
  EXPECT_EQ(numbers.findChildren<CSectionTyping*>().size(), 1);
}
