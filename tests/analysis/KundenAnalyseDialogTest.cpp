#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QMenu>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DerivedTestRecords.h"
#include "DocumentFixture.h"
#include "InputEvents.h"
#include "ModalDriver.h"
#include "analysis/CKundenAnalyseChart.h"
#include "analysis/CKundenAnalyseDialog.h"
#include "analysis/RegisterAnalysis.h"
#include "app/CAuswahlDialog.h"
#include "lists/CommandTable.h"
#include "records/RecordType.h"
#include "ui/RequiredChild.h"

using namespace derived_test;

namespace {

using D = CKundenAnalyseDialog;
using test_records::Kunde;
using test_records::Produkt;
using test_records::Umsatz;
using test_records::Urlaub;

// Today is 15 January 2026. Anna (10000) bought product "C" of group 1 on
// 3 November 2025 for 40 days and is on vacation from 10 to 12 December
// 2025; Berta (10001) bought nothing.
class KundenAnalyseDialogTest : public DocumentFixture {
 protected:
  void SetUp() override {
    CDatabaseSet& db = Doc().Databases;
    db.Gruppen.Insert(Gruppe({.nr = 1, .name = "Creme", .status = 1}));
    db.Gruppen.Insert(Gruppe({.nr = 2, .name = "Seife", .status = 1}));
    db.Produkte.Insert(Produkt({.bestellNr = "C", .bezeichnung = "Creme", .status = 1, .gruppe = 1,
                                .preis = 10}));
    db.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                            .nachname = "Berger"}));
    db.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .anrede = 0, .vorname = "Berta",
                            .nachname = "Cerny"}));
    CUmsatz sale = Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = CDatum(2025, 11, 3),
                           .einheiten = 2, .preis = 10});
    sale.SetVerbrauchsDauer(40);
    db.Umsaetze.Insert(sale);
    db.Urlaube.Insert(Urlaub({.kundenNr = 10000, .abreise = CDatum(2025, 12, 10),
                              .rueckkunft = CDatum(2025, 12, 12)}));
    db.RelinkRecords();
  }

  CKunde Anna() { return Doc().Databases.Kunden.GetByNumber(10000); }

  static QAction* Action(D* d, const char* name) { return RequiredChild<QAction>(d, name); }
  static QWidget* Viewport(D* d) { return d->GetChart()->viewport(); }
  // The chart painted once, so that its positions are those shown.
  static const CKundenAnalyseGeometry& Painted(D* d) {
    Viewport(d)->repaint();
    return d->GetChart()->Geometry();
  }
  // The middle of the bar of the row's sale.
  static QPoint BarCentre(D* d, int row, int sale) {
    const CKundenAnalyseGeometry& g = Painted(d);
    const CKundenAnalyse& a = d->GetAnalyse();
    const auto bar = g.BarRect(a, row, sale, a.GetRows()[row].Umsaetze[sale]);
    return QPoint(std::max(bar.Left, g.LabelWidth()) + 4, (bar.Top + bar.Bottom) / 2);
  }
  // A point of the day's column in the visible product row i.
  static QPoint DayPoint(D* d, const CDatum& day, int i) {
    const CKundenAnalyseGeometry& g = Painted(d);
    const CDatum start = g.ViewStart(d->GetAnalyse());
    return QPoint(g.LabelWidth() + 3 * static_cast<int>(start.GetDaysTo(day)) + 1,
                  (i + 3) * g.RowHeight + g.RowHeight / 2);
  }
  static void Move(D* d, const QPoint& at, Qt::MouseButtons held = Qt::NoButton) {
    SendMouse(Viewport(d), QEvent::MouseMove, at, Qt::NoButton, held, Qt::NoModifier);
  }
  // Runs the action on the shown dialog of type W once the event loop runs,
  // then closes it if the action left it open.
  template <typename W, typename F>
  static void WhenShown(F action) {
    QTimer::singleShot(0, qApp, [action]() {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* shown = qobject_cast<W*>(widget);
        if (shown == nullptr || !shown->isVisible()) continue;
        action(shown);
        if (shown->isVisible()) shown->reject();
        return;
      }
      ADD_FAILURE() << "the expected dialog is not shown";
    });
  }
  bool Wrote(const std::string& value) const {
    const std::vector<std::string> writes = Writes();
    return std::find(writes.begin(), writes.end(), "KunAnaly/" + value) != writes.end();
  }
};

}  // namespace

