#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AppPdfPrinter.h"
#include "DerivedTestRecords.h"
#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "PdfReadBack.h"
#include "analysis/CDatenbankStatistikDialog.h"
#include "analysis/CPerformanceDialog.h"
#include "analysis/CProGrpAnalyseDialog.h"
#include "analysis/CTrendGrafikDialog.h"
#include "analysis/RegisterAnalysis.h"
#include "app/TextFileSave.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "ui/CSortListCtrl.h"
#include "ui/RequiredChild.h"

using namespace derived_test;
using test_records::Kunde;
using test_records::Umsatz;

namespace {

std::string ReadBytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The texts of a list's column, top to bottom.
std::vector<std::string> Column(const CSortListCtrl* list, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < list->GetItemCount(); ++row) {
    texts.push_back(list->GetItemText(row, column).ToUtf8());
  }
  return texts;
}

void PressEnter(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// Sales of 30.00 in January, 50.00 in February and 10.00 in March 2007.
class AnalysisDialogsTest : public DocumentFixture {
 protected:
  void AddSales() {
    CDatabaseSet& db = Doc().Databases;
    db.GJMonat = 1;
    db.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                            .nachname = "Berger"}));
    db.Umsaetze.Insert(Umsatz({.kundenNr = 10000, .bestellNr = "K1", .kauf = CDatum(2007, 1, 10),
                               .einheiten = 3, .preis = 10}));
    db.Umsaetze.Insert(Umsatz({.kundenNr = 10000, .bestellNr = "K1", .kauf = CDatum(2007, 2, 10),
                               .einheiten = 5, .preis = 10}));
    db.Umsaetze.Insert(Umsatz({.kundenNr = 10000, .bestellNr = "K1", .kauf = CDatum(2007, 3, 10),
                               .einheiten = 1, .preis = 10}));
    db.RelinkRecords();
    db.ComputeStatistics();
  }
  ScriptedPrompts& Prompts() { return platform.prompts; }
  static CSortListCtrl* List(const CBasisDialog* dialog, const char* name) {
    return RequiredChild<CSortListCtrl>(dialog, name);
  }
  static void ClickHeader(CSortListCtrl* list, int column) {
    emit list->horizontalHeader()->sectionClicked(column);
  }
};

}  // namespace

// Both tables under their captions with the 14 columns, the newest period
// first; a header click sorts by that column and the rows follow the list;
// Enter closes nothing; the trend charts are not offered.
TEST_F(AnalysisDialogsTest, PerformanceListsShowNewestFirstAndSortByHeader) {
  AddSales();
  CPerformanceDialog dialog(Doc().Databases);
  RunWith(dialog, [](CPerformanceDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Performance Indikatoren"));
    EXPECT_EQ(RequiredChild<QGroupBox>(d, "yearBox")->title(),
              QStringLiteral("Performance Indikatoren auf Jahresbasis in [€]:"));
    EXPECT_EQ(RequiredChild<QGroupBox>(d, "monthBox")->title(),
              QStringLiteral("Performance Indikatoren auf Monatsbasis in [€]:"));
    CSortListCtrl* months = List(d, "monthList");
    ASSERT_EQ(months->GetColumnCount(), 14);
    EXPECT_EQ(months->model()->headerData(13, Qt::Horizontal).toString(),
              QStringLiteral("Nachbestellant. [%]"));
    EXPECT_EQ(List(d, "yearList")->GetItemCount(), 1);
    EXPECT_EQ(Column(months, 0), (std::vector<std::string>{"01.03.07", "01.02.07", "10.01.07"}));
    EXPECT_TRUE(months->GetSelectedRows().empty());

    ClickHeader(months, 5);  // "Umsatz", ascending
    EXPECT_EQ(Column(months, 5), (std::vector<std::string>{"10,00", "30,00", "50,00"}));
    EXPECT_EQ(d->GetRows(1).front().GetFieldText(1), CStr("01.03.07"));
    ClickHeader(months, 5);  // the same column again: descending
    EXPECT_EQ(Column(months, 0), (std::vector<std::string>{"01.02.07", "10.01.07", "01.03.07"}));

    // The trend charts show the monthly rows, oldest first.
    int points = 0;
    CStr firstLabel;
    WhenOpen<CTrendGrafikDialog>([&](CTrendGrafikDialog* trend) {
      points = trend->GetSeries(0).GetCount();
      firstLabel = trend->GetSeries(0).GetAt(0).label;
    });
    RequiredChild<QPushButton>(d, "trendButton")->click();
    EXPECT_EQ(points, 3);
    EXPECT_EQ(firstLabel.ToUtf8(), "Jän. 2007");
    PressEnter(d);
    EXPECT_TRUE(d->isVisible());
  });
  EXPECT_EQ(Prompts().Unanswered(), 0);
}

