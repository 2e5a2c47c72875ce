#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CardTestFixture.h"
#include "ImportTestSupport.h"
#include "RecordBuilders.h"
#include "app/CAuswahlDialog.h"
#include "cards/CProduktImportDialog.h"
#include "cards/RegisterCards.h"
#include "records/CKinder.h"
#include "ui/CSortListCtrl.h"
#include "ui/RequiredChild.h"

namespace {

namespace fs = std::filesystem;
using test_records::Produkt;

constexpr const char* kCaption = "Produktdaten importieren ...";

// The products of the files and the stock: a cream of 50 ml.
const test_records::ProduktFields kCreme{.bezeichnung = "Creme", .inhalt = "50 ml", .status = 1};

// A product that fails the validity rules: it has no article name.
const test_records::ProduktFields kUnnamed{
    .bezeichnung = "", .inhalt = "50 ml", .status = 1, .gruppe = 1};

class ProduktImportTest : public CardTestFixture {
 protected:
  std::string WriteFile(const std::vector<CProdukt>& records,
                        const CStr& label = CurrencyLabelOf(kProdukt),
                        const char* name = "fremdpro.dat") {
    const fs::path path = ProgramPath(name);
    std::ofstream(path, std::ios::binary) << DatabaseFileBytes(records, label);
    return path.string();
  }
  void StoreProdukte(std::initializer_list<const char*> numbers) {
    std::vector<CProdukt> produkte;
    for (const char* nr : numbers) produkte.push_back(Produkt(kCreme, {.bestellNr = nr,
                                                                       .bezeichnung = "Bestand",
                                                                       .gruppe = 1}));
    Doc().Databases.Produkte.InsertAll(produkte);
  }
  CProdukt StoredProdukt(const char* bestellNr) {
    const CProduktArray& produkte = Doc().Databases.Produkte;
    const int index = produkte.FindByNumber(CStr(bestellNr));
    if (index < 0) {
      ADD_FAILURE() << "no product " << bestellNr;
      return CProdukt();
    }
    return produkte.At(index);
  }
  static CSortListCtrl* List(CProduktImportDialog* d) {
    return RequiredChild<CSortListCtrl>(d, "productsList");
  }
  // The list's rows as "order number|changed|group|create|group name".
  static std::vector<std::string> Rows(CProduktImportDialog* d) {
    std::vector<std::string> rows;
    for (int row = 0; row < List(d)->GetItemCount(); ++row) {
      std::string text;
      for (int column : {0, 1, 4, 5, 6}) {
        if (!text.empty()) text += "|";
        text += List(d)->GetItemText(row, column).ToUtf8();
      }
      rows.push_back(text);
    }
    return rows;
  }
  // The counters: marked, total, changed order numbers, groups, new groups.
  static std::vector<QString> Counters(CProduktImportDialog* d) {
    std::vector<QString> texts;
    for (const char* name : {"markedCountEdit", "totalCountEdit", "changedNumbersEdit",
                             "groupCountEdit", "newGroupCountEdit"}) {
      texts.push_back(RequiredChild<QLineEdit>(d, name)->text());
    }
    return texts;
  }
  static bool Enabled(CProduktImportDialog* d, const char* name) {
    return RequiredChild<QWidget>(d, name)->isEnabled();
  }
  static void Select(CProduktImportDialog* d, const std::vector<int>& rows) {
    List(d)->SelectRows(rows, rows.empty() ? -1 : rows.front());
  }
  static void Click(CProduktImportDialog* d, const char* name) {
    RequiredChild<QPushButton>(d, name)->click();
  }
  static std::string Box(const std::string& text) { return std::string(kCaption) + " | " + text; }
};

TEST_F(ProduktImportTest, UsedOrderNumbersGetHashesAndMissingGroupsAreCreatedOnce) {
  StoreProdukte({"A100", "B100", "B100#", "E100"});
  CProdukt withStock = Produkt(kCreme, {.bestellNr = "C100", .gruppe = 77});
  withStock.SetDemoStock(5.0, true);
  const std::string path = WriteFile({Produkt(kCreme, {.bestellNr = "A100", .gruppe = 2}),
                                      Produkt(kCreme, {.bestellNr = "B100", .gruppe = 77}),
                                      Produkt(kCreme, {.bestellNr = "C100", .gruppe = 77}),
                                      withStock, Produkt(kCreme, {.bestellNr = "E100",
                                                                  .gruppe = 77}),
                                                 Produkt(kCreme, {.bestellNr = "E100#",
                                                                  .gruppe = 77}),
                                      Produkt(kCreme, {.bestellNr = "F100", .gruppe = 3})});

  CProduktImportDialog dialog(Doc().Databases, path);
  const int result = RunWith(dialog, [&](CProduktImportDialog* d) {
    // By group, then by order number.
    EXPECT_EQ(Rows(d), (std::vector<std::string>{
                           "A100#|Ja|2|Nein|Gruppe 2",
                           "F100|Nein|3|Nein|Gruppe 3",
                           "B100##|Ja|77|Ja|Produktgruppe Nr. 77",
                           "C100|Nein|77|Ja|Produktgruppe Nr. 77",
                           "C100#|Ja|77|Ja|Produktgruppe Nr. 77",
                           "E100#|Nein|77|Ja|Produktgruppe Nr. 77",
                           "E100##|Ja|77|Ja|Produktgruppe Nr. 77",
                       }));
    // Marked, total, changed, groups, groups to create.
    EXPECT_EQ(Counters(d), (std::vector<QString>{"0", "7", "4", "3", "1"}));
    EXPECT_FALSE(Enabled(d, "resetButton"));
    Prompts().Script(PromptAnswer::No);
    Click(d, "okButton");  // No keeps the dialog open
    EXPECT_TRUE(d->isVisible());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d, &enter);  // Enter acts as OK
  });
  EXPECT_EQ(result, CBasisDialog::kIdOk);
  const std::string question =
      Box("Sollen die aufgelisteten Produkte und Produktgruppen jetzt angelegt werden?");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            question, question,
                            Box("Es wurden 7 Produkte und eine Produktgruppe angelegt.")}));

  const CDatabaseSet& db = Doc().Databases;
  EXPECT_EQ(db.Produkte.GetCount(), 11);
  ASSERT_EQ(db.Gruppen.GetCount(), 6);
  const CGruppe created = CardTestFixture::Stored(77);
  EXPECT_EQ(created.GetName().ToUtf8(), "Produktgruppe Nr. 77");
  EXPECT_EQ(created.GetStatus(), CGruppeArray::kNewGruppeStatus);
  for (const char* nr : {"A100#", "B100##", "C100", "C100#", "E100#", "E100##", "F100"}) {
    const CProdukt p = StoredProdukt(nr);
    EXPECT_EQ(p.GetDemoEinheiten(), 0.0) << nr;
    EXPECT_EQ(p.GetDemoWert(), 0.0) << nr;
  }
  EXPECT_EQ(StoredProdukt("C100#").GetGruppenNr(), 77);
  EXPECT_EQ(db.GetLastWrittenFlags() & (kDbProdukte | kDbGruppen), kDbProdukte | kDbGruppen);
}

