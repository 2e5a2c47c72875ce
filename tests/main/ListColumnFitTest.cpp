#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/DatenbankStatistikLists.h"
#include "cards/KundenKarteColumns.h"
#include "cards/ProduktImportColumns.h"
#include "cards/TerminServiceColumns.h"
#include "desktop/QtText.h"
#include "orders/BestellColumns.h"
#include "planning/MonthPlanColumns.h"
#include "records/GlobalConstants.h"
#include "ui/AppointmentStatusImages.h"
#include "ui/CSortListCtrl.h"
#include "ui/ProgramColumnScale.h"

namespace {

// A column of one of the program's lists: its title as shown, its width as
// the program gives it and the longest value it typically shows.
struct FitCase {
  const char* list;
  std::string title;
  int width;
  const char* value;  // UTF-8; null: only the title
  bool picture = false;  // the value follows an appointment status picture
};

std::string Text(const char* text) { return text; }
std::string Text(const CStr& text) { return ToQString(text).toStdString(); }

// The width the program's table gives the column of that title.
template <typename Table>
int WidthOf(const Table& table, std::string_view title) {
  for (const auto& column : table) {
    if (Text(column.title) == title) return column.width;
  }
  ADD_FAILURE() << "no column " << title;
  return 0;
}

const datenbank_statistik::ListDef& Statistik(int id) {
  for (const datenbank_statistik::ListDef& list : datenbank_statistik::Lists()) {
    if (list.id == id) return list;
  }
  throw std::logic_error("no statistics list");
}

std::string Currency(const char* title) {
  return title + Text(GlobalConstants::Get().CurrencySuffix);
}

std::vector<FitCase> Cases() {
  using namespace kunden_karte;
  using namespace termin_service;
  const auto& order = bestell_dialog::kProductColumns;
  const auto& positions = bestell_dialog::kPositionColumns;
  const auto& import = produkt_import::kColumns;
  const auto& ages = Statistik(1302).columns;
  const auto& customers = Statistik(1300).columns;
  const auto& children = Statistik(1304).columns;
  return {
      {"customer card, children", "Vorname *", WidthOf(kChildColumns, "Vorname *"), nullptr},
      {"customer card, children", "Geburtsdatum", WidthOf(kChildColumns, "Geburtsdatum"),
       "30. Mär. 2026"},
      {"customer card, children", "Knd.Nr.", WidthOf(kChildColumns, "Knd.Nr."), "99999"},
      {"customer card, purchases", "Best.Nr.", WidthOf(kPurchaseColumns, "Best.Nr."), "101100"},
      {"customer card, purchases", "Einh.", WidthOf(kPurchaseColumns, "Einh."), "999"},
      {"customer card, purchases", "Letzter Kauf", WidthOf(kPurchaseColumns, "Letzter Kauf"),
       "30.11.2026"},
      {"customer card, purchases", "Aufbrauchdat.", WidthOf(kPurchaseColumns, "Aufbrauchdat."),
       "»30.11.2026«"},
      {"customer card, indicators", "Umsatz", WidthOf(kIndicatorColumns, "Umsatz"),
       "+12345,67 [€]"},
      {"customer card, indicators", "Mittl. Monatsums.",
       WidthOf(kIndicatorColumns, "Mittl. Monatsums."), "+1234,56 [€]"},
      {"customer card, indicators", "Terminanz.", WidthOf(kIndicatorColumns, "Terminanz."),
       "+200,0 [%]"},
      {"customer card, indicators", "Terminums.", WidthOf(kIndicatorColumns, "Terminums."),
       "+1406,71 [€]"},
      {"customer card, indicators", "Mittl. Terminums.",
       WidthOf(kIndicatorColumns, "Mittl. Terminums."), "-1115,43 [€]"},
      {"customer card, indicators", "Nachbestellant.",
       WidthOf(kIndicatorColumns, "Nachbestellant."), "+16566,7 [%]"},
      {"product import", "Best.Nr.", WidthOf(import, "Best.Nr."), "#101100"},
      {"product import", "Geändert", WidthOf(import, "Geändert"), nullptr},
      {"product import", "Grp.Nr.", WidthOf(import, "Grp.Nr."), "999"},
      {"statistics, sales", "Datenalter", WidthOf(ages, "Datenalter"), "Daten ab dem 01.01.2026"},
      {"statistics, sales", "Verm. Einh.", WidthOf(ages, "Verm. Einh."), "999999"},
      {"statistics, sales", Currency("Umsatz "), WidthOf(ages, Currency("Umsatz ")),
       "11810975,00"},
      {"statistics, customers", Currency("Terminums. "), WidthOf(customers, Currency("Terminums. ")),
       "11810975,00"},
      {"statistics, children", "Alter unbek.", WidthOf(children, "Alter unbek."), "99999"},
      {"month plan", "Abgel. [%]", WidthOf(MonthPlanColumns, "Abgel. [%]"), "100,00"},
      {"month plan", "Planwert", WidthOf(MonthPlanColumns, "Planwert"), "117000,00"},
      {"month plan", "Istwert", WidthOf(MonthPlanColumns, "Istwert"), "117000,00"},
      {"month plan", "Differenz", WidthOf(MonthPlanColumns, "Differenz"), "-117000,00"},
      {"month plan", "Erreicht [%]", WidthOf(MonthPlanColumns, "Erreicht [%]"), "1000,00"},
      {"month plan", "Plansumme", WidthOf(MonthPlanColumns, "Plansumme"), "1404000,00"},
      {"month plan", "Istsumme", WidthOf(MonthPlanColumns, "Istsumme"), "1404000,00"},
      {"month plan", "Diff. Sum.", WidthOf(MonthPlanColumns, "Diff. Sum."), "-1404000,00"},
      {"month plan", "Err. Sum. [%]", WidthOf(MonthPlanColumns, "Err. Sum. [%]"), "1000,00"},
      {"order dialog, products", "Best.Nr.", WidthOf(order, "Best.Nr."), "101100"},
      {"order dialog, products", "Inhalt", WidthOf(order, "Inhalt"), "1000 ml"},
      {"order dialog, products", "Demow.", WidthOf(order, "Demow."), "99"},
      {"order dialog, products", Currency("VK "), WidthOf(order, "VK "), "1000,00"},
      {"order dialog, products", Currency("BV "), WidthOf(order, "BV "), "1000,00"},
      {"order dialog, products", "Pkt.", WidthOf(order, "Pkt."), "999,99"},
      {"order dialog, positions", "Einh.", WidthOf(positions, "Einh."), "99"},
      {"order dialog, positions", Currency("Betrag "), WidthOf(positions, "Betrag "), "99999,00"},
      {"appointment card, presented", "Termindatum", WidthOf(kPresentedColumns, "Termindatum"),
       "11.04.2026", true},
      {"appointment card, presented", "Anz.", WidthOf(kPresentedColumns, "Anz."), "99"},
      {"appointment card, vacations", "Von", WidthOf(kVacationColumns, "Von"), "21.12.2026"},
      {"appointment card, vacations", "Bis", WidthOf(kVacationColumns, "Bis"), "21.12.2026"},
  };
}

// Each column of the lists the user could not read shows its whole title
// and a typical longest value in the installed font, at its scaled width.
TEST(ListColumnFit, TitlesAndValuesFitTheirScaledColumns) {
  SetProgramColumnScale(std::nullopt);  // from the dialog font, as the program does
  EXPECT_GT(ProgramColumnScale().GetFactor(), 1.0);
  for (const FitCase& c : Cases()) {
    CSortListCtrl list;
    list.InsertColumn(0, CStr(c.title.c_str()), Qt::AlignLeft, c.width);
    const int shown = list.columnWidth(0);
    const QHeaderView* header = list.horizontalHeader();
    const int headerMargin = 2 * list.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int title =
        QFontMetrics(header->font()).horizontalAdvance(QString::fromStdString(c.title));
    EXPECT_LE(title + headerMargin, shown) << c.list << ": title " << c.title;
    if (c.value == nullptr) continue;
    // The text margin on both sides of a cell, and its grid line; a picture
    // takes its width with a margin on both sides.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int picture = c.picture ? kAppointmentStatusImageSize + 2 * margin : 0;
    const int value = QFontMetrics(list.font()).horizontalAdvance(QString::fromUtf8(c.value));
    EXPECT_LE(picture + value + 2 * margin + 1, shown)
        << c.list << ": " << c.title << " value " << c.value;
  }
}

}  // namespace
