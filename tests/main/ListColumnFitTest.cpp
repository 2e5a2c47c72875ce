// Every figure of every list can be read: each column of each list of every
// window shows its whole title and the widest value the program puts there
// (from the generated test data at scale L, seed 1, on 14.12.2026), in the
// installed font; a list shows all its columns unless its window already
// takes the screen's whole width, and the columns named below in any case;
// and every edit that holds a figure (a number, a date, a phone number)
// shows it whole.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "WindowTestBase.h"
#include "WindowWays.h"
#include "app/CPelkDoc.h"
#include "app/CPelkFrame.h"
#include "cards/CKundenImportDialog.h"
#include "cards/CProduktImportDialog.h"
#include "desktop/QtText.h"
#include "ui/AppointmentStatusImages.h"
#include "ui/CSortListCtrl.h"
#include "ui/ProgramColumnScale.h"
#include "ui/ScreenFit.h"

namespace {

// A column of a list of a window (its class), by the list's object name and
// the column's title, with the widest figure the program shows in it. Names,
// descriptions and remarks, which the user types, end in an ellipsis where
// they are longer; their columns check the title only.
struct ColumnCase {
  const char* window;
  const char* list;
  const char* title;  // UTF-8
  const char* value;  // UTF-8; null: only the title
  bool picture = false;  // the value follows an appointment status picture
};

const ColumnCase kColumns[] = {
      {"CAuswahlDialog", "c1308", "Best.Nr.", "102192"},
      {"CAuswahlDialog", "c1308", "Grp.Nr.", "136"},
      {"CAuswahlDialog", "c1308", "Knd.Nr.", "57750"},
      {"CAuswahlDialog", "c1308", "Artikelbezeichnung *", nullptr},
      {"CAuswahlDialog", "c1308", "Kundenstatus", nullptr},
      {"CAuswahlDialog", "c1308", "Produktgruppenbezeichnung *", nullptr},
      {"CAuswahlDialog", "c1308", "Vorname", nullptr},
      {"CAuswahlDialog", "c1308", "Inhalt", nullptr},
      {"CAuswahlDialog", "c1308", "Nachname *", nullptr},
      {"CAuswahlDialog", "c1308", "Produktgruppenstatus", nullptr},
      {"CAuswahlDialog", "c1308", "Produktstatus", nullptr},
      {"CAuswahlDialog", "c1308", "Artikelbezeichnung", nullptr},
      {"CAuswahlDialog", "c1308", "Geburtsname", nullptr},
      {"CAuswahlDialog", "c1308", "Kaufdatum", "14.12.2026"},
      {"CAuswahlDialog", "c1308", "Postleitz.", "60311"},
      {"CAuswahlDialog", "c1308", "Produktgruppenbez.", nullptr},
      {"CAuswahlDialog", "c1308", "Einh.", "1,00"},
      {"CAuswahlDialog", "c1308", "Wohnort", nullptr},
      {"CAuswahlDialog", "c1308", "Geb.Datum", "21.11.1945"},
      {"CAuswahlDialog", "c1308", "Ges.Betrag [€]", "125,70"},
      {"CBestellDialog", "c1174", "Best.Nr.", nullptr},
      {"CBestellDialog", "c1174", "Artikelbezeichnung *", nullptr},
      {"CBestellDialog", "c1174", "Inhalt", nullptr},
      {"CBestellDialog", "c1174", "Einh.", nullptr},
      {"CBestellDialog", "c1174", "VK [€]", nullptr},
      {"CBestellDialog", "c1174", "BV [€]", nullptr},
      {"CBestellDialog", "c1174", "Pkt.", nullptr},
      {"CBestellDialog", "c1174", "Betrag [€]", nullptr},
      {"CBestellDialog", "c1174", "Bemerkungen", nullptr},
      {"CBestellDialog", "c1301", "Best.Nr.", "100001"},
      {"CBestellDialog", "c1301", "Artikelbezeichnung *", nullptr},
      {"CBestellDialog", "c1301", "Inhalt", nullptr},
      {"CBestellDialog", "c1301", "Demow.", "0,00"},
      {"CBestellDialog", "c1301", "VK [€]", "82,90"},
      {"CBestellDialog", "c1301", "BV [€]", "66,32"},
      {"CBestellDialog", "c1301", "Pkt.", "33,10"},
      {"CDatenbankStatistikDialog", "c1300", "Kundenstatus", nullptr},
      {"CDatenbankStatistikDialog", "c1300", "Anzahl", "10000"},
      {"CDatenbankStatistikDialog", "c1300", "Damen", "2280"},
      {"CDatenbankStatistikDialog", "c1300", "Herren", "2216"},
      {"CDatenbankStatistikDialog", "c1300", "unbek.", "265"},
      {"CDatenbankStatistikDialog", "c1300", "Umsatz [€]", "12521847,26"},
      {"CDatenbankStatistikDialog", "c1300", "Termine", "12676"},
      {"CDatenbankStatistikDialog", "c1300", "Terminums. [€]", "10078958,65"},
      {"CDatenbankStatistikDialog", "c1301", "Produktstatus", nullptr},
      {"CDatenbankStatistikDialog", "c1301", "Anzahl", "2680"},
      {"CDatenbankStatistikDialog", "c1301", "Verm. Einh.", "232389,00"},
      {"CDatenbankStatistikDialog", "c1301", "Umsatz [€]", "11232644,14"},
      {"CDatenbankStatistikDialog", "c1302", "Datenalter", "Daten vor dem 01.01.2023"},
      {"CDatenbankStatistikDialog", "c1302", "Anzahl", "135198"},
      {"CDatenbankStatistikDialog", "c1302", "Verm. Einh.", "112794,00"},
      {"CDatenbankStatistikDialog", "c1302", "Umsatz [€]", "10421727,80"},
      {"CDatenbankStatistikDialog", "c1303", "Produktgruppenstatus", nullptr},
      {"CDatenbankStatistikDialog", "c1303", "Anzahl", "191"},
      {"CDatenbankStatistikDialog", "c1303", "Verm. Einh.", "247868,00"},
      {"CDatenbankStatistikDialog", "c1303", "Umsatz [€]", "11912192,53"},
      {"CDatenbankStatistikDialog", "c1304", "Kindermodus", nullptr},
      {"CDatenbankStatistikDialog", "c1304", "Anzahl", "3199"},
      {"CDatenbankStatistikDialog", "c1304", "Alter unbek.", "646"},
      {"CDatenbankStatistikDialog", "c1304", "Kleinkinder", "857"},
      {"CDatenbankStatistikDialog", "c1304", "Teenager", "652"},
      {"CDatenbankStatistikDialog", "c1304", "Erwachsene", "1044"},
      {"CDatenbankStatistikDialog", "c1305", "Terminstatus", nullptr},
      {"CDatenbankStatistikDialog", "c1305", "Anzahl", "12676"},
      {"CDatenbankStatistikDialog", "c1305", "Umsatz [€]", "10078958,65"},
      {"CDatenbankStatistikDialog", "c1305", "Vorgest. Produktgruppen", "19185"},
      {"CDatenbankStatistikDialog", "c1305", "Vermittelte Produkte", "160979"},
      {"CDatenbankStatistikDialog", "c1306", "Zielplanstatus", nullptr},
      {"CDatenbankStatistikDialog", "c1306", "Zielplanungen", "10"},
      {"CDatenbankStatistikDialog", "c1306", "Planungsmonate", "120"},
      {"CDatenbankStatistikDialog", "c1307", "Kundenurlaube", nullptr},
      {"CDatenbankStatistikDialog", "c1307", "Anzahl", "2000"},
      {"CDatenbankStatistikDialog", "c1307", "Frühling", "535"},
      {"CDatenbankStatistikDialog", "c1307", "Sommer", "391"},
      {"CDatenbankStatistikDialog", "c1307", "Herbst", "453"},
      {"CDatenbankStatistikDialog", "c1307", "Winter", "621"},
      {"CDemowarenDialog", "c1301", "Best.Nr.", "100001"},
      {"CDemowarenDialog", "c1301", "Einh.", "0,00"},
      {"CDemowarenDialog", "c1301", "Wert [€]", "251,70"},
      {"CDemowarenDialog", "c1301", "Artikelbezeichnung *", nullptr},
      {"CDemowarenDialog", "c1301", "Inhalt", nullptr},
      {"CDemowarenDialog", "c1301", "Produktstatus", nullptr},
      {"CDemowarenDialog", "c1301", "Grp.Nr.", "100"},
      {"CDemowarenDialog", "c1301", "Produktgruppenbez.", nullptr},
      {"CGruppenKarteDialog", "indicatorsList", "Parameter", "BRZ1: 15.12.25 bis 14.12.26"},
      {"CGruppenKarteDialog", "indicatorsList", "Verm. Einh.", "+267,00 [1]"},
      {"CGruppenKarteDialog", "indicatorsList", "Umsatz", "+14528,47 [€]"},
      {"CGruppenKarteDialog", "indicatorsList", "Terminanz.", "+110,0 [%]"},
      {"CGruppenKarteDialog", "indicatorsList", "Terminums.", "+11472,30 [€]"},
      {"CGruppenKarteDialog", "indicatorsList", "Nachbestellant.", "+117,0 [%]"},
      {"CGruppenKarteDialog", "indicatorsList", "Kundenanz.", "+105,1 [%]"},
      {"CKundenKarteDialog", "childrenList", "Vorname *", nullptr},
      {"CKundenKarteDialog", "childrenList", "Nachname", nullptr},
      {"CKundenKarteDialog", "childrenList", "Geburtsdatum", "03. Sep. 2012"},
      {"CKundenKarteDialog", "childrenList", "Knd.Nr.", "34351"},
      {"CKundenKarteDialog", "childrenList", "Bemerkungen", nullptr},
      {"CKundenKarteDialog", "indicatorsList", "Parameter", "BRZ1: 15.12.25 bis 14.12.26"},
      {"CKundenKarteDialog", "indicatorsList", "Umsatz", "+12462,8 [%]"},
      {"CKundenKarteDialog", "indicatorsList", "Mittl. Monatsums.", "+12422,8 [%]"},
      {"CKundenKarteDialog", "indicatorsList", "Terminanz.", "+200,0 [%]"},
      {"CKundenKarteDialog", "indicatorsList", "Terminums.", "+1406,71 [€]"},
      {"CKundenKarteDialog", "indicatorsList", "Mittl. Terminums.", "+1077,13 [€]"},
      {"CKundenKarteDialog", "indicatorsList", "Nachbestellant.", "+16566,7 [%]"},
      {"CKundenKarteDialog", "purchasesList", "Best.Nr.", "145605"},
      {"CKundenKarteDialog", "purchasesList", "Artikelbezeichnung *", nullptr},
      {"CKundenKarteDialog", "purchasesList", "Einh.", "15,00"},
      {"CKundenKarteDialog", "purchasesList", "Letzter Kauf", "18.02.2026"},
      {"CKundenKarteDialog", "purchasesList", "Aufbrauchdat.", "»29.07.2026«"},
      {"CKundenKarteDialog", "purchasesList", "Bemerkungen", nullptr},
      {"CKundenImportDialog", "c1500", "Vorname", nullptr},
      {"CKundenImportDialog", "c1500", "Nachname *", nullptr},
      {"CKundenImportDialog", "c1500", "Adresse", nullptr},
      {"CKundenImportDialog", "c1500", "Postleitz.", "70173"},
      {"CKundenImportDialog", "c1500", "Wohnort", nullptr},
      {"CKundenImportDialog", "c1500", "Kundenstatus", nullptr},
      {"CMeldDialog", "c1252", "Knd.Nr.", "78689"},
      {"CMeldDialog", "c1252", "Knd.Nr.Kunde", "41076"},
      {"CMeldDialog", "c1252", "Knd.Nr.Kind", "10611"},
      {"CMeldDialog", "c1252", "Vorname", nullptr},
      {"CMeldDialog", "c1252", "Nachname *", nullptr},
      {"CMeldDialog", "c1252", "Abreisedatum", "23.11.2026"},
      {"CMeldDialog", "c1252", "Aufbr.Datum", "»07.12.2026«"},
      {"CMeldDialog", "c1252", "Geburtsdatum", "14. Dez. 1943"},
      {"CMeldDialog", "c1252", "Geplantes Termindatum", "14.12.2026"},
      {"CMeldDialog", "c1252", "Hochzeitdatum", "22.12.1982"},
      {"CMeldDialog", "c1252", "Kunde seit", "14.12.2020"},
      {"CMeldDialog", "c1252", "Letztes Termindatum", "24.12.2020 16:30"},
      {"CMeldDialog", "c1252", "Nächster Kontakttermin", "15.12.2026"},
      {"CMeldDialog", "c1252", "Alter", "83"},
      {"CMeldDialog", "c1252", "Kundenstatus", nullptr},
      {"CMeldDialog", "c1252", "Rückkunftdatum", "26.11.2026"},
      {"CMeldDialog", "c1252", "Best.Nr.", "116863"},
      {"CMeldDialog", "c1252", "Reiseziel", nullptr},
      {"CMeldDialog", "c1252", "Artikelbezeichnung", nullptr},
      {"CMeldDialog", "c1252", "Bemerkungen", nullptr},
      {"CPerformanceDialog", "c1470", "Von", "01.01.26"},
      {"CPerformanceDialog", "c1470", "Bis", "14.12.26"},
      {"CPerformanceDialog", "c1470", "Monate", "11,45"},
      {"CPerformanceDialog", "c1470", "Pos.", "86539"},
      {"CPerformanceDialog", "c1470", "Kunden", "6893"},
      {"CPerformanceDialog", "c1470", "Umsatz", "5431771,36"},
      {"CPerformanceDialog", "c1470", "Ums./Mon.", "474323,70"},
      {"CPerformanceDialog", "c1470", "Ums./Kun.", "788,01"},
      {"CPerformanceDialog", "c1470", "Mittl. Monatsums.", "964,68"},
      {"CPerformanceDialog", "c1470", "Termine", "5266"},
      {"CPerformanceDialog", "c1470", "Term./Mon.", "459,9"},
      {"CPerformanceDialog", "c1470", "Terminums.", "4209410,75"},
      {"CPerformanceDialog", "c1470", "Mittl.Terminums.", "799,36"},
      {"CPerformanceDialog", "c1470", "Nachbestellant. [%]", "22,5"},
      {"CPerformanceDialog", "c1471", "Von", "01.12.26"},
      {"CPerformanceDialog", "c1471", "Bis", "14.12.26"},
      {"CPerformanceDialog", "c1471", "Monate", "0,45"},
      {"CPerformanceDialog", "c1471", "Pos.", "12504"},
      {"CPerformanceDialog", "c1471", "Kunden", "1522"},
      {"CPerformanceDialog", "c1471", "Umsatz", "375427,75"},
      {"CPerformanceDialog", "c1471", "Ums./Mon.", "831304,30"},
      {"CPerformanceDialog", "c1471", "Ums./Kun.", "246,67"},
      {"CPerformanceDialog", "c1471", "Mittl. Monatsums.", "546,20"},
      {"CPerformanceDialog", "c1471", "Termine", "315"},
      {"CPerformanceDialog", "c1471", "Term./Mon.", "697,5"},
      {"CPerformanceDialog", "c1471", "Terminums.", "248361,95"},
      {"CPerformanceDialog", "c1471", "Mittl.Terminums.", "788,45"},
      {"CPerformanceDialog", "c1471", "Nachbestellant. [%]", "33,8"},
      {"CProGrpAnalyseDialog", "c1531", "Grp.Nr.", "199"},
      {"CProGrpAnalyseDialog", "c1531", "Produktguppenbezeichnung", nullptr},
      {"CProGrpAnalyseDialog", "c1531", "Wert BZR1", "60689,66"},
      {"CProGrpAnalyseDialog", "c1531", "Wert BZR2", "31033,04"},
      {"CProGrpAnalyseDialog", "c1531", "Anteil BZR1 [%]", "0,95"},
      {"CProGrpAnalyseDialog", "c1531", "Anteil BZR2 [%]", "0,94"},
      {"CProGrpAnalyseDialog", "c1531", "Differenz [%]", "+0,01"},
      {"CProGrpAnalyseDialog", "c1531", "Steigerung [%]", "+137,0"},
      {"CProduktImportDialog", "c1500", "Best.Nr.", "115253#"},
      {"CProduktImportDialog", "c1500", "Geändert", nullptr},
      {"CProduktImportDialog", "c1500", "Artikelbezeichnung *", nullptr},
      {"CProduktImportDialog", "c1500", "Inhalt", nullptr},
      {"CProduktImportDialog", "c1500", "Grp.Nr.", "100"},
      {"CProduktImportDialog", "c1500", "Anlegen", nullptr},
      {"CProduktImportDialog", "c1500", "Produktgruppenbezeichnung", nullptr},
      {"CProduktKarteDialog", "indicatorsList", "Parameter", "BRZ1: 15.12.25 bis 14.12.26"},
      {"CProduktKarteDialog", "indicatorsList", "Verm. Einh.", "+150,0 [%]"},
      {"CProduktKarteDialog", "indicatorsList", "Umsatz", "+2106,30 [€]"},
      {"CProduktKarteDialog", "indicatorsList", "Terminums.", "+1486,80 [€]"},
      {"CProduktKarteDialog", "indicatorsList", "Nachbestellant.", "+176,9 [%]"},
      {"CProduktKarteDialog", "indicatorsList", "Kundenanz.", "+128,6 [%]"},
      {"CTerminServiceDialog", "c1301", "Best.Nr.", nullptr},
      {"CTerminServiceDialog", "c1301", "Artikelbezeichnung *", nullptr},
      {"CTerminServiceDialog", "c1301", "Inhalt", nullptr},
      {"CTerminServiceDialog", "c1303", "Grp.Nr.", "48"},
      {"CTerminServiceDialog", "c1303", "Produktgruppenbezeichnung *", nullptr},
      {"CTerminServiceDialog", "c1307", "Von", "03.04.2024"},
      {"CTerminServiceDialog", "c1307", "Bis", "11.04.2024"},
      {"CTerminServiceDialog", "c1307", "Reiseziel *", nullptr},
      {"CTerminServiceDialog", "c1307", "Bemerkungen", nullptr},
      {"CTerminServiceDialog", "c1397", "Termindatum", "16.02.2025", true},
      {"CTerminServiceDialog", "c1397", "Anz.", "0"},
      {"CTerminServiceDialog", "c1397", "Grp.Nr.", "100"},
      {"CTerminServiceDialog", "c1397", "Produktgruppenbez. *", nullptr},
      {"CTopKundenDialog", "c1300", "Knd.Nr.", "39267"},
      {"CTopKundenDialog", "c1300", "Kundenstatus", nullptr},
      {"CTopKundenDialog", "c1300", "Vorname", nullptr},
      {"CTopKundenDialog", "c1300", "Nachname", nullptr},
      {"CTopKundenDialog", "c1300", "Verm. Einh.", "10,00"},
      {"CTopKundenDialog", "c1300", "Umsatz [€]", "1078,91"},
      {"CZielPlanDialog", "c1303", "Grp.Nr.", "102"},
      {"CZielPlanDialog", "c1303", "Produktgruppenbezeichnung *", nullptr},
      {"CZielPlanDialog", "c1558", "Monat", "11/2026"},
      {"CZielPlanDialog", "c1558", "Abgel. [%]", "100,0"},
      {"CZielPlanDialog", "c1558", "Planwert", "11275,00"},
      {"CZielPlanDialog", "c1558", "Istwert", "646926,59"},
      {"CZielPlanDialog", "c1558", "Differenz", "+644451,59"},
      {"CZielPlanDialog", "c1558", "Erreicht [%]", "26138,5"},
      {"CZielPlanDialog", "c1558", "Plansumme", "101475,00"},
      {"CZielPlanDialog", "c1558", "Istsumme", "1433704,73"},
      {"CZielPlanDialog", "c1558", "Diff. Sum.", "+1428754,73"},
      {"CZielPlanDialog", "c1558", "Err. Sum. [%]", "26138,5"},
      {"CZielPlanDialog", "c1558", "Geplante Events", nullptr},
      {"CZielPlanDialog", "c1558", "Bemerkungen", nullptr},
};

// The columns a list shows whole, up to this one, however little room its
// window has.
struct ShownColumn {
  const char* window;
  const char* list;
  const char* title;  // UTF-8
};

const ShownColumn kAlwaysShown[] = {
    {"CKundenKarteDialog", "childrenList", "Geburtsdatum"},
};

const ColumnCase* FindCase(const std::string& window, const QString& list, const QString& title) {
  for (const ColumnCase& c : kColumns) {
    if (window == c.window && list == QLatin1String(c.list) && title == QString::fromUtf8(c.title)) {
      return &c;
    }
  }
  return nullptr;
}

// The width the header leaves for a column's title, beside its sort arrow
// where it shows one.
int TitleRoom(const CSortListCtrl& list, int column) {
  const QHeaderView* header = list.horizontalHeader();
  QStyleOptionHeader option;
  option.initFrom(header);
  option.state |= QStyle::State_Horizontal;
  option.rect = QRect(0, 0, header->sectionSize(column), header->height());
  option.section = column;
  switch (list.GetSortArrow(column)) {
    case CSortListHeader::kArrowDown:
      option.sortIndicator = QStyleOptionHeader::SortDown;
      break;
    case CSortListHeader::kArrowUp:
      option.sortIndicator = QStyleOptionHeader::SortUp;
      break;
    case CSortListHeader::kNoArrow:
      break;
  }
  return header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
}

// The width a text takes when painted in the font, to the whole pixel above:
// a text that lacks a fraction of a pixel is painted with an ellipsis.
int PaintedWidth(const QFont& font, const QString& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The width a value takes in a cell: the text margin on both sides, the grid
// line, and a picture with its margins before it.
int CellWidth(const CSortListCtrl& list, const ColumnCase& c) {
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const int picture = c.picture ? kAppointmentStatusImageSize + 2 * margin : 0;
  return picture + PaintedWidth(list.font(), QString::fromUtf8(c.value)) + 2 * margin + 1;
}

// A figure: digits with the signs, separators and units of numbers, dates,
// amounts, phone numbers and postcodes.
bool IsFigure(const QString& text) {
  static const QRegularExpression figure(
      QStringLiteral("^[-+ .,:/()%\\[\\]\u20ac]*([0-9][-+ .,:/()%\\[\\]\u20ac]*)+$"));
  return figure.match(text).hasMatch();
}

// The width an edit leaves its text: inside its frame and text margins, less
// the margin of two pixels it keeps on each side.
int TextRoom(const QLineEdit& edit) {
  constexpr int kSideMargin = 2;
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  return contents.marginsRemoved(edit.textMargins()).width() - 2 * kSideMargin;
}

class ListColumnFit : public WindowTestBase {
 protected:
  // Checks each list of the window as it opens, then in each tab it has.
  void Look(QWidget* window) {
    CheckLists(window);
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
      for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        CheckLists(window);
      }
    }
  }