// The pattern items are one radio group; each toggle is checked while any
// bit of its group is shown, and toggling clears a partly shown group.
TEST_F(KundenAnalyseDialogTest, PatternsAndTogglesMoveTheMenuMarks) {
  profile.WriteInt("KunAnaly", "Ansicht", 0x800);
  D dialog(Doc(), Anna());
  RunWith(dialog, [](D* d) {
    using Names = std::vector<std::string>;
    const Names patterns = {"pattern1Action", "pattern2Action", "pattern3Action",
                            "pattern4Action", "pattern5Action", "pattern6Action",
                            "pattern7Action"};
    const Names toggles = {"appointmentsAction", "birthdaysAction",    "vacationsAction",
                           "weddingsAction",     "anniversariesAction", "contactsAction",
                           "promotionsAction"};
    const auto checked = [d](const Names& names) {
      Names shown;
      for (const std::string& name : names) {
        if (Action(d, name.c_str())->isChecked()) shown.push_back(name);
      }
      return shown;
    };
    EXPECT_EQ(checked(patterns), Names{"pattern3Action"});
    EXPECT_EQ(checked(toggles), Names{"birthdaysAction"});
    EXPECT_EQ(Action(d, "pattern7Action")->text(), QStringLiteral("Muster 7"));
    EXPECT_FALSE(Action(d, "pattern7Action")->icon().isNull());

    Action(d, "pattern5Action")->trigger();
    EXPECT_EQ(checked(patterns), Names{"pattern5Action"});
    EXPECT_EQ(d->GetPattern(), 4);

    Action(d, "birthdaysAction")->trigger();  // birthdays: the child's bit alone was shown
    EXPECT_EQ(d->GetViewMask(), 0);
    EXPECT_TRUE(checked(toggles).empty());
    Action(d, "birthdaysAction")->trigger();
    Action(d, "appointmentsAction")->trigger();
    EXPECT_EQ(d->GetViewMask(), 0x80C | 0x3C000);
    EXPECT_EQ(checked(toggles), (Names{"appointmentsAction", "birthdaysAction"}));
    EXPECT_EQ(d->GetChart()->GetViewMask(), d->GetViewMask());
    EXPECT_EQ(Action(d, "appointmentsAction")->shortcut(), QKeySequence(QStringLiteral("Shift+T")));
  });
}

// Values outside their ranges give the defaults.
TEST_F(KundenAnalyseDialogTest, ProfileValuesAreCheckedWhenRead) {
  struct Case {
    int width0, width1, view, pattern;
    int expectWidth0, expectWidth1, expectView, expectPattern;
  };
  const Case cases[] = {
      {20, 300, 0x80, 6, 20, 300, 0x80, 6},
      {19, 301, 0x40000, 7, 140, 55, 0x3FFFC, 2},
      {-5, 0, 0x2, -1, 140, 55, 0x3FFFC, 2},
      {100, 60, 0, 0, 100, 60, 0, 0},
  };
  for (const Case& c : cases) {
    profile.WriteInt("KunAnaly", "ColWidth[0]", c.width0);
    profile.WriteInt("KunAnaly", "ColWidth[1]", c.width1);
    profile.WriteInt("KunAnaly", "Ansicht", c.view);
    profile.WriteInt("KunAnaly", "Pattern", c.pattern);
    D d(Doc(), Anna());
    EXPECT_EQ(d.GetChart()->Geometry().ColWidth[0], c.expectWidth0) << c.width0;
    EXPECT_EQ(d.GetChart()->Geometry().ColWidth[1], c.expectWidth1) << c.width1;
    EXPECT_EQ(d.GetViewMask(), c.expectView) << c.view;
    EXPECT_EQ(d.GetPattern(), c.expectPattern) << c.pattern;
  }
}

