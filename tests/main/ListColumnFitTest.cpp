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
      {"CAuswahlDialog", "recordList", "Best.Nr.", "102192"},
      {"CAuswahlDialog", "recordList", "Grp.Nr.", "136"},
      {"CAuswahlDialog", "recordList", "Knd.Nr.", "57750"},
      {"CAuswahlDialog", "recordList", "Artikelbezeichnung *", nullptr},
      {"CAuswahlDialog", "recordList", "Kundenstatus", nullptr},
      {"CAuswahlDialog", "recordList", "Produktgruppenbezeichnung *", nullptr},
      {"CAuswahlDialog", "recordList", "Vorname", nullptr},
      {"CAuswahlDialog", "recordList", "Inhalt", nullptr},
      {"CAuswahlDialog", "recordList", "Nachname *", nullptr},
      {"CAuswahlDialog", "recordList", "Produktgruppenstatus", nullptr},
      {"CAuswahlDialog", "recordList", "Produktstatus", nullptr},
      {"CAuswahlDialog", "recordList", "Artikelbezeichnung", nullptr},
      {"CAuswahlDialog", "recordList", "Geburtsname", nullptr},
      {"CAuswahlDialog", "recordList", "Kaufdatum", "14.12.2026"},
      {"CAuswahlDialog", "recordList", "Postleitz.", "60311"},
      {"CAuswahlDialog", "recordList", "Produktgruppenbez.", nullptr},
      {"CAuswahlDialog", "recordList", "Einh.", "1,00"},
      {"CAuswahlDialog", "recordList", "Wohnort", nullptr},
      {"CAuswahlDialog", "recordList", "Geb.Datum", "21.11.1945"},
      {"CAuswahlDialog", "recordList", "Ges.Betrag [€]", "125,70"},
      {"CBestellDialog", "positionList", "Best.Nr.", nullptr},
      {"CBestellDialog", "positionList", "Artikelbezeichnung *", nullptr},
      {"CBestellDialog", "positionList", "Inhalt", nullptr},
      {"CBestellDialog", "positionList", "Einh.", nullptr},
      {"CBestellDialog", "positionList", "VK [€]", nullptr},
      {"CBestellDialog", "positionList", "BV [€]", nullptr},
      {"CBestellDialog", "positionList", "Pkt.", nullptr},
      {"CBestellDialog", "positionList", "Betrag [€]", nullptr},
      {"CBestellDialog", "positionList", "Bemerkungen", nullptr},
      {"CBestellDialog", "productList", "Best.Nr.", "100001"},
      {"CBestellDialog", "productList", "Artikelbezeichnung *", nullptr},
      {"CBestellDialog", "productList", "Inhalt", nullptr},
      {"CBestellDialog", "productList", "Demow.", "0,00"},
      {"CBestellDialog", "productList", "VK [€]", "82,90"},
      {"CBestellDialog", "productList", "BV [€]", "66,32"},
      {"CBestellDialog", "productList", "Pkt.", "33,10"},
      {"CDatenbankStatistikDialog", "customerList", "Kundenstatus", nullptr},
      {"CDatenbankStatistikDialog", "customerList", "Anzahl", "10000"},
      {"CDatenbankStatistikDialog", "customerList", "Damen", "2280"},
      {"CDatenbankStatistikDialog", "customerList", "Herren", "2216"},
      {"CDatenbankStatistikDialog", "customerList", "unbek.", "265"},
      {"CDatenbankStatistikDialog", "customerList", "Umsatz [€]", "12521847,26"},
      {"CDatenbankStatistikDialog", "customerList", "Termine", "12676"},
      {"CDatenbankStatistikDialog", "customerList", "Terminums. [€]", "10078958,65"},
      {"CDatenbankStatistikDialog", "productList", "Produktstatus", nullptr},
      {"CDatenbankStatistikDialog", "productList", "Anzahl", "2680"},
      {"CDatenbankStatistikDialog", "productList", "Verm. Einh.", "232389,00"},
      {"CDatenbankStatistikDialog", "productList", "Umsatz [€]", "11232644,14"},
      {"CDatenbankStatistikDialog", "salesList", "Datenalter", "Daten vor dem 01.01.2023"},
      {"CDatenbankStatistikDialog", "salesList", "Anzahl", "135198"},
      {"CDatenbankStatistikDialog", "salesList", "Verm. Einh.", "112794,00"},
      {"CDatenbankStatistikDialog", "salesList", "Umsatz [€]", "10421727,80"},
      {"CDatenbankStatistikDialog", "productGroupList", "Produktgruppenstatus", nullptr},
      {"CDatenbankStatistikDialog", "productGroupList", "Anzahl", "191"},
      {"CDatenbankStatistikDialog", "productGroupList", "Verm. Einh.", "247868,00"},
      {"CDatenbankStatistikDialog", "productGroupList", "Umsatz [€]", "11912192,53"},
      {"CDatenbankStatistikDialog", "childrenList", "Kindermodus", nullptr},
      {"CDatenbankStatistikDialog", "childrenList", "Anzahl", "3199"},
      {"CDatenbankStatistikDialog", "childrenList", "Alter unbek.", "646"},
      {"CDatenbankStatistikDialog", "childrenList", "Kleinkinder", "857"},
      {"CDatenbankStatistikDialog", "childrenList", "Teenager", "652"},
      {"CDatenbankStatistikDialog", "childrenList", "Erwachsene", "1044"},
      {"CDatenbankStatistikDialog", "appointmentList", "Terminstatus", nullptr},
      {"CDatenbankStatistikDialog", "appointmentList", "Anzahl", "12676"},
      {"CDatenbankStatistikDialog", "appointmentList", "Umsatz [€]", "10078958,65"},
      {"CDatenbankStatistikDialog", "appointmentList", "Vorgest. Produktgruppen", "19185"},
      {"CDatenbankStatistikDialog", "appointmentList", "Vermittelte Produkte", "160979"},
      {"CDatenbankStatistikDialog", "targetPlanList", "Zielplanstatus", nullptr},
      {"CDatenbankStatistikDialog", "targetPlanList", "Zielplanungen", "10"},
      {"CDatenbankStatistikDialog", "targetPlanList", "Planungsmonate", "120"},
      {"CDatenbankStatistikDialog", "holidayList", "Kundenurlaube", nullptr},
      {"CDatenbankStatistikDialog", "holidayList", "Anzahl", "2000"},
      {"CDatenbankStatistikDialog", "holidayList", "Frühling", "535"},
      {"CDatenbankStatistikDialog", "holidayList", "Sommer", "391"},
      {"CDatenbankStatistikDialog", "holidayList", "Herbst", "453"},
      {"CDatenbankStatistikDialog", "holidayList", "Winter", "621"},
      {"CDemowarenDialog", "productList", "Best.Nr.", "100001"},
      {"CDemowarenDialog", "productList", "Einh.", "0,00"},
      {"CDemowarenDialog", "productList", "Wert [€]", "251,70"},
      {"CDemowarenDialog", "productList", "Artikelbezeichnung *", nullptr},
      {"CDemowarenDialog", "productList", "Inhalt", nullptr},
      {"CDemowarenDialog", "productList", "Produktstatus", nullptr},
      {"CDemowarenDialog", "productList", "Grp.Nr.", "100"},
      {"CDemowarenDialog", "productList", "Produktgruppenbez.", nullptr},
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
      {"CKundenImportDialog", "customersList", "Vorname", nullptr},
      {"CKundenImportDialog", "customersList", "Nachname *", nullptr},
      {"CKundenImportDialog", "customersList", "Adresse", nullptr},
      {"CKundenImportDialog", "customersList", "Postleitz.", "70173"},
      {"CKundenImportDialog", "customersList", "Wohnort", nullptr},
      {"CKundenImportDialog", "customersList", "Kundenstatus", nullptr},
      {"CMeldDialog", "reminderList", "Knd.Nr.", "78689"},
      {"CMeldDialog", "reminderList", "Knd.Nr.Kunde", "41076"},
      {"CMeldDialog", "reminderList", "Knd.Nr.Kind", "10611"},
      {"CMeldDialog", "reminderList", "Vorname", nullptr},
      {"CMeldDialog", "reminderList", "Nachname *", nullptr},
      {"CMeldDialog", "reminderList", "Abreisedatum", "23.11.2026"},
      {"CMeldDialog", "reminderList", "Aufbr.Datum", "»07.12.2026«"},
      {"CMeldDialog", "reminderList", "Geburtsdatum", "14. Dez. 1943"},
      {"CMeldDialog", "reminderList", "Geplantes Termindatum", "14.12.2026"},
      {"CMeldDialog", "reminderList", "Hochzeitdatum", "22.12.1982"},
      {"CMeldDialog", "reminderList", "Kunde seit", "14.12.2020"},
      {"CMeldDialog", "reminderList", "Letztes Termindatum", "24.12.2020 16:30"},
      {"CMeldDialog", "reminderList", "Nächster Kontakttermin", "15.12.2026"},
      {"CMeldDialog", "reminderList", "Alter", "83"},
      {"CMeldDialog", "reminderList", "Kundenstatus", nullptr},
      {"CMeldDialog", "reminderList", "Rückkunftdatum", "26.11.2026"},
      {"CMeldDialog", "reminderList", "Best.Nr.", "116863"},
      {"CMeldDialog", "reminderList", "Reiseziel", nullptr},
      {"CMeldDialog", "reminderList", "Artikelbezeichnung", nullptr},
      {"CMeldDialog", "reminderList", "Bemerkungen", nullptr},
      {"CPerformanceDialog", "yearList", "Von", "01.01.26"},
      {"CPerformanceDialog", "yearList", "Bis", "14.12.26"},
      {"CPerformanceDialog", "yearList", "Monate", "11,45"},
      {"CPerformanceDialog", "yearList", "Pos.", "86539"},
      {"CPerformanceDialog", "yearList", "Kunden", "6893"},
      {"CPerformanceDialog", "yearList", "Umsatz", "5431771,36"},
      {"CPerformanceDialog", "yearList", "Ums./Mon.", "474323,70"},
      {"CPerformanceDialog", "yearList", "Ums./Kun.", "788,01"},
      {"CPerformanceDialog", "yearList", "Mittl. Monatsums.", "964,68"},
      {"CPerformanceDialog", "yearList", "Termine", "5266"},
      {"CPerformanceDialog", "yearList", "Term./Mon.", "459,9"},
      {"CPerformanceDialog", "yearList", "Terminums.", "4209410,75"},
      {"CPerformanceDialog", "yearList", "Mittl.Terminums.", "799,36"},
      {"CPerformanceDialog", "yearList", "Nachbestellant. [%]", "22,5"},
      {"CPerformanceDialog", "monthList", "Von", "01.12.26"},
      {"CPerformanceDialog", "monthList", "Bis", "14.12.26"},
      {"CPerformanceDialog", "monthList", "Monate", "0,45"},
      {"CPerformanceDialog", "monthList", "Pos.", "12504"},
      {"CPerformanceDialog", "monthList", "Kunden", "1522"},
      {"CPerformanceDialog", "monthList", "Umsatz", "375427,75"},
      {"CPerformanceDialog", "monthList", "Ums./Mon.", "831304,30"},
      {"CPerformanceDialog", "monthList", "Ums./Kun.", "246,67"},
      {"CPerformanceDialog", "monthList", "Mittl. Monatsums.", "546,20"},
      {"CPerformanceDialog", "monthList", "Termine", "315"},
      {"CPerformanceDialog", "monthList", "Term./Mon.", "697,5"},
      {"CPerformanceDialog", "monthList", "Terminums.", "248361,95"},
      {"CPerformanceDialog", "monthList", "Mittl.Terminums.", "788,45"},
      {"CPerformanceDialog", "monthList", "Nachbestellant. [%]", "33,8"},
      {"CProGrpAnalyseDialog", "groupList", "Grp.Nr.", "199"},
      {"CProGrpAnalyseDialog", "groupList", "Produktguppenbezeichnung", nullptr},
      {"CProGrpAnalyseDialog", "groupList", "Wert BZR1", "60689,66"},
      {"CProGrpAnalyseDialog", "groupList", "Wert BZR2", "31033,04"},
      {"CProGrpAnalyseDialog", "groupList", "Anteil BZR1 [%]", "0,95"},
      {"CProGrpAnalyseDialog", "groupList", "Anteil BZR2 [%]", "0,94"},
      {"CProGrpAnalyseDialog", "groupList", "Differenz [%]", "+0,01"},
      {"CProGrpAnalyseDialog", "groupList", "Steigerung [%]", "+137,0"},
      {"CProduktImportDialog", "productsList", "Best.Nr.", "115253#"},
      {"CProduktImportDialog", "productsList", "Geändert", nullptr},
      {"CProduktImportDialog", "productsList", "Artikelbezeichnung *", nullptr},
      {"CProduktImportDialog", "productsList", "Inhalt", nullptr},
      {"CProduktImportDialog", "productsList", "Grp.Nr.", "100"},
      {"CProduktImportDialog", "productsList", "Anlegen", nullptr},
      {"CProduktImportDialog", "productsList", "Produktgruppenbezeichnung", nullptr},
      {"CProduktKarteDialog", "indicatorsList", "Parameter", "BRZ1: 15.12.25 bis 14.12.26"},
      {"CProduktKarteDialog", "indicatorsList", "Verm. Einh.", "+150,0 [%]"},
      {"CProduktKarteDialog", "indicatorsList", "Umsatz", "+2106,30 [€]"},
      {"CProduktKarteDialog", "indicatorsList", "Terminums.", "+1486,80 [€]"},
      {"CProduktKarteDialog", "indicatorsList", "Nachbestellant.", "+176,9 [%]"},
      {"CProduktKarteDialog", "indicatorsList", "Kundenanz.", "+128,6 [%]"},
      {"CTerminServiceDialog", "productsList", "Best.Nr.", nullptr},
      {"CTerminServiceDialog", "productsList", "Artikelbezeichnung *", nullptr},
      {"CTerminServiceDialog", "productsList", "Inhalt", nullptr},
      {"CTerminServiceDialog", "groupsList", "Grp.Nr.", "48"},
      {"CTerminServiceDialog", "groupsList", "Produktgruppenbezeichnung *", nullptr},
      {"CTerminServiceDialog", "vacationsList", "Von", "03.04.2024"},
      {"CTerminServiceDialog", "vacationsList", "Bis", "11.04.2024"},
      {"CTerminServiceDialog", "vacationsList", "Reiseziel *", nullptr},
      {"CTerminServiceDialog", "vacationsList", "Bemerkungen", nullptr},
      {"CTerminServiceDialog", "presentedList", "Termindatum", "16.02.2025", true},
      {"CTerminServiceDialog", "presentedList", "Anz.", "0"},
      {"CTerminServiceDialog", "presentedList", "Grp.Nr.", "100"},
      {"CTerminServiceDialog", "presentedList", "Produktgruppenbez. *", nullptr},
      {"CTopKundenDialog", "buyerList", "Knd.Nr.", "39267"},
      {"CTopKundenDialog", "buyerList", "Kundenstatus", nullptr},
      {"CTopKundenDialog", "buyerList", "Vorname", nullptr},
      {"CTopKundenDialog", "buyerList", "Nachname", nullptr},
      {"CTopKundenDialog", "buyerList", "Verm. Einh.", "10,00"},
      {"CTopKundenDialog", "buyerList", "Umsatz [€]", "1078,91"},
      {"CZielPlanDialog", "groupList", "Grp.Nr.", "102"},
      {"CZielPlanDialog", "groupList", "Produktgruppenbezeichnung *", nullptr},
      {"CZielPlanDialog", "monthList", "Monat", "11/2026"},
      {"CZielPlanDialog", "monthList", "Abgel. [%]", "100,0"},
      {"CZielPlanDialog", "monthList", "Planwert", "11275,00"},
      {"CZielPlanDialog", "monthList", "Istwert", "646926,59"},
      {"CZielPlanDialog", "monthList", "Differenz", "+644451,59"},
      {"CZielPlanDialog", "monthList", "Erreicht [%]", "26138,5"},
      {"CZielPlanDialog", "monthList", "Plansumme", "101475,00"},
      {"CZielPlanDialog", "monthList", "Istsumme", "1433704,73"},
      {"CZielPlanDialog", "monthList", "Diff. Sum.", "+1428754,73"},
      {"CZielPlanDialog", "monthList", "Err. Sum. [%]", "26138,5"},
      {"CZielPlanDialog", "monthList", "Geplante Events", nullptr},
      {"CZielPlanDialog", "monthList", "Bemerkungen", nullptr},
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
// amounts, phone numbers and postcodes, or a span of two ("26.07.2026 bis
// 29.07.2026").
bool IsFigure(const QString& text) {
  static const QRegularExpression figure(QStringLiteral(
      "^[-+ .,:/()%\\[\\]\u20ac]*([0-9][-+ .,:/()%\\[\\]\u20ac]*)+( bis [-+ .,:/()%\\[\\]\u20ac0-9]+)?$"));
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
