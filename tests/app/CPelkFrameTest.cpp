#include "app/CPelkFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "app/CIconMenu.h"
#include "app/CListRegister.h"
#include "app/CPelkDoc.h"
#include "app/CommandIcons.h"
#include "lists/CommandTable.h"
#include "desktop/QtText.h"
#include "records/CDateWindow.h"
#include "records/GlobalConstants.h"

namespace {

using namespace CommandId;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Every command item below the menu, popups included, in order.
void CollectItems(const QMenu* menu, std::vector<QAction*>& items) {
  for (QAction* item : menu->actions()) {
    if (item->menu() != nullptr) {
      CollectItems(item->menu(), items);
    } else if (!item->isSeparator()) {
      items.push_back(item);
    }
  }
}

std::vector<QAction*> AllMenuItems(const CPelkFrame& frame) {
  std::vector<QAction*> items;
  for (QAction* popup : frame.menuBar()->actions()) CollectItems(popup->menu(), items);
  return items;
}

int IdOf(const QAction* action) { return action->objectName().mid(7).toInt(); }

void Click(QWidget* widget, const QPoint& at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// The part of a tab bar where tabs show: all of it, less the scroll buttons
// it shows when its tabs do not fit.
QRect TabArea(const QTabBar* tabs) {
  QRect area = tabs->rect();
  for (const QToolButton* button : tabs->findChildren<QToolButton*>()) {
    if (!button->isVisible()) continue;
    if (button->geometry().center().x() < area.center().x()) {
      area.setLeft(std::max(area.left(), button->geometry().right() + 1));
    } else {
      area.setRight(std::min(area.right(), button->geometry().left() - 1));
    }
  }
  return area;
}

// Scrolls the bar with its own scroll buttons, as a user would, until the
// whole tab is in sight; the current tab stays.
void ScrollIntoSight(QTabBar* tabs, int tab) {
  const auto scroll = [tabs](const char* name) {
    if (auto* button = tabs->findChild<QToolButton*>(QString::fromLatin1(name))) button->click();
  };
  for (int step = 0; step < tabs->count() && !TabArea(tabs).contains(tabs->tabRect(tab)); ++step) {
    scroll(tabs->tabRect(tab).left() < TabArea(tabs).left() ? "ScrollLeftButton"
                                                             : "ScrollRightButton");
  }
  ASSERT_TRUE(TabArea(tabs).contains(tabs->tabRect(tab))) << "tab " << tab << " out of sight";
}

// Clicks the middle of a tab once it is in sight.
void ClickTab(QTabBar* tabs, int tab) {
  ScrollIntoSight(tabs, tab);
  Click(tabs, tabs->tabRect(tab).center());
}

void Type(QWidget* widget, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

// A frame on a document of an empty program directory.
class CPelkFrameTest : public AppTestBase {
 protected:
  CPelkFrameTest() : document(std::make_unique<CPelkDoc>()) {}
  ~CPelkFrameTest() override {
    frame.reset();
    document.reset();
  }

  CPelkFrame& MakeFrame() {
    frame = std::make_unique<CPelkFrame>(document.get());
    return *frame;
  }

  std::unique_ptr<CPelkDoc> document;
  std::unique_ptr<CPelkFrame> frame;
};

TEST_F(CPelkFrameTest, TheMenusHoldEveryCommandOnceWithItsCaptionAndKey) {
  const CPelkFrame& window = MakeFrame();
  QStringList popups;
  for (QAction* popup : window.menuBar()->actions()) popups << popup->text();
  EXPECT_EQ(popups, (QStringList{Q("&Datei"), Q("&Bearbeiten"), Q("&Kunden"), Q("&Produkte"),
                                 Q("&Umsätze"), Q("&Zielplanung"), Q("&Einstellungen"),
                                 Q("&Informationen")}));

  // The command ids of the program, each in the menus exactly once.
  const std::vector<int> expectedIds = {
      kTextdatei, kSaveAll, kExport, kImport, kNachricht, kSeitenansicht, kDrucken,
      kDruckereinrichtung, kAppExit, kKopieren, kSortieren, kSuchen, kExtrahieren, kDatenfilter,
      kBeobachtungszeitraum, kMeldefunktionen, kNeuerKunde, kKundenkartei, kKundenliste,
      kKundenImport, kKundenanalyse, kKinderOhneNr, kKinderMitNr, kAlleKinder, kGeburtstagsliste,
      kKaufliste, kTerminservicekarte, kTerminliste, kUrlaubsliste, kNeuesProdukt, kProduktkartei,
      kProduktliste, kProduktImport, kNeueGruppe, kGruppenkartei, kGruppenliste, kTopKundenliste,
      kNeuerUmsatz, kUmsatzFortsetzen, kUmsatzkartei, kUmsatzliste, kBestellungen, kDemowaren,
      kRechnung1, kRechnung2, kRechnung3, kRechnung4, kRechnung5, kRechnung6, kRechnung7,
      kRechnung8, kZielplanung, kZielplanliste, kZielverfolgung, kPlanungsgrafik, kToolBar,
      kListRegister, kTotalsBar, kStatusBar, kAutoBkup, kAutoMeld, kAutoZiel, kGeschaeftsjahr,
      kSpaltenlayout, kRechnungslayout, kInfo, kPerformanceIndikatoren, kProGrpAnalyse,
      kDatenbankStatistik, kHilfe, kInternetseite};
  std::multiset<int> inMenus;
  for (const QAction* item : AllMenuItems(window)) inMenus.insert(IdOf(item));
  EXPECT_EQ(inMenus, std::multiset<int>(expectedIds.begin(), expectedIds.end()));
  EXPECT_EQ(CommandTable::Commands().size(), expectedIds.size());

  for (const CommandInfo& command : CommandTable::Commands()) {
    SCOPED_TRACE(command.id);
    const QAction* action = window.GetAction(command.id);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), Q(command.caption));
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(command.key)));
    // The key text after the tab names the same key, in German.
    const QString keyText = Q(command.caption).section(QLatin1Char('\t'), 1);
    if (command.key[0] != '\0') {
      EXPECT_EQ(keyText, QString::fromLatin1(command.key).replace(QStringLiteral("Ctrl"), Q("Strg")));
    }
  }

  // Captions as the program shows them, spelling and all.
  const struct {
    int id;
    const char* caption;
    const char* key;
  } samples[] = {
      {kDrucken, "Datenliste &drucken...\tStrg+D", "Ctrl+D"},
      {kAppExit, "Programm &beenden\tAlt+F4", ""},  // the window system's key
      {kDatenfilter, "&Datenfilter ändern ...\tStrg+I", "Ctrl+I"},
      {kKinderMitNr, "Kinder &mit Kundennummer\tShift+F4", "Shift+F4"},
      {kProduktImport, "Produktdaten &importieren ...\tStrg+J", "Ctrl+J"},
      {kPlanungsgrafik, "Planungs&grafiken anzeigen ...\tStrg+Shift+Z", "Ctrl+Shift+Z"},
      {kRechnung8, "Rechnungslayout 8 ...\tStrg+8", "Ctrl+8"},
      {kTotalsBar, "St&atistikleiste ein-/ausblenden", ""},
      {kAutoMeld, "&Meldungslisten automatisch öffnen", ""},
      {kInternetseite, "Internetseite von PELK aufrufen ...\tStrg+Alt+W", "Ctrl+Alt+W"},
  };
  for (const auto& sample : samples) {
    EXPECT_EQ(window.GetAction(sample.id)->text(), Q(sample.caption));
    EXPECT_EQ(window.GetAction(sample.id)->shortcut(), QKeySequence(QString::fromLatin1(sample.key)));
  }

  // The two nested popups and what they hold.
  const CIconMenu* kunden = window.GetMenu(Q("&Kunden"));
  const auto nested = [](const QMenu* menu, const QString& caption) -> QMenu* {
    for (QAction* item : menu->actions()) {
      if (item->text() == caption) return item->menu();
    }
    return nullptr;
  };
  const QMenu* kinder = nested(kunden, Q("K&inderliste erstellen"));
  ASSERT_NE(kinder, nullptr);
  EXPECT_EQ(kinder->actions(),
            (QList<QAction*>{window.GetAction(kKinderOhneNr), window.GetAction(kKinderMitNr),
                             window.GetAction(kAlleKinder)}));
  const QMenu* rechnung = nested(window.GetMenu(Q("&Umsätze")), Q("Kunden&rechnung drucken"));
  ASSERT_NE(rechnung, nullptr);
  EXPECT_EQ(rechnung->actions().size(), 8);
  EXPECT_EQ(rechnung->actions().front(), window.GetAction(kRechnung1));
}