  void CheckLists(QWidget* window) {
    const std::string name = window->metaObject()->className();
    for (const CSortListCtrl* list : window->findChildren<CSortListCtrl*>()) {
      for (int column = 0; column < list->GetColumnCount(); ++column) CheckColumn(name, *list, column);
      CheckShowsColumns(window, *list);
      CheckAlwaysShown(name, *list);
    }
    CheckFigureEdits(name, window);
  }

  // The named column of a list on screen lies inside its viewport.
  void CheckAlwaysShown(const std::string& window, const CSortListCtrl& list) {
    if (!list.isVisible()) return;
    for (const ShownColumn& c : kAlwaysShown) {
      if (window != c.window || list.objectName() != QLatin1String(c.list)) continue;
      const QHeaderView* header = list.horizontalHeader();
      int column = 0;
      while (column < list.GetColumnCount() &&
             list.model()->headerData(column, Qt::Horizontal).toString() != QString::fromUtf8(c.title)) {
        ++column;
      }
      ASSERT_LT(column, list.GetColumnCount()) << window << " " << c.list << " has no " << c.title;
      shown_.insert(&c);
      EXPECT_LE(header->sectionPosition(column) + header->sectionSize(column), list.viewport()->width())
          << window << " " << c.list << " shows \"" << c.title << "\" only when scrolled sideways";
    }
  }