// Without a selected sale the product, group and sales cards stay shut (a
// disabled command takes no key either); a click on a bar selects its sale
// and enables them; after a card the window reloads without a selection.
TEST_F(KundenAnalyseDialogTest, SaleCommandsWorkOnlyWithASelectedSale) {
  std::vector<std::string> opened;
  CommandEntries& entries = Doc().Entries;
  entries.RunProduktKarte = [&](CPelkDoc&, const CProdukt& p) {
    opened.push_back("Produkt " + p.GetBestellNr().ToUtf8());
  };
  entries.RunGruppenKarte = [&](CPelkDoc&, const CGruppe& g) {
    opened.push_back("Gruppe " + std::to_string(g.GetGruppenNr()));
  };
  entries.RunUmsatzKarte = [&](CPelkDoc&, const CUmsatz& u) {
    opened.push_back("Umsatz " + u.GetKaufDatum().Format("%d.%m.%Y").ToUtf8());
  };
  D dialog(Doc(), Anna());
  RunWith(dialog, [&](D* d) {
    const char* const saleCommands[] = {"productCardAction", "groupCardAction", "salesCardAction"};
    for (const char* id : saleCommands) {
      EXPECT_FALSE(Action(d, id)->isEnabled()) << id;
      Action(d, id)->trigger();
    }
    d->activateWindow();
    for (Qt::Key key : {Qt::Key_P, Qt::Key_G, Qt::Key_U}) QTest::keyClick(d, key, Qt::ControlModifier);
    DoubleClickMouse(Viewport(d), DayPoint(d, CDatum(2025, 11, 10), 1), Qt::LeftButton);
    EXPECT_TRUE(opened.empty());

    ClickMouse(Viewport(d), BarCentre(d, 0, 0), Qt::LeftButton);
    EXPECT_EQ(d->GetSelectedSale().GetBestellNr(), CStr("C"));
    for (const char* id : saleCommands) {
      EXPECT_TRUE(Action(d, id)->isEnabled()) << id;
      Action(d, id)->trigger();
      if (std::string(id) != "salesCardAction") ClickMouse(Viewport(d), BarCentre(d, 0, 0), Qt::LeftButton);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"Produkt C", "Gruppe 1", "Umsatz 03.11.2025"}));
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(Action(d, "salesCardAction")->isEnabled());
    EXPECT_TRUE(d->GetSelectedSale().IsEqual(CUmsatz()));

    DoubleClickMouse(Viewport(d), BarCentre(d, 0, 0), Qt::LeftButton);
    EXPECT_EQ(opened.back(), "Umsatz 03.11.2025");
    ClickMouse(Viewport(d), BarCentre(d, 0, 0), Qt::LeftButton);
    QTest::keyClick(d, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(opened.back(), "Gruppe 1");
    EXPECT_EQ(opened.size(), 5U);
  });
}