TEST_F(CPelkFrameTest, TheToolbarHoldsItsButtonsInOrderWithTooltipsAndPrompts) {
  const CPelkFrame& window = MakeFrame();
  std::vector<int> buttons;  // 0: a separator
  for (const QAction* item : window.GetToolBar()->actions()) {
    buttons.push_back(item->isSeparator() ? 0 : IdOf(item));
  }
  EXPECT_EQ(buttons, (std::vector<int>{
      kTextdatei, 0, kExport, kImport, 0, kNachricht, 0, kSeitenansicht, kDrucken,
      kDruckereinrichtung, 0, kSortieren, kSuchen, kExtrahieren, kDatenfilter,
      kBeobachtungszeitraum, 0, kMeldefunktionen, 0, kNeuerKunde, kNeuesProdukt, kNeueGruppe,
      kNeuerUmsatz, kUmsatzFortsetzen, 0, kKundenkartei, kProduktkartei, kGruppenkartei,
      kUmsatzkartei, 0, kKundenanalyse, kTerminservicekarte, kTopKundenliste, 0, kBestellungen,
      kDemowaren, 0, kRechnung1, kRechnung2, kRechnung3, 0, kZielplanung, 0, kSpaltenlayout,
      kRechnungslayout, 0, kPerformanceIndikatoren, kProGrpAnalyse, kDatenbankStatistik, 0, kHilfe}));
  EXPECT_EQ(window.GetToolBar()->windowTitle(), Q("PELK - Symbolleiste"));

  const QAction* save = window.GetAction(kTextdatei);
  EXPECT_EQ(save->statusTip(), Q("Speichert die aktive Datenliste im Textformat"));
  EXPECT_EQ(save->toolTip(), Q("Datenliste als Textdatei speichern"));
  const QAction* invoice = window.GetAction(kRechnung4);
  EXPECT_EQ(invoice->statusTip(), Q("Druckt eine Kundenrechnung mit dem 4. Rechnungslayout"));
  EXPECT_EQ(invoice->toolTip(), Q("Kundenrechnung mit Rechnungslayout 4 drucken"));
  for (const CommandInfo& command : CommandTable::Commands()) {
    EXPECT_FALSE(window.GetAction(command.id)->statusTip().isEmpty()) << command.id;
    EXPECT_FALSE(window.GetAction(command.id)->toolTip().isEmpty()) << command.id;
  }
}