TEST_F(ProduktImportTest, RowsTakeAnotherGroupAndResetBringsBackTheLoadedRows) {
  const std::string path = WriteFile({Produkt(kCreme, {.bestellNr = "P1", .gruppe = 77}),
                                      Produkt(kCreme, {.bestellNr = "P2", .gruppe = 77}),
                                      Produkt(kCreme, {.bestellNr = "P3", .gruppe = 77}),
                                      Produkt(kCreme, {.bestellNr = "P4", .gruppe = 1})});
  CProduktImportDialog dialog(Doc().Databases, path);
  RunWith(dialog, [&](CProduktImportDialog* d) {
    EXPECT_FALSE(Enabled(d, "changeGroupButton"));  // nothing selected
    Select(d, {1, 2});  // P1 and P2 of group 77
    EXPECT_EQ(Counters(d)[0], "2");
    ASSERT_TRUE(Enabled(d, "changeGroupButton"));
    QString caption;
    WhenModal<CAuswahlDialog>([&](CAuswahlDialog* pick) {
      caption = pick->windowTitle();
      auto* list = RequiredChild<CSortListCtrl>(pick, "recordList");
      list->SelectRows({2}, 2);  // Gruppe 3
      pick->OkButton()->click();
    });
    Click(d, "changeGroupButton");
    EXPECT_EQ(caption, QStringLiteral("Andere Produktgruppe zuordnen ..."));
    EXPECT_EQ(Rows(d), (std::vector<std::string>{"P4|Nein|1|Nein|Gruppe 1",
                                                 "P1|Nein|3|Nein|Gruppe 3",
                                                 "P2|Nein|3|Nein|Gruppe 3",
                                                 "P3|Nein|77|Ja|Produktgruppe Nr. 77"}));
    EXPECT_EQ(Counters(d)[3], "3");
    EXPECT_EQ(Counters(d)[4], "1");
    EXPECT_TRUE(Enabled(d, "resetButton"));

    Click(d, "resetButton");
    EXPECT_EQ(Rows(d)[1], "P1|Nein|77|Ja|Produktgruppe Nr. 77");
    EXPECT_EQ(Counters(d), (std::vector<QString>{"0", "4", "0", "2", "1"}));
    EXPECT_FALSE(Enabled(d, "resetButton"));

    // Removing P3 too leaves group 77 with two rows; it is created once.
    Select(d, {1, 2});
    WhenModal<CAuswahlDialog>([](CAuswahlDialog*) {});  // cancelled: nothing changes
    Click(d, "changeGroupButton");
    Select(d, {1});
    Click(d, "removeButton");
    EXPECT_EQ(Counters(d)[1], "3");
    EXPECT_TRUE(Enabled(d, "resetButton"));
    Click(d, "okButton");
  });
  EXPECT_EQ(BoxTexts().back(), Box("Es wurden 3 Produkte und eine Produktgruppe angelegt."));
  EXPECT_EQ(Doc().Databases.Gruppen.GetCount(), 6);
  EXPECT_LT(Doc().Databases.Produkte.FindByNumber(CStr("P1")), 0);
  EXPECT_EQ(StoredProdukt("P2").GetGruppenNr(), 77);
}