// Closing keeps both list layouts in "PfrmDlg"; the next dialog takes the
// sort order back.
TEST_F(AnalysisDialogsTest, PerformanceLayoutsAreKeptOnClosing) {
  AddSales();
  {
    CPerformanceDialog dialog(Doc().Databases);
    RunWith(dialog, [](CPerformanceDialog* d) {
      ClickHeader(List(d, "yearList"), 3);
      ClickHeader(List(d, "monthList"), 5);
      d->CancelButton()->click();
    });
  }
  const std::vector<std::string> writes = Writes();
  for (const char* value : {"PfrmDlg/PerfList[0]_Width[0]", "PfrmDlg/PerfList[1]_Order[13]",
                            "PfrmDlg/PerfList[1]_SortKey[0]"}) {
    EXPECT_NE(std::find(writes.begin(), writes.end(), value), writes.end()) << value;
  }
  CPerformanceDialog again(Doc().Databases);
  RunWith(again, [](CPerformanceDialog* d) {
    EXPECT_EQ(Column(List(d, "monthList"), 5),
              (std::vector<std::string>{"10,00", "30,00", "50,00"}));
  });
}

// The text file holds both tables in the shown order, in Windows-1252.
TEST_F(AnalysisDialogsTest, PerformanceTablesAreSavedAsText) {
  AddSales();
  const QString path = QString::fromStdString(ProgramPath("perf.txt").string());
  CPerformanceDialog dialog(Doc().Databases);
  std::string expected;
  QString title;
  RunWith(dialog, [&](CPerformanceDialog* d) {
    ClickHeader(List(d, "monthList"), 5);
    expected = PerformanceTextBytes(d->GetView());
    WhenModal<QFileDialog>([&](QFileDialog* files) {
      title = files->windowTitle();
      ChooseFile(files, path);
    });
    RequiredChild<QPushButton>(d, "saveTextButton")->click();
  });
  EXPECT_EQ(title, QStringLiteral("Performance Indikatoren als Textdatei speichern ..."));
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(bytes.rfind("Performance Indikatoren auf Jahresbasis in [\x80]:\r\nZeile\tVon\t", 0), 0u);
  EXPECT_NE(bytes.find("\r\n1\t01.03.07\t10.03.07\t"), std::string::npos);
  EXPECT_EQ(Prompts().Boxes().size(), 0u);
}

// A file that cannot be written: the error first, then the program's text,
// both under the caller's caption.
TEST_F(AnalysisDialogsTest, AFailedTextFileIsReported) {
  Doc();
  Prompts().Script(PromptAnswer::Ok);
  Prompts().Script(PromptAnswer::Ok);
  const std::string path = ProgramPath("fehlt/perf.txt").string();
  EXPECT_FALSE(text_file_save::Write(
      path, [] { return std::string("x"); }, CStr("Nicht gespeichert!"), CStr("Titel ...")));
  const auto& boxes = Prompts().Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, CStr("Titel ..."));
  EXPECT_EQ(boxes[0].icon, PromptIcon::Error);
  EXPECT_EQ(boxes[1].text, CStr("Nicht gespeichert!"));
  EXPECT_EQ(boxes[1].caption, CStr("Titel ..."));
  EXPECT_EQ(Prompts().Unanswered(), 0);
}

namespace {

class PerformancePdfTest : public AnalysisDialogsTest {
 protected:
  QString Path() const { return pdf_.Path(); }

  bool offeredSelection_ = false;
  bool chooseSelection_ = false;
  AppPdfPrinter pdf_{"perf.pdf", [this](QPrinter&, bool allowSelection, bool& selection) {
                       offeredSelection_ = allowSelection;
                       selection = chooseSelection_;
                       return true;
                     }};
};

}  // namespace