// Whether the installed icon theme holds an icon of that name (looked up as
// files, so the check does not depend on Qt's image plugins).
bool ThemeHasIcon(const char* name) {
  QDirIterator files(QStringLiteral("/usr/share/icons/breeze"), {QString::fromLatin1(name) + ".svg"},
                     QDir::Files, QDirIterator::Subdirectories);
  return files.hasNext();
}

TEST_F(CPelkFrameTest, ItemsShowTheirImageOrACheckOrRadioMark) {
  const CPelkFrame& window = MakeFrame();
  for (const CommandInfo& command : CommandTable::Commands()) {
    SCOPED_TRACE(command.id);
    const QAction* action = window.GetAction(command.id);
    switch (command.mark) {
      case CommandMark::kImage:
        if (command.icon[0] != '\0') {
          EXPECT_TRUE(ThemeHasIcon(command.icon)) << command.icon;
        } else {
          EXPECT_FALSE(CommandIcon(command.id).isNull());  // drawn by the program
          EXPECT_FALSE(action->icon().isNull());
        }
        EXPECT_TRUE(action->isIconVisibleInMenu());
        EXPECT_FALSE(action->isCheckable());
        break;
      case CommandMark::kCheck:
      case CommandMark::kRadio:
        EXPECT_TRUE(action->icon().isNull());
        EXPECT_TRUE(action->isCheckable());
        EXPECT_EQ(action->actionGroup() != nullptr, command.mark == CommandMark::kRadio);
        break;
    }
  }
  // The children popup shows the image of the first children list, the
  // invoice popup that of the first invoice layout.
  for (const QString& menu : {Q("&Kunden"), Q("&Umsätze")}) {
    for (QAction* item : window.GetMenu(menu)->actions()) {
      if (item->menu() != nullptr) {
        EXPECT_FALSE(item->icon().isNull()) << item->text().toStdString();
        EXPECT_TRUE(item->isIconVisibleInMenu());
      }
    }
  }
  // Each invoice layout has an image of its own.
  EXPECT_NE(CommandIcon(kRechnung1).pixmap(16).toImage(),
            CommandIcon(kRechnung2).pixmap(16).toImage());
}