TEST_F(ProduktImportTest, TheGroupLimitCountsEveryDistinctGroupNumberOfTheRows) {
  std::vector<CGruppe> gruppen;
  for (short nr = 6; nr <= 9990; ++nr) gruppen.push_back(test_records::Gruppe(nr));
  Doc().Databases.Gruppen.InsertAll(gruppen);
  std::vector<CProdukt> file;
  for (short nr = 1; nr <= 10; ++nr)
    file.push_back(
        Produkt(kCreme, {.bestellNr = CStr::Format("G%02d", nr).ToUtf8().c_str(), .gruppe = nr}));

  CProduktImportDialog dialog(Doc().Databases, WriteFile(file));
  RunWith(dialog, [](CProduktImportDialog* d) {
    // Ten groups that all exist still count against 9,999.
    EXPECT_EQ(Counters(d)[3], "10");
    EXPECT_EQ(Counters(d)[4], "0");
    EXPECT_FALSE(Enabled(d, "okButton"));
    Click(d, "okButton");  // Enter or a click does nothing while disabled
    Select(d, {9});
    Click(d, "removeButton");
    EXPECT_TRUE(Enabled(d, "okButton"));
  });
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Doc().Databases.Produkte.GetCount(), 0);
}

TEST_F(ProduktImportTest, TheSuccessTextCountsProductsAndCreatedGroups) {
  struct Case {
    std::vector<CProdukt> file;
    const char* text;
  };
  const Case cases[] = {
      {{Produkt(kCreme, {.bestellNr = "S1", .gruppe = 1}),
        Produkt(kCreme, {.bestellNr = "S2",
                         .gruppe = 2})}, "Es wurden 2 Produkte und 0 Produktgruppen angelegt."},
      {{Produkt(kCreme, {.bestellNr = "T1",
                         .gruppe = 40})}, "Es wurde ein Produkt und eine Produktgruppe angelegt."},
      {{Produkt(kCreme, {.bestellNr = "U1", .gruppe = 41}),
        Produkt(kCreme, {.bestellNr = "U2", .gruppe = 42}),
        Produkt(kCreme, {.bestellNr = "U3", .gruppe = 42})},
       "Es wurden 3 Produkte und 2 Produktgruppen angelegt."},
  };
  for (const Case& c : cases) {
    Prompts().Reset();
    CProduktImportDialog dialog(Doc().Databases, WriteFile(c.file));
    RunWith(dialog, [](CProduktImportDialog* d) { Click(d, "okButton"); });
    EXPECT_EQ(BoxTexts().back(), Box(c.text));
  }
  EXPECT_EQ(Doc().Databases.Produkte.GetCount(), 6);
  EXPECT_EQ(Doc().Databases.Gruppen.GetCount(), 8);
}