// Both tables on landscape A4 under the title; no selection offered
// without a selected row.
TEST_F(PerformancePdfTest, PrintsBothTablesInLandscape) {
  AddSales();
  CPerformanceDialog dialog(Doc().Databases);
  RunWith(dialog, [](CPerformanceDialog* d) {
    RequiredChild<QPushButton>(d, "printButton")->click();
  });
  EXPECT_FALSE(offeredSelection_);
  const PdfFacts facts = PdfInfo(Path());
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.widthPt, 842, 1);
  EXPECT_NEAR(facts.heightPt, 595, 1);
  const QString text = PdfText(Path());
  for (const char* expected :
       {"Performance Indikatoren auf Jahresbasis in [€]:",
        "Performance Indikatoren auf Monatsbasis in [€]:", "Nachbestellant. [%]", "10.01.07",
        "10.03.07", "01.02.07", "50,00", "90,00"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

// With the selection chosen only the selected rows print, and a table
// without a selected row is left out.
TEST_F(PerformancePdfTest, PrintsOnlyTheSelectedRowsWhenChosen) {
  AddSales();
  chooseSelection_ = true;
  CPerformanceDialog dialog(Doc().Databases);
  RunWith(dialog, [](CPerformanceDialog* d) {
    List(d, "monthList")->SelectRows({1}, 1);  // February
    RequiredChild<QPushButton>(d, "printButton")->click();
  });
  EXPECT_TRUE(offeredSelection_);
  const QString text = PdfText(Path());
  EXPECT_TRUE(text.contains(QStringLiteral("Monatsbasis")));
  EXPECT_TRUE(text.contains(QStringLiteral("01.02.07")));
  EXPECT_FALSE(text.contains(QStringLiteral("Jahresbasis")));
  EXPECT_FALSE(text.contains(QStringLiteral("01.03.07")));
  EXPECT_FALSE(text.contains(QStringLiteral("10.01.07")));
}

// The eight lists with their group boxes, columns and rows; the headers are
// no buttons; closing keeps the layouts under "StatDlg".
TEST_F(AnalysisDialogsTest, StatisticsShowEightFixedLists) {
  AddSales();
  CDatenbankStatistikDialog dialog(Doc().Databases);
  RunWith(dialog, [](CDatenbankStatistikDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Datenbankstatistik"));
    const struct {
      const char* name;
      const char* box;
      int columns;
      int rows;
      const char* first;
    } lists[] = {{"customerList", "Kundendatenbank-Statistik:", 8, 15, "Geschäftspartner"},
                 {"productList", "Produktdatenbank-Statistik:", 4, 3, "Aktives Produkt"},
                 {"salesList", "Umsatzdatenbank-Statistik:", 4, 6, "Daten ab dem 01.01.2026"},
                 {"productGroupList", "Produktgruppendatenbank-Statistik:", 4, 3,
                  "Aktive Produktgruppe"},
                 {"childrenList", "Kinderdatenbank-Statistik:", 6, 3, "Kinder ohne Kundennummer"},
                 {"appointmentList", "Termindatenbank-Statistik:", 5, 5, "Durchgeführter Termin"},
                 {"targetPlanList", "Zielplandatenbank-Statistik:", 3, 4, "Zukünftige Zielplanung"},
                 {"holidayList", "Urlaubsdatenbank-Statistik:", 6, 1, "Alle Daten"}};
    for (const auto& l : lists) {
      SCOPED_TRACE(l.name);
      CSortListCtrl* list = List(d, l.name);
      auto* box = qobject_cast<QGroupBox*>(list->parentWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->title(), QString::fromUtf8(l.box));
      EXPECT_EQ(list->GetColumnCount(), l.columns);
      ASSERT_EQ(list->GetItemCount(), l.rows);
      EXPECT_EQ(list->GetItemText(0, 0).ToUtf8(), l.first);
      EXPECT_FALSE(list->horizontalHeader()->sectionsClickable());
    }
    // Three sales of 90.00 in all, in the "Alle Daten" row.
    EXPECT_EQ(Column(List(d, "salesList"), 3).back(), "90,00");
    EXPECT_EQ(List(d, "customerList")->model()->headerData(5, Qt::Horizontal).toString(),
              QStringLiteral("Umsatz [€]"));
    PressEnter(d);
    EXPECT_TRUE(d->isVisible());
    d->CancelButton()->click();
  });
  const std::vector<std::string> writes = Writes();
  for (const char* prefix : {"Kun", "Kin", "Ter", "Url", "Pro", "Grp", "Zpl", "Ums"}) {
    const std::string value = std::string("StatDlg/") + prefix + "_Width[0]";
    EXPECT_NE(std::find(writes.begin(), writes.end(), value), writes.end()) << value;
  }
}

// Registered, both commands are available and open their dialogs from the
// document.
TEST_F(AnalysisDialogsTest, TheCommandsOpenTheirDialogs) {
  EXPECT_FALSE(Doc().Entries.Provides(CommandId::kPerformanceIndikatoren));
  RegisterAnalysis(Doc().Entries);
  EXPECT_TRUE(Doc().Entries.Provides(CommandId::kPerformanceIndikatoren));
  EXPECT_TRUE(Doc().Entries.Provides(CommandId::kDatenbankStatistik));

  QString performance;
  WhenModal<CPerformanceDialog>([&](CPerformanceDialog* d) { performance = d->windowTitle(); });
  Doc().OnPerformanceIndikatoren();
  EXPECT_EQ(performance, QStringLiteral("Performance Indikatoren"));
  QString statistik;
  WhenModal<CDatenbankStatistikDialog>(
      [&](CDatenbankStatistikDialog* d) { statistik = d->windowTitle(); });
  Doc().OnDatenbankStatistik();
  EXPECT_EQ(statistik, QStringLiteral("Datenbankstatistik"));
}

namespace {

// The dialog as the screen shows it, saved as a PNG file in the folder.
void SaveShot(QWidget* dialog, const QString& folder, const QString& name) {
  dialog->resize(dialog->sizeHint());
  QApplication::processEvents();
  EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/") + name));
}

}  // namespace

// Pictures of the dialogs for looking at, made only when asked for:
// PELK_SHOT_DIR names the folder of the pictures, PELK_SHOT_DATA a program
// folder with database files (pelk-generate writes them).
TEST_F(AnalysisDialogsTest, ScreenshotsWhenAskedFor) {
  const char* shots = std::getenv("PELK_SHOT_DIR");
  const char* data = std::getenv("PELK_SHOT_DATA");
  if (shots == nullptr || data == nullptr) GTEST_SKIP() << "PELK_SHOT_DIR and PELK_SHOT_DATA not set";
  platform.clock.Set({2026, 6, 15, 10, 0, 0});
  CDatabaseSet set;
  set.SetProgramDir(std::string(data) + "/");
  ASSERT_EQ(set.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  const QString folder = QString::fromLocal8Bit(shots);
  // The printouts go to PDF files beside the pictures.
  const auto pdfPath = [&](const char* name) {
    return folder + QStringLiteral("/") + QString::fromUtf8(name);
  };
  const AppPdfOutput output(pdfPath("performance.pdf"));
  const auto print = [&](QPushButton* button, const char* name) {
    output.PrintTo(pdfPath(name));
    button->click();
  };
  CPerformanceDialog performance(set);
  RunWith(performance, [&](CPerformanceDialog* d) {
    SaveShot(d, folder, "performance.png");
    print(RequiredChild<QPushButton>(d, "printButton"), "performance.pdf");
  });
  CTrendGrafikDialog trend(performance.GetRows(1));
  RunWith(trend, [&](CTrendGrafikDialog* d) {
    SaveShot(d, folder, "trend.png");
    print(RequiredChild<QPushButton>(d, "printButton"), "trend.pdf");
  });
  CDatenbankStatistikDialog statistik(set);
  RunWith(statistik, [&](CDatenbankStatistikDialog* d) { SaveShot(d, folder, "statistik.png"); });
  CProGrpAnalyseDialog gruppen(set);
  RunWith(gruppen, [&](CProGrpAnalyseDialog* d) {
    SaveShot(d, folder, "gruppenanalyse.png");
    print(RequiredChild<QPushButton>(d, "printButton"), "gruppenanalyse.pdf");
  });
}