// After the customer card the window analyses the card's current customer
// when she is stored, closes when the analysed customer was deleted, and
// otherwise reads the analysed customer again.
TEST_F(KundenAnalyseDialogTest, CustomerCardResultDecidesWhatTheWindowShows) {
  enum class Card { kShowsBerta, kDeletesAnna, kRenamesAnna };
  struct Case {
    Card card;
    bool open;
    int kundenNr;
    const char* nachname;
  };
  const Case cases[] = {
      {Card::kShowsBerta, true, 10001, "Cerny"},
      {Card::kDeletesAnna, false, 10000, "Berger"},
      {Card::kRenamesAnna, true, 10000, "Bauer"},
  };
  for (const Case& c : cases) {
    Doc().Entries.RunKundenKarte = [&c](CPelkDoc& doc, const CKunde& kunde) {
      CDatabaseSet& db = doc.Databases;
      switch (c.card) {
        case Card::kShowsBerta: return db.Kunden.GetByNumber(10001);
        case Card::kDeletesAnna: db.DeleteKunde(kunde, false); return kunde;
        case Card::kRenamesAnna: {
          CKunde renamed = kunde;
          renamed.SetNachname(CStr("Bauer"));
          db.ReplaceKunde(kunde, renamed, false);
          return db.Kunden.GetByNumber(10001);  // the card was left on another customer
        }
      }
      return kunde;
    };
    if (c.card == Card::kRenamesAnna) {
      // Berta is gone by then: the analysed customer is read again.
      Doc().Databases.DeleteKunde(Doc().Databases.Kunden.GetByNumber(10001), false);
    }
    D dialog(Doc(), Anna());
    bool stillOpen = false;
    const int result = RunWith(dialog, [&stillOpen](D* d) {
      Action(d, "customerCardAction")->trigger();
      stillOpen = d->isVisible();
    });
    EXPECT_EQ(stillOpen, c.open);
    EXPECT_EQ(result, CBasisDialog::kIdCancel);
    EXPECT_EQ(dialog.GetKunde().GetKundenNr(), c.kundenNr);
    EXPECT_EQ(dialog.GetKunde().GetNachname(), CStr(c.nachname));
    if (c.open) {
      EXPECT_TRUE(dialog.windowTitle().contains(QString::fromLatin1(c.nachname)))
          << dialog.windowTitle().toStdString();
    }
    TearDown();
    SetUp();
  }
}