TEST_F(CPelkFrameTest, CommandsWithoutAHandlerAreDisabledTheFramesOwnAreNot) {
  CPelkFrame& window = MakeFrame();
  for (const CommandInfo& command : CommandTable::Commands()) {
    const bool own = command.id == kToolBar || command.id == kListRegister ||
                     command.id == kTotalsBar || command.id == kStatusBar || command.id == kAppExit;
    EXPECT_EQ(window.GetAction(command.id)->isEnabled(), own) << command.id;
  }

  int runs = 0;
  window.SetCommandHandler(kSaveAll, [&runs] { ++runs; });
  EXPECT_TRUE(window.GetAction(kSaveAll)->isEnabled());
  window.GetAction(kSaveAll)->trigger();
  EXPECT_EQ(runs, 1);
  window.SetCommandHandler(kSaveAll, {});
  EXPECT_FALSE(window.GetAction(kSaveAll)->isEnabled());
  window.OnCommand(kSaveAll);  // a disabled command runs nothing
  EXPECT_EQ(runs, 1);

  window.SetCommandHandler(kToolBar, [&runs] { ++runs; });  // the toggles stay the frame's
  window.GetAction(kToolBar)->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(window.GetToolBar()->isHidden());
}

TEST_F(CPelkFrameTest, ClickingARegisterTabShowsItsListWithAllRows) {
  CPelkFrame& window = MakeFrame();
  window.show();
  QTabBar* tabs = window.GetListRegister()->GetTabs();
  const GlobalConstants& constants = GlobalConstants::Get();
  ASSERT_EQ(tabs->count(), 10);
  const char* names[] = {"Kundenliste",        "Kinderliste",      "Geburtstagsliste",
                         "Liste vermittelter Produkte", "Terminliste", "Kundenurlaubsliste",
                         "Produktliste",       "Produktgruppenliste", "Umsatzdatenliste",
                         "Zielplanliste"};
  for (int tab = 0; tab < 10; ++tab) EXPECT_EQ(tabs->tabText(tab), Q(names[tab])) << tab;

  for (const int tab : {3, 8, 0, 9, 1, 6, 2, 7, 4, 5}) {
    SCOPED_TRACE(tab);
    const int kind = constants.ListTabOrder[static_cast<std::size_t>(tab)];
    ClickTab(tabs, tab);
    EXPECT_EQ(document->ListKind, kind);
    EXPECT_EQ(document->ListMode, CPelkDoc::kModeAll);
    EXPECT_EQ(tabs->currentIndex(), tab);
    EXPECT_EQ(window.GetPaneText(StatusPane::kListName), Q(names[tab]));
  }

  // The tab of the list shown fetches it again with all its rows.
  document->ListMode = CPelkDoc::kModeSearch;
  ClickTab(tabs, tabs->currentIndex());
  EXPECT_EQ(document->ListMode, CPelkDoc::kModeAll);

  // A list shown by other means selects its tab, without a click.
  document->ShowList(kGruppe, CPelkDoc::kModeAll, false);
  document->UpdateViews(true, true);
  EXPECT_EQ(tabs->currentIndex(), 7);
  EXPECT_EQ(window.GetListRegister()->GetSelectedKind(), kGruppe);
}

