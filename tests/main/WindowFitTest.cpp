// Every window of the program opens whole on a laptop's screen: the program
// starts with all its features over a few records, each window is opened as
// the user opens it (a menu command, then the buttons named), and its frame
// is checked against the screen the test platform gives (1366 x 768 or
// 1280 x 800) with room for a window manager's frame.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <QMargins>
#include <filesystem>
#include <vector>

#include "AppTestFolder.h"
#include "WindowWays.h"
#include "app/CPelkDoc.h"
#include "app/CPelkFrame.h"
#include "app/DocumentCommands.h"
#include "database/DatabaseFlags.h"
#include "records/CDateWindow.h"
#include "records/CDatum.h"
#include "records/CZielPlan.h"
#include "records/RecordType.h"
#include "ui/ScreenFit.h"

namespace {

namespace fs = std::filesystem;

class WindowFitTest : public AppTestBase {
 protected:
  WindowFitTest() : oldDir_(fs::current_path()) { fs::current_path(programDir_.Path()); }
  ~WindowFitTest() override { fs::current_path(oldDir_); }

  // A few records with long texts, as the cards and lists show them.
  static void AddRecords(CDatabaseSet& db) {
    CGruppe gruppe;
    gruppe.SetGruppenNr(2);
    gruppe.SetName(CStr("Körperpflege"));
    gruppe.SetStatus(1);
    db.InsertRecord(db.Gruppen, gruppe, false, kDbGruppen);
    gruppe.SetGruppenNr(1);
    gruppe.SetName(CStr("Gesichtspflege und Reinigung für empfindliche Haut"));
    db.InsertRecord(db.Gruppen, gruppe, false, kDbGruppen);
    CProdukt produkt;
    produkt.SetBestellNr(CStr("100200"));
    produkt.SetBezeichnung(CStr("Reinigungsmilch für trockene und empfindliche Haut, 200 ml"));
    produkt.SetStatus(1);
    produkt.SetGruppenNr(1);
    produkt.SetGruppenName(gruppe.GetName());
    produkt.SetVerkaufspreis(1234.5);
    db.InsertRecord(db.Produkte, produkt, false, kDbProdukte);
    for (int i = 0; i < 3; ++i) {
      CKunde kunde;
      kunde.SetKundenNr(10000 + i);
      kunde.SetStatus(1);
      kunde.SetAnrede(0);
      kunde.SetVorname(CStr("Maria-Magdalena Theresia"));
      kunde.SetNachname(CStr("Oberhuber-Schwarzenberger"));
      kunde.SetStrasse(CStr("Obere Hauptstraße 123/4/56"));
      kunde.SetOrt(CStr("Sankt Johann im Pongau"));
      db.InsertRecord(db.Kunden, kunde, false, kDbKunden);
    }
    CUmsatz umsatz;
    umsatz.SetKundenNr(10000);
    umsatz.SetStatus(1);
    umsatz.SetBestellNr(produkt.GetBestellNr());
    umsatz.SetArtikelBezeichnung(produkt.GetBezeichnung());
    umsatz.SetGruppenNr(1);
    umsatz.SetKaufDatum(CDatum(2026, 1, 10));
    umsatz.SetEinheiten(2);
    umsatz.SetVerkaufsPreis(1234.5);
    umsatz.SetGesamtBetrag(2469);
    db.InsertRecord(db.Umsaetze, umsatz, false, kDbUmsaetze);
    // A plan of this year, running now.
    for (int month = 1; month <= 12; ++month) {
      CZielPlan plan;
      plan.SetName(CStr("Jahresplan mit einem langen Namen"));
      plan.SetZeitraum(CDateWindow(CDatum(2026, 1, 1), CDatum(2026, 12, 31, 23, 59, 59)));
      plan.SetStatus(CZielPlan::kCurrent);
      plan.SetMonat(CDatum(2026, month, 1));
      plan.SetUmsatzZiel(12000.0);
      plan.SetUmsatz(CZielPlan::kPlan, 1000.0);
      db.InsertRecord(db.ZielPlaene, plan, false, kDbZielPlaene);
    }
    // Written, which derives the links and the figures of the periods.
    ASSERT_TRUE(db.SaveDatabases(kDbAll));
  }

 private:
  fs::path oldDir_;
};

// Each window's frame, with the room of a window manager's title bar and
// borders, lies on the screen's available area; a window that belongs to
// another is centred over it where the screen leaves room.
void ExpectFits(const Opened& window, const QRect& area, bool centred) {
  SCOPED_TRACE(window.name);
  ASSERT_TRUE(window.frame.isValid());
  const QRect framed(window.frame.left() - screen_fit::kBorderRoom,
                     window.frame.top() - screen_fit::kTitleBarRoom,
                     window.frame.width() + 2 * screen_fit::kBorderRoom,
                     window.frame.height() + screen_fit::kTitleBarRoom + screen_fit::kBorderRoom);
  EXPECT_LE(framed.width(), area.width());
  EXPECT_LE(framed.height(), area.height());
  EXPECT_GE(window.frame.left(), area.left());
  EXPECT_GE(window.frame.top(), area.top());
  EXPECT_LE(window.frame.right(), area.right());
  EXPECT_LE(window.frame.bottom(), area.bottom());
  if (!centred || window.anchor.isEmpty()) return;
  const QRect room = area.marginsRemoved(QMargins(window.frame.width() / 2, window.frame.height() / 2,
                                                  window.frame.width() / 2, window.frame.height() / 2));
  if (!room.contains(window.anchor.center())) return;
  // Cards stacked over others stand a few pixels right of the centre.
  EXPECT_LE(std::abs(window.frame.center().x() - window.anchor.center().x()), 12);
  EXPECT_LE(std::abs(window.frame.center().y() - window.anchor.center().y()), 1);
}

// A window that fits whole shows no scroll bar of its own; where its lists
// must show whole too, none of them shows one either.
void ExpectShowsWhole(const Opened& window, Fit fit) {
  SCOPED_TRACE(window.name);
  if (fit != Fit::kScrolls) { EXPECT_FALSE(window.scrolls) << "the window's fields scroll"; }
  if (fit == Fit::kWholeLists) {
    EXPECT_FALSE(window.listScrolls) << "a list of the window scrolls";
  }
}

TEST_F(WindowFitTest, EveryWindowOpensWholeOnTheScreenCentredOverItsOwner) {
  WriteEmptyDatabases();
  FullApp app;
  ASSERT_TRUE(app.InitInstance());
  CPelkDoc* doc = app.GetDocument();
  AddRecords(doc->Databases);
  document_commands::OnShowList(*doc, kKunde);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

  const QRect main = app.GetMainWindow()->frameGeometry();
  EXPECT_TRUE(area.contains(main)) << main.x() << "," << main.y() << " " << main.width() << "x"
                                   << main.height();
  for (const Way& way : WindowWays()) {
    SCOPED_TRACE(way.window);
    const std::vector<Opened> windows = OpenWindow(app, way);
    ASSERT_GT(windows.size(), way.buttons.size())
        << "the window did not open"
        << (platform.prompts.Boxes().empty() ? std::string()
                                              : ": " + platform.prompts.Boxes().back().text.ToUtf8());
    for (std::size_t i = 0; i < windows.size(); ++i) {
      ExpectFits(windows[i], area, !way.placesItself || i != way.buttons.size());
    }
    ExpectShowsWhole(windows[way.buttons.size()], way.fit);
  }
  app.ExitInstance();
}

}  // namespace