TEST_F(ProduktImportTest, ARefusedSaveImportsNothing) {
  const std::string path = WriteFile({Produkt(kCreme, {.bestellNr = "R1", .gruppe = 1}),
                                      Produkt(kCreme, {.bestellNr = "R2", .gruppe = 88})});
  ASSERT_TRUE(Doc().Databases.SaveDatabases(kDbGruppen));  // the files hold the five groups
  CKinder orphan;  // a child of a customer that does not exist fails the check
  orphan.SetKundenNr(10099);
  orphan.SetKindVorname(CStr("Lena"));
  Doc().Databases.Kinder.Insert(orphan);

  CProduktImportDialog dialog(Doc().Databases, path);
  EXPECT_EQ(RunWith(dialog, [](CProduktImportDialog* d) { Click(d, "okButton"); }),
            CBasisDialog::kIdOk);
  EXPECT_EQ(Doc().Databases.Produkte.GetCount(), 0);
  EXPECT_EQ(Doc().Databases.Gruppen.GetCount(), 5);
  EXPECT_EQ(BoxTexts().back(), Box("Das Anlegen der Produkte und Produktgruppen ist fehlgeschlagen!"));
}

TEST_F(ProduktImportTest, FilesThatGiveNothingToImportCloseTheDialog) {
  const std::string readFailure =
      Box("Der Importiervorgang wird abgebrochen, weil die angegebene\nProduktdatenbank nicht "
          "ordnungsgemäß geladen werden konnte!");
  const std::string invalidQuestion =
      Box("Die angegebene Produktdatenbank enthält einen Datensatz mit unzulässigen Daten. "
          "\n\nWählen Sie \"Ok\" um den Importiervorgang fortzusetzen.\nWählen Sie "
          "\"Abbrechen\" um den Importiervorgang abzubrechen.");
  struct Case {
    const char* name;
    std::string path;
    std::vector<std::string> boxes;
  };
  // Amounts in another currency whose conversion the user declines.
  platform.currency.Decline();
  const std::string foreign = WriteFile({Produkt(kCreme, {.bestellNr = "W1",
                                                          .gruppe = 1})}, CStr("DM"), "dm.dat");
  const Case cases[] = {
      {"missing", ProgramPath("fehlt.dat").string(), {readFailure}},
      {"declined currency", foreign, {readFailure}},
      {"only invalid", WriteFile({Produkt(kUnnamed, {.bestellNr = "X1"})}),
       {invalidQuestion,
        Box("Die angegebene Produktdatenbank enthält keine importierbaren Datensätze!")}},
  };
  for (const Case& c : cases) {
    Prompts().Reset();
    CProduktImportDialog dialog(Doc().Databases, c.path);
    EXPECT_EQ(dialog.DoModal(), CBasisDialog::kIdCancel) << c.name;
    // The reader's own messages about a missing file come first.
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_GE(boxes.size(), c.boxes.size()) << c.name;
    EXPECT_EQ(std::vector<std::string>(boxes.end() - static_cast<long>(c.boxes.size()), boxes.end()),
              c.boxes)
        << c.name;
  }
  EXPECT_EQ(Doc().Databases.Produkte.GetCount(), 0);
  EXPECT_EQ(Doc().Databases.Gruppen.GetCount(), 5);
}

TEST_F(ProduktImportTest, TheCommandImportsTheChosenFileAndRebuildsTheList) {
  const std::string path = WriteFile({Produkt(kCreme, {.bestellNr = "K1", .gruppe = 1}),
                                      Produkt(kCreme, {.bestellNr = "K2", .gruppe = 2})});
  RegisterCards(Doc().Entries);
  Doc().ShowList(kProdukt, 0, false);
  ASSERT_EQ(Doc().Lists[kProdukt].RowCount, 0);

  QString title;
  WhenModal<QFileDialog>([&](QFileDialog* files) {
    title = files->windowTitle();
    ChooseFile(files, path);
  });
  WhenModal<CProduktImportDialog>([](CProduktImportDialog* d) { Click(d, "okButton"); });
  Doc().OnImportProdukte();
  EXPECT_EQ(title, QStringLiteral("Produktdaten importieren ..."));
  EXPECT_EQ(Doc().Databases.Produkte.GetCount(), 2);
  EXPECT_EQ(Doc().Lists[kProdukt].RowCount, 2);
}

}  // namespace
