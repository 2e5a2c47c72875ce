#include "ui/ControlHelpers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDirIterator>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "ui/CTipCtrl.h"

namespace {

template <typename W>
W* AddControl(QWidget& host) {
  return new W(&host);
}

const std::vector<CStr> kMonths{CStr("Jänner"), CStr("Februar"), CStr("März")};

}  // namespace

TEST(ControlHelpers, FillKeepsTheOrderOfTheTable) {
  QWidget host;
  auto* combo = AddControl<QComboBox>(host);
  auto* list = AddControl<QListWidget>(host);
  FillCombo(combo, kMonths);
  FillListBox(list, std::span(kMonths).first(2));
  ASSERT_EQ(combo->count(), 3);
  ASSERT_EQ(list->count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(GetComboText(combo, i), kMonths[static_cast<std::size_t>(i)]);
    EXPECT_EQ(list->item(i)->text().toStdString(), kMonths[static_cast<std::size_t>(i)].ToUtf8());
  }
}

TEST(ControlHelpers, GetComboTextOfTheSelectionOrOfAnItem) {
  QWidget host;
  auto* combo = AddControl<QComboBox>(host);
  FillCombo(combo, kMonths);
  combo->setCurrentIndex(-1);
  EXPECT_EQ(GetComboText(combo, -1), CStr());  // nothing selected
  EXPECT_EQ(GetComboText(combo, 3), CStr());   // past the items
  EXPECT_EQ(GetComboText(combo, 2), CStr("März"));
  combo->setCurrentIndex(1);
  EXPECT_EQ(GetComboText(combo, -1), CStr("Februar"));
  EXPECT_EQ(GetComboText(nullptr, -1), CStr());
}

// Whether the installed icon theme holds an icon of that name (looked up as
// files, so the check does not depend on Qt's image plugins).
static bool ThemeHasIcon(const QString& theme, const QString& name) {
  QDirIterator files(QStringLiteral("/usr/share/icons/") + theme, {name + QStringLiteral(".svg")},
                     QDir::Files, QDirIterator::Subdirectories);
  return files.hasNext();
}

TEST(ControlHelpers, ButtonIconsComeFromTheIconTheme) {
  for (int id : {169, 231, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 246, 251, 256, 260,
                 261, 262, 263, 264, 268, 271, 272, 274, 278, 279, 280, 283, 286, 287, 288}) {
    const QString name = ButtonIconName(id);
    ASSERT_FALSE(name.isEmpty()) << id;
    EXPECT_TRUE(ThemeHasIcon(QStringLiteral("breeze"), name)) << name.toStdString();
  }
  EXPECT_TRUE(ButtonIconName(9999).isEmpty());

  // The button shows the icon where Qt can draw the theme's (SVG) icons.
  QIcon::setThemeName(QStringLiteral("breeze"));
  const bool drawable = QIcon::hasThemeIcon(QStringLiteral("window-close"));
  QWidget host;
  auto* button = AddControl<QPushButton>(host);
  SetButtonIcon(button, 233);
  EXPECT_EQ(button->icon().isNull(), !drawable);
  SetButtonIcon(button, 9999);  // an unknown id leaves the icon
  EXPECT_EQ(button->icon().isNull(), !drawable);
}

TEST(ControlHelpers, SetStaticIconPutsTheCardPictureOnAStatic) {
  QIcon::setThemeName(QStringLiteral("breeze"));
  const bool drawable = QIcon::hasThemeIcon(QStringLiteral("contact-new"));
  QWidget host;
  auto* picture = AddControl<QLabel>(host);
  SetStaticIcon(picture, 261);
  EXPECT_EQ(picture->pixmap().isNull(), !drawable);
  if (drawable) {
    EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
  }
  picture->setPixmap(QPixmap());
  SetStaticIcon(picture, 9999);  // an unknown id shows nothing
  EXPECT_TRUE(picture->pixmap().isNull());
  SetStaticIcon(nullptr, 261);   // no control: nothing happens
}

TEST(CTipCtrl, TipsOnControlsAndRectangles) {
  QWidget host;
  auto* button = AddControl<QPushButton>(host);
  auto* other = AddControl<QPushButton>(host);
  CTipCtrl tips(&host);
  tips.AddControlTool(button, QStringLiteral("Internetseite von PELK aufrufen"));
  tips.AddControlToolRes(other, QStringLiteral("Druckt die Liste\nListe drucken"));
  tips.AddControlTool(nullptr, QStringLiteral("niemand"));  // no control: nothing happens
  EXPECT_EQ(button->toolTip(), QStringLiteral("Internetseite von PELK aufrufen"));
  EXPECT_EQ(other->toolTip(), QStringLiteral("Liste drucken"));
  tips.AddControlToolRes(other, QStringLiteral("Ohne Zeilenumbruch"));
  EXPECT_EQ(other->toolTip(), QStringLiteral("Ohne Zeilenumbruch"));

  tips.AddRectTool(&host, QStringLiteral("links"), QRect(0, 0, 10, 10), 1);
  tips.AddRectTool(&host, QStringLiteral("rechts"), QRect(20, 0, 10, 10), 2);
  EXPECT_EQ(tips.RectToolAt(&host, QPoint(5, 5)), QStringLiteral("links"));
  EXPECT_EQ(tips.RectToolAt(&host, QPoint(25, 5)), QStringLiteral("rechts"));
  EXPECT_TRUE(tips.RectToolAt(&host, QPoint(15, 5)).isEmpty());
  EXPECT_TRUE(tips.RectToolAt(button, QPoint(5, 5)).isEmpty());
}