// Enter closes nothing; Escape closes and keeps the placement, the column
// widths (a drag stops at 300 pixels), the shown events and the pattern.
TEST_F(KundenAnalyseDialogTest, ClosingKeepsTheSettings) {
  D dialog(Doc(), Anna());
  RunWith(dialog, [](D* d) {
    PressKey(d, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    const CKundenAnalyseGeometry& g = Painted(d);
    const QPoint edge(g.ColWidth[0], g.RowHeight);
    SendMouse(Viewport(d), QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton,
              Qt::NoModifier);
    Move(d, edge + QPoint(400, 0), Qt::LeftButton);
    EXPECT_EQ(Viewport(d)->cursor().shape(), Qt::SplitHCursor);
    SendMouse(Viewport(d), QEvent::MouseButtonRelease, edge + QPoint(400, 0), Qt::LeftButton,
              Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(g.ColWidth[0], 300);
    Action(d, "pattern7Action")->trigger();
    PressKey(d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
  });
  for (const char* value : {"ColWidth[0]", "ColWidth[1]", "Ansicht", "Pattern"}) {
    EXPECT_TRUE(Wrote(value)) << value;
  }
  const std::vector<std::string> writes = Writes();
  EXPECT_GT(std::count_if(writes.begin(), writes.end(),
                          [](const std::string& w) { return w.rfind("KunAnaly/", 0) == 0; }),
            4);
  EXPECT_EQ(profile.GetInt("KunAnaly", "ColWidth[0]", 0), 300);
  EXPECT_EQ(profile.GetInt("KunAnaly", "ColWidth[1]", 0), 55);
  EXPECT_EQ(profile.GetInt("KunAnaly", "Ansicht", 0), 0x3FFFC);
  EXPECT_EQ(profile.GetInt("KunAnaly", "Pattern", -1), 6);
}

// One hover window per bar or event day; the days of a vacation share one;
// leaving the chart removes it.
TEST_F(KundenAnalyseDialogTest, HoverWindowFollowsBarsAndEventDays) {
  D dialog(Doc(), Anna());
  RunWith(dialog, [](D* d) {
    CKundenAnalyseChart* chart = d->GetChart();
    Move(d, BarCentre(d, 0, 0));
    CInfoPopup* onBar = chart->GetInfoPopup();
    ASSERT_NE(onBar, nullptr);
    EXPECT_TRUE(onBar->text().startsWith(QStringLiteral("Bestellnummer C\n")));
    EXPECT_TRUE(onBar->text().contains(QStringLiteral("Insgesamt 2,00 Einheiten bezogen")));

    Move(d, DayPoint(d, CDatum(2025, 12, 10), 1));
    CInfoPopup* vacation = chart->GetInfoPopup();
    ASSERT_NE(vacation, nullptr);
    EXPECT_TRUE(vacation->text().startsWith(QStringLiteral("Urlaub von ")));
    Move(d, DayPoint(d, CDatum(2025, 12, 12), 1));
    EXPECT_EQ(chart->GetInfoPopup(), vacation);

    Move(d, DayPoint(d, CDatum(2026, 1, 15), 1));
    ASSERT_NE(chart->GetInfoPopup(), nullptr);
    EXPECT_TRUE(chart->GetInfoPopup()->text().contains(QStringLiteral("Heute")));
    Move(d, DayPoint(d, CDatum(2026, 1, 5), 1));
    EXPECT_EQ(chart->GetInfoPopup(), nullptr);

    Move(d, DayPoint(d, CDatum(2025, 12, 11), 1));
    ASSERT_NE(chart->GetInfoPopup(), nullptr);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Viewport(d), &leave);
    EXPECT_EQ(chart->GetInfoPopup(), nullptr);
  });
}

// The context menu repeats the card commands without help and close, the
// sale commands as the selection allows; it removes the hover window.
TEST_F(KundenAnalyseDialogTest, ContextMenuHoldsTheCardCommands) {
  Doc().Entries.RunProduktKarte = [](CPelkDoc&, const CProdukt&) {};
  Doc().Entries.RunGruppenKarte = [](CPelkDoc&, const CGruppe&) {};
  Doc().Entries.RunUmsatzKarte = [](CPelkDoc&, const CUmsatz&) {};
  D dialog(Doc(), Anna());
  RunWith(dialog, [](D* d) {
    for (const bool selected : {false, true}) {
      const QPoint at = BarCentre(d, 0, 0);
      if (selected) ClickMouse(Viewport(d), at, Qt::LeftButton);
      Move(d, at);
      ASSERT_NE(d->GetChart()->GetInfoPopup(), nullptr);
      std::vector<std::string> items;
      QTimer::singleShot(0, qApp, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions()) {
          items.push_back(action->isSeparator() ? "-"
                                                : action->objectName().toStdString() +
                                                      (action->isEnabled() ? "" : " off"));
        }
        menu->close();
      });
      QContextMenuEvent event(QContextMenuEvent::Mouse, at, Viewport(d)->mapToGlobal(at));
      QApplication::sendEvent(Viewport(d), &event);
      EXPECT_EQ(d->GetChart()->GetInfoPopup(), nullptr);
      const char* sale = selected ? "" : " off";
      // The card entries are empty here: the customer and appointment cards
      // are off as well.
      EXPECT_EQ(items, (std::vector<std::string>{"otherCustomerAction", "-",
                                                 "customerCardAction off",
                                                 std::string("productCardAction") + sale,
                                                 std::string("groupCardAction") + sale,
                                                 std::string("salesCardAction") + sale,
                                                 "serviceCardAction off"}))
          << selected;
    }
  });
}