TEST_F(CPelkFrameTest, BarTogglesHideAndShowTheirBarsKeepTheirChecksAndWriteTheProfile) {
  CPelkFrame& window = MakeFrame();
  auto* totals = new QLabel(QStringLiteral("Summen"));
  window.SetTotalsBar(totals);
  window.show();
  const struct {
    int command;
    const char* value;
  } toggles[] = {{kToolBar, "ToolBar"},
                 {kListRegister, "ListReg"},
                 {kTotalsBar, "Statistik"},
                 {kStatusBar, "StatusBar"}};
  for (const auto& toggle : toggles) {
    SCOPED_TRACE(toggle.command);
    QAction* action = window.GetAction(toggle.command);
    QWidget* bar = window.GetBar(toggle.command);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(action->isChecked());

    action->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(profile.GetInt("CtrlBars", toggle.value, -1), 0);

    action->trigger();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(action->isChecked());
    EXPECT_EQ(profile.GetInt("CtrlBars", toggle.value, -1), 1);
  }
  EXPECT_EQ(window.GetBar(kTotalsBar)->findChild<QLabel*>(), totals);

  // A bar hidden some other way shows no check when the menu opens.
  window.GetToolBar()->hide();
  emit window.GetMenu(Q("&Einstellungen"))->aboutToShow();
  EXPECT_FALSE(window.GetAction(kToolBar)->isChecked());
  EXPECT_TRUE(window.GetAction(kListRegister)->isChecked());
}

TEST_F(CPelkFrameTest, TheBarValuesWinOverTheStoredBarStateAtTheNextStart) {
  {
    CPelkFrame& first = MakeFrame();
    first.show();
    first.GetAction(kTotalsBar)->trigger();  // totals bar hidden
    first.GetAction(kToolBar)->trigger();    // toolbar hidden ...
    first.GetToolBar()->show();         // ... and shown again behind the value's back
    profile.writes.clear();
    first.close();
    EXPECT_EQ(profile.writes,
              (std::vector<std::string>{"CtrlBars/BarState", "MainWnd/Flags", "MainWnd/ShowCmd",
                                        "MainWnd/Left", "MainWnd/Top", "MainWnd/Right",
                                        "MainWnd/Bottom"}));
    frame.reset();
  }
  profile.WriteInt("CtrlBars", "StatusBar", 7);  // out of range: shown
  CPelkFrame& second = MakeFrame();
  second.show();
  const BarVisibility bars = second.GetBarVisibility();
  EXPECT_FALSE(bars.toolBar);
  EXPECT_TRUE(bars.listRegister);
  EXPECT_FALSE(bars.totalsBar);
  EXPECT_TRUE(bars.statusBar);
  EXPECT_FALSE(second.GetAction(kToolBar)->isChecked());
  EXPECT_FALSE(second.GetAction(kTotalsBar)->isChecked());
  EXPECT_TRUE(second.GetAction(kStatusBar)->isChecked());
}

