#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <set>

#include "app/CommandIcons.h"
#include "lists/CommandTable.h"
#include "ui/ControlHelpers.h"
#include "ui/ProgramIconTheme.h"

namespace {

// The names the dialogs look up directly, besides the command table and the
// table of button icons.
constexpr const char* kDialogIconNames[] = {
    "dialog-warning",         // order position: the order number is in use
    "document-save",          // the busy cursor of a save
    "view-currency-list",     // currency dialog
    "office-address-book",    // information dialog: picture
    "help-about",             // information dialog: icon
    "view-sort-ascending",    // sort dialog
    "edit-find",              // search dialog
    "edit-select",            // extract dialog
    "view-filter",            // data filter dialog
    "view-calendar",          // observation periods dialog
    "office-calendar",        // business year dialog
    "view-split-left-right",  // column layout dialog, two-page preview
    "office-chart-line",      // performance indicators
    "office-chart-bar",       // top customer list
    "view-statistics",        // database statistics
    "preferences-desktop-notification-bell",  // reminder lists
    "user-identity",          // skin analysis
    "food",                   // nutrition analysis
    "go-first",               // print preview
    "go-previous",
    "go-next",
    "go-last",
    "zoom-in",
    "zoom-out",
    "zoom-fit-width",
    "document-print",
};

// Every icon name the program uses.
std::set<QString> ProgramIconNames() {
  std::set<QString> names;
  for (const CommandInfo& command : CommandTable::Commands()) {
    if (command.icon[0] != '\0') names.insert(QString::fromLatin1(command.icon));
  }
  for (int id = 0; id < 1000; ++id) {
    const QString name = ButtonIconName(id);
    if (!name.isEmpty()) names.insert(name);
  }
  for (const char* name : kDialogIconNames) names.insert(QString::fromLatin1(name));
  return names;
}

// A desktop without an icon theme of its own: no theme named, no folders.
class BareDesktop : public ::testing::Test {
 protected:
  BareDesktop() {
    QIcon::setThemeSearchPaths({});
    QIcon::setThemeName(QStringLiteral("kein-thema"));
    QIcon::setFallbackThemeName(QString());
  }
  ~BareDesktop() override { UseProgramIconTheme(); }
};

// The icon gives a picture of that size with something drawn on it.
bool Drawn(const QIcon& icon, int size) {
  const QImage image = icon.pixmap(size).toImage();
  if (image.isNull()) return false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).alpha() > 0) return true;
    }
  }
  return false;
}

}  // namespace

// The program's theme alone, compiled in, holds every image the program
// names: with nothing but its resource folder to search, each name gives an
// image at the menu size and at the dialogs' 32 pixels.
TEST_F(BareDesktop, EveryNameTheProgramUsesIsInItsOwnTheme) {
  UseProgramIconTheme();
  QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
  const std::set<QString> names = ProgramIconNames();
  ASSERT_GT(names.size(), 60u);
  for (const QString& name : names) {
    const QIcon icon = QIcon::fromTheme(name);
    EXPECT_FALSE(icon.isNull()) << name.toStdString();
    EXPECT_TRUE(Drawn(icon, 16)) << name.toStdString();
    EXPECT_TRUE(Drawn(icon, 32)) << name.toStdString();
  }
}

// Set up on a bare desktop, the theme is the program's own, found before
// any window exists; so are the commands' images and the warning sign of
// the cards (icon 169).
TEST_F(BareDesktop, SettingUpMakesTheProgramsThemeCurrent) {
  EXPECT_TRUE(QIcon::fromTheme(QStringLiteral("dialog-warning")).isNull());
  UseProgramIconTheme();
  EXPECT_EQ(QIcon::themeName(), ProgramIconThemeName());
  EXPECT_TRUE(QIcon::themeSearchPaths().contains(QStringLiteral(":/icons")));
  EXPECT_FALSE(CommandIcon(CommandId::kKundenkartei).isNull());
  QWidget card;
  auto* warning = new QLabel(&card);
  SetStaticIcon(warning, 169);
  EXPECT_FALSE(warning->pixmap().isNull());
  UseProgramIconTheme();  // again: nothing changes
  EXPECT_EQ(QIcon::themeSearchPaths().count(QStringLiteral(":/icons")), 1);
}