// A page click scrolls by the visible rows less two or by three months; a
// notch of the wheel by the system's wheel lines; the positions stay in range.
TEST_F(KundenAnalyseDialogTest, ScrollBarsAndWheelMoveByTheirSteps) {
  for (short nr = 3; nr <= 60; ++nr)
    Doc().Databases.Gruppen.Insert(Gruppe({.nr = nr, .name = "Gruppe", .status = 1}));
  D dialog(Doc(), Anna());
  RunWith(dialog, [](D* d) {
    d->resize(800, 400);
    QCoreApplication::processEvents();
    CKundenAnalyseChart* chart = d->GetChart();
    const CKundenAnalyseGeometry& g = Painted(d);
    ASSERT_EQ(g.HorzPos, 0);
    const int visible = g.VisibleRows();
    ASSERT_GT(visible, 3);
    EXPECT_EQ(chart->verticalScrollBar()->maximum(), 60 - visible + 1);
    chart->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(g.VertPos, visible - 2);
    chart->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    chart->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(g.VertPos, 1);
    chart->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(g.HorzPos, 3);
    chart->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(g.HorzPos, g.HorzCount(d->GetAnalyse()));

    QWheelEvent down(QPointF(300, 200), QPointF(300, 200), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart->viewport(), &down);
    EXPECT_EQ(g.VertPos, 1 + QApplication::wheelScrollLines());
    for (int i = 0; i < 40; ++i) {
      QWheelEvent up(QPointF(300, 200), QPointF(300, 200), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(chart->viewport(), &up);
    }
    EXPECT_EQ(g.VertPos, 0);
  });
}

// The document command analyses the current row's customer and makes the
// customer analysed last the current row; without a customer row it asks
// for one, and a cancelled choice opens nothing.
TEST_F(KundenAnalyseDialogTest, DocumentCommandTakesTheCurrentRowOrAsks) {
  RegisterAnalysis(Doc().Entries);
  EXPECT_TRUE(Doc().Entries.Provides(CommandId::kKundenanalyse));
  CPelkDoc& doc = Doc();
  doc.ShowList(kKunde, 0, false);
  ASSERT_EQ(doc.Lists[kKunde].RowCount, 2);
  const int berta = doc.CopyRow<CKunde>(0).GetKundenNr() == 10001 ? 0 : 1;
  doc.SetListState(kKunde, {2, berta, berta});
  doc.Entries.RunKundenKarte = [](CPelkDoc& d, const CKunde&) { return d.Databases.Kunden.GetByNumber(10000); };
  QString title;
  WhenShown<D>([&title](D* d) {
    title = d->windowTitle();
    Action(d, "customerCardAction")->trigger();  // the card ends on Anna
  });
  doc.OnKundenanalyse();
  EXPECT_TRUE(title.contains(QStringLiteral("Berta"))) << title.toStdString();
  EXPECT_EQ(doc.CopyRow<CKunde>(doc.Lists[kKunde].CurRow).GetKundenNr(), 10000);
  EXPECT_EQ(doc.Lists[kKunde].RangeEnd, doc.Lists[kKunde].CurRow);

  doc.ShowList(kProdukt, 0, false);
  QString caption;
  WhenShown<CAuswahlDialog>([&caption](CAuswahlDialog* a) { caption = a->windowTitle(); });
  doc.OnKundenanalyse();
  EXPECT_EQ(caption, QStringLiteral("Kundenanalyse anzeigen ..."));
  EXPECT_TRUE(std::none_of(QApplication::topLevelWidgets().begin(),
                           QApplication::topLevelWidgets().end(),
                           [](QWidget* w) { return qobject_cast<D*>(w) != nullptr && w->isVisible(); }));
}

namespace {

class KundenAnalyseShots : public KundenAnalyseDialogTest {
 protected:
  void SetUp() override {}
};

// The first visible bar of the chart: row and sale.
CKundenAnalyseGeometry::SaleHit FirstVisibleBar(D* d) {
  const CKundenAnalyseGeometry& g = d->GetChart()->Geometry();
  const CKundenAnalyse& a = d->GetAnalyse();
  for (int r = g.VertPos; r < static_cast<int>(a.GetRows().size()); ++r) {
    const auto& sales = a.GetRows()[static_cast<std::size_t>(r)].Umsaetze;
    for (int j = 0; j < static_cast<int>(sales.size()); ++j) {
      const auto bar = g.BarRect(a, r, j, sales[static_cast<std::size_t>(j)]);
      if (g.IsBarShown(bar) && bar.Right - g.LabelWidth() > 20 && bar.Left < g.ClientWidth - 40) {
        return {r, j};
      }
    }
  }
  return {};
}

}  // namespace

// The window as shown once the scroll bars have followed the painting.
void Shot(D* d, const QString& file) {
  d->GetChart()->viewport()->repaint();
  QCoreApplication::processEvents();
  d->grab().save(file);
}

// Pictures of the window for looking at, made only when asked for:
// PELK_SHOT_DIR names the folder of the pictures, PELK_SHOT_DATA a folder of
// generated database files. The customer with the most sales is analysed.
TEST_F(KundenAnalyseShots, ScreenshotsWhenAskedFor) {
  const char* shots = std::getenv("PELK_SHOT_DIR");
  const char* data = std::getenv("PELK_SHOT_DATA");
  if (shots == nullptr || data == nullptr) GTEST_SKIP() << "PELK_SHOT_DIR or PELK_SHOT_DATA not set";
  const QString folder = QString::fromLocal8Bit(shots) + QStringLiteral("/");
  CPelkDoc& doc = Doc();
  for (const auto& file : std::filesystem::directory_iterator(data)) {
    std::filesystem::copy_file(file.path(), ProgramPath(file.path().filename().string()),
                               std::filesystem::copy_options::overwrite_existing);
  }
  doc.Databases.LoadDatabases();
  std::map<int, int> counts;
  for (int i = 0; i < doc.Databases.Umsaetze.GetCount(); ++i) {
    ++counts[doc.Databases.Umsaetze.At(i).GetKundenNr()];
  }
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  ASSERT_NE(most, counts.end());
  D dialog(doc, doc.Databases.Kunden.GetByNumber(most->first));
  RunWith(dialog, [&folder](D* d) {
    d->resize(1200, 640);
    Shot(d, folder + QStringLiteral("kundenanalyse.png"));
    // Back to the months of the latest purchases.
    CDatum latest;
    for (const CKundenAnalyseRow& row : d->GetAnalyse().GetRows()) {
      for (const CUmsatz& sale : row.Umsaetze) latest = LaterOf(latest, sale.GetKaufDatum());
    }
    d->GetChart()->Geometry().HorzPos =
        static_cast<int>(MonthsBetween(d->GetAnalyse().GetPeriod().From, latest)) - 6;
    Shot(d, folder + QStringLiteral("kundenanalyse-kaeufe.png"));
    const auto hit = FirstVisibleBar(d);
    ASSERT_GE(hit.Row, 0);
    const QPoint bar = BarCentre(d, hit.Row, hit.Sale);
    ClickMouse(Viewport(d), bar, Qt::LeftButton);
    Move(d, bar);
    ASSERT_NE(d->GetChart()->GetInfoPopup(), nullptr);
    d->GetChart()->GetInfoPopup()->ShowAt(bar);
    Shot(d, folder + QStringLiteral("kundenanalyse-verkauf.png"));
    Action(d, "pattern1Action")->trigger();
    const CKundenAnalyseGeometry& g = d->GetChart()->Geometry();
    const CAnalyseTagArray& tags = d->GetAnalyse().GetTags();
    int event = g.ViewStartDay(d->GetAnalyse());
    while (event < tags.GetSize() - 1 && (tags[event].Bits & 0x3C000) == 0) ++event;
    const QPoint eventDay(g.LabelWidth() + 3 * (event - g.ViewStartDay(d->GetAnalyse())) + 1,
                          4 * g.RowHeight + 5);
    Move(d, eventDay);
    ASSERT_NE(d->GetChart()->GetInfoPopup(), nullptr);
    d->GetChart()->GetInfoPopup()->ShowAt(eventDay);
    Shot(d, folder + QStringLiteral("kundenanalyse-termin-muster1.png"));
    for (QAction* menu : d->findChild<QMenuBar*>()->actions()) {
      menu->menu()->popup(d->mapToGlobal(QPoint(0, 0)));
      menu->menu()->grab().save(folder + QStringLiteral("kundenanalyse-menu-%1.png")
                                             .arg(menu->text().remove(QLatin1Char('&'))));
      menu->menu()->hide();
    }
    QMenu* view = d->findChild<QMenuBar*>()->actions().at(1)->menu();
    QMenu* patterns = view->actions().first()->menu();
    if (patterns != nullptr) {
      patterns->popup(d->mapToGlobal(QPoint(0, 0)));
      patterns->grab().save(folder + QStringLiteral("kundenanalyse-muster.png"));
      patterns->hide();
    }
  });
}