TEST_F(CPelkFrameTest, TheStatusBarPanesFollowTheDocument) {
  CPelkFrame& window = MakeFrame();
  const char* indicators[] = {"KU", "PR", "GR", "TE", "ZP", "DA"};
  const struct {
    int kind;
    const char* name;
    const char* shown;  // the indicators that apply
  } cases[] = {
      {kKunde, "Kundenliste", "KU"},
      {kProdukt, "Produktliste", "PR"},
      {kUmsatz, "Umsatzdatenliste", "KU DA"},
      {kGebListe, "Geburtstagsliste", "KU"},
      {kGruppe, "Produktgruppenliste", "GR"},
      {kKaufListe, "Liste vermittelter Produkte", "KU DA"},
      {kKinder, "Kinderliste", "KU"},
      {kTermin, "Terminliste", "KU TE DA"},
      {kUrlaub, "Kundenurlaubsliste", "KU DA"},
      {kZielPlan, "Zielplanliste", "ZP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    document->ListKind = c.kind;
    document->UpdateViews(false, false);
    EXPECT_EQ(window.GetPaneText(StatusPane::kListName), Q(c.name));
    for (int i = 0; i < 6; ++i) {
      const bool applies = std::string(c.shown).find(indicators[i]) != std::string::npos;
      const QLabel* pane = window.GetPane(StatusPane::kKundenFilter + i);
      EXPECT_EQ(pane->isEnabled(), applies) << indicators[i];
      EXPECT_EQ(pane->text(), applies ? Q(indicators[i]) : QString()) << indicators[i];
    }
  }

  const struct {
    const char* what;
    CDateWindow first, second;
    const char* firstText;
    const char* secondText;
  } periods[] = {
      {"valid", CDateWindow(CDatum(2025, 1, 1), CDatum(2025, 12, 31)),
       CDateWindow(CDatum(2024, 3, 5), CDatum(2024, 3, 5)), "BZR1: 01.01.25 bis 31.12.25",
       "BZR2: 05.03.24 bis 05.03.24"},
      {"end before start", CDateWindow(CDatum(2025, 6, 2), CDatum(2025, 6, 1)),
       CDateWindow(CDatum(2025, 1, 1), CDatum(2024, 1, 1)), "BZR1: ", "BZR2: "},
      {"no dates", CDateWindow(), CDateWindow(), "BZR1: ", "BZR2: "},
  };
  for (const auto& p : periods) {
    SCOPED_TRACE(p.what);
    document->Databases.BZR1 = p.first;
    document->Databases.BZR2 = p.second;
    document->UpdateViews(false, false);
    EXPECT_EQ(window.GetPaneText(StatusPane::kBzr1), Q(p.firstText));
    EXPECT_EQ(window.GetPaneText(StatusPane::kBzr2), Q(p.secondText));
  }
  EXPECT_EQ(window.GetClockText(), QStringLiteral("15.01.2026 10:30"));
}

TEST_F(CPelkFrameTest, AHighlightedCommandShowsItsPromptInTheMessagePane) {
  CPelkFrame& window = MakeFrame();
  window.show();
  QMenu* datei = window.GetMenu(Q("&Datei"));
  window.menuBar()->setActiveAction(datei->menuAction());
  ASSERT_TRUE(datei->isVisible());
  datei->setActiveAction(window.GetAction(kAppExit));
  EXPECT_EQ(window.statusBar()->currentMessage(), Q("Schließt diese Anwendung"));
  datei->close();
  window.statusBar()->clearMessage();
  const auto* idle = window.statusBar()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->text(), Q(CPelkFrame::kIdleText));
  EXPECT_TRUE(idle->isVisible());
}