  // Every edit on screen that holds a figure shows it whole (the date edits
  // size themselves to their dates).
  static void CheckFigureEdits(const std::string& window, const QWidget* parent) {
    for (const QLineEdit* edit : parent->findChildren<QLineEdit*>()) {
      if (!edit->isVisible() || !IsFigure(edit->text())) continue;
      if (qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) != nullptr) continue;
      EXPECT_LE(PaintedWidth(edit->font(), edit->text()), TextRoom(*edit))
          << window << " " << edit->objectName().toStdString() << " (in "
          << edit->parentWidget()->objectName().toStdString() << ") cuts "
          << edit->text().toStdString();
    }
  }

  void CheckColumn(const std::string& window, const CSortListCtrl& list, int column) {
    const QString title = list.model()->headerData(column, Qt::Horizontal).toString();
    const std::string where = window + " " + list.objectName().toStdString() + " \"" +
                              title.toStdString() + "\"";
    if (!checked_.insert(where).second) return;
    const ColumnCase* c = FindCase(window, list.objectName(), title);
    if (c == nullptr) {
      ADD_FAILURE() << "no case for the column " << where;
      return;
    }
    met_.insert(c);
    const int shown = list.columnWidth(column);
    EXPECT_LE(PaintedWidth(list.horizontalHeader()->font(), title), TitleRoom(list, column))
        << where << " cuts its title";
    if (c->value != nullptr) {
      EXPECT_LE(CellWidth(list, *c), shown) << where << " cuts " << c->value;
    }
  }

  // A list on screen shows all its columns, unless its window is as wide as
  // the screen lets it be.
  static void CheckShowsColumns(const QWidget* window, const CSortListCtrl& list) {
    if (!list.isVisible()) return;
    const int room = screen_fit::ClientRoom(screen_fit::AvailableArea(window)).width();
    if (window->width() >= room) return;
    EXPECT_LE(screen_fit::WidthForColumns(&list), list.width())
        << window->metaObject()->className() << " " << list.objectName().toStdString()
        << " scrolls sideways in a window " << window->width() << " wide of " << room;
  }

  // The import dialog D over a database file of the program's own.
  template <typename D>
  void OpenImport(FullApp& app, const char* file) {
    SCOPED_TRACE(file);
    CPelkFrame* frame = app.GetMainWindow();
    WindowWatch watch(frame, {}, 0, [this](QWidget* window) { Look(window); });
    D dialog(app.GetDocument()->Databases, ProgramPath(file).string(), frame);
    dialog.DoModal();
  }

  std::set<std::string> checked_;
  std::set<const ColumnCase*> met_;
  std::set<const ShownColumn*> shown_;
};

TEST_F(ListColumnFit, EveryColumnOfEveryListShowsItsTitleAndWidestFigure) {
  FullApp app;
  ASSERT_NO_FATAL_FAILURE(StartWithRecords(app));
  // Wider than the reference font (8 points) in both fonts the tests use.
  EXPECT_GT(ProgramColumnScale().GetFactor(), 1.0);
  for (const Way& way : WindowWays()) {
    SCOPED_TRACE(way.window);
    OpenWindow(app, way, [this](QWidget* window) { Look(window); });
  }
  OpenImport<CKundenImportDialog>(app, "pelkkun.dat");
  OpenImport<CProduktImportDialog>(app, "pelkpro.dat");
  for (const ColumnCase& c : kColumns) {
    EXPECT_TRUE(met_.count(&c)) << "no window shows the column " << c.window << " " << c.list
                                << " \"" << c.title << "\"";
  }
  for (const ShownColumn& c : kAlwaysShown) {
    EXPECT_TRUE(shown_.count(&c)) << "no window shows the list " << c.window << " " << c.list;
  }
  app.ExitInstance();
}

}  // namespace