TEST_F(CPelkFrameTest, TheViewAndTheTotalsBarSitBetweenRegisterAndStatusBar) {
  CPelkFrame& window = MakeFrame();
  auto* view = new QWidget;
  auto* totals = new QLabel(QStringLiteral("Summen"));
  window.SetView(view);
  window.SetTotalsBar(totals);
  window.resize(800, 600);
  window.show();
  EXPECT_EQ(window.GetView(), view);
  EXPECT_EQ(window.GetTotalsBar(), totals);
  const auto top = [&window](const QWidget* widget) {
    return widget->mapTo(&window, QPoint(0, 0)).y();
  };
  EXPECT_LT(top(window.GetListRegister()), top(view));
  EXPECT_LT(top(view), top(totals));
  EXPECT_LT(top(totals), top(window.statusBar()));

  QPointer<QWidget> old(view);
  window.SetView(new QWidget);
  EXPECT_TRUE(old.isNull());
}

TEST_F(CPelkFrameTest, AResizeKeepsTheCurrentRowInViewOnlyWhenThereIsOne) {
  CPelkFrame& window = MakeFrame();
  window.resize(800, 600);
  window.show();
  std::vector<std::pair<bool, bool>> updates;
  document->AddViewListener([&updates](bool select, bool reset) { updates.emplace_back(select, reset); });

  window.resize(900, 650);
  EXPECT_TRUE(updates.empty());
  document->Lists[kKunde].CurRow = 0;
  window.resize(850, 640);
  EXPECT_EQ(updates, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

TEST(CIconMenuTest, ATypedCharacterChoosesTheFirstItemWithThatMnemonic) {
  CIconMenu menu;
  menu.addAction(Q("&Neuen Kunden anlegen ...\tStrg+Alt+K"));
  CIconMenu* kinder = menu.AddPopup(Q("K&inderliste erstellen"));
  QAction* alle = kinder->addAction(Q("&Alle Kinder\tStrg+F4"));
  QAction* import = menu.addAction(Q("Kundendaten &importieren ..."));
  menu.addSeparator();
  QAction* card = menu.addAction(Q("Mit Kunden&kartei arbeiten ...\tStrg+K"));
  card->setEnabled(false);
  QAction* report = menu.addAction(Q("Geschäfts&übersicht"));
  QAction* list = menu.addAction(Q("Liste &vermittelter Produkte erstellen\tF6"));

  const struct {
    QChar typed;
    int position;
  } cases[] = {{u'n', 0}, {u'N', 0}, {u'i', 1}, {u'k', 4}, {u'Ü', 5}, {u'v', 6}, {u'x', -1},
               {u's', -1}};  // "\tStrg" holds no mnemonic
  for (const auto& c : cases) {
    EXPECT_EQ(CIconMenu::FindMnemonic(menu.actions(), c.typed), c.position) << QString(c.typed).toStdString();
  }

  int imports = 0;
  int cards = 0;
  int lists = 0;
  QObject::connect(import, &QAction::triggered, [&imports] { ++imports; });
  QObject::connect(card, &QAction::triggered, [&cards] { ++cards; });
  QObject::connect(list, &QAction::triggered, [&lists] { ++lists; });
  (void)report;
  (void)alle;

  menu.popup(QPoint(10, 10));
  ASSERT_TRUE(menu.isVisible());
  Type(&menu, Qt::Key_X, QStringLiteral("x"));  // no item: nothing happens
  Type(&menu, Qt::Key_K, QStringLiteral("k"));  // a disabled item: nothing happens
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(cards, 0);

  Type(&menu, Qt::Key_I, QStringLiteral("i"));  // the popup comes first and opens
  EXPECT_TRUE(kinder->isVisible());
  EXPECT_EQ(imports, 0);
  kinder->close();

  menu.popup(QPoint(10, 10));
  Type(&menu, Qt::Key_V, QStringLiteral("V"));  // runs at once, case ignored
  EXPECT_EQ(lists, 1);
  EXPECT_FALSE(menu.isVisible());
}

}  // namespace
