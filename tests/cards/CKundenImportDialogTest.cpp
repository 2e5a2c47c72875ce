#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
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
#include "cards/CKundenImportDialog.h"
#include "cards/RegisterCards.h"
#include "database/slots/DatabaseTables.h"
#include "records/CArchive.h"
#include "records/CKinder.h"
#include "records/GlobalConstants.h"
#include "ui/CSortListCtrl.h"
#include "ui/RequiredChild.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCaption = "Kundendaten importieren ...";

using test_records::Kunde;

// A customer that fails the validity rules: it has no name.
CKunde Nameless(int nr) { return Kunde({.nr = nr, .status = 2, .anrede = 1}); }

std::string CustomerFile(const std::vector<CKunde>& records) {
  return DatabaseFileBytes(records, CurrencyLabelOf(kKunde));
}

class KundenImportTest : public CardTestFixture {
 protected:
  std::string WriteFile(const std::vector<CKunde>& records) {
    const fs::path path = ProgramPath("fremd.dat");
    std::ofstream(path, std::ios::binary) << CustomerFile(records);
    return path.string();
  }
  // Customers of the document's database with the numbers.
  void StoreKunden(std::initializer_list<int> numbers) {
    std::vector<CKunde> kunden;
    for (int nr : numbers) {
      kunden.push_back(Kunde({.nr = nr, .status = 2, .anrede = 1, .vorname = "Da", .nachname = "Schon"}));
    }
    Doc().Databases.Kunden.InsertAll(kunden);
  }
  CKunde StoredByName(const char* nachname, const char* vorname) {
    const CKundeArray& kunden = Doc().Databases.Kunden;
    for (int i = 0; i < kunden.GetCount(); ++i) {
      const CKunde& k = kunden.At(i);
      if (k.GetNachname().ToUtf8() == nachname && k.GetVorname().ToUtf8() == vorname) return k;
    }
    ADD_FAILURE() << "no customer " << vorname << " " << nachname;
    return CKunde();
  }
  static CSortListCtrl* List(CKundenImportDialog* d) {
    return RequiredChild<CSortListCtrl>(d, "customersList");
  }
  static QString Counter(CKundenImportDialog* d, const char* name) {
    return RequiredChild<QLineEdit>(d, name)->text();
  }
  static bool Enabled(CKundenImportDialog* d, const char* name) {
    return RequiredChild<QWidget>(d, name)->isEnabled();
  }
  static void Select(CKundenImportDialog* d, const std::vector<int>& rows) {
    List(d)->SelectRows(rows, rows.empty() ? -1 : rows.front());
  }
  static void PressEnter(CKundenImportDialog* d) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d, &enter);
  }
  static std::string Question(const char* count, const char* what) {
    return std::string(kCaption) + " | Die angegebene Kundendatenbank enthält " + count +
           " mit " + what +
           ". \n\nWählen Sie \"Ok\" um den Importiervorgang fortzusetzen.\n"
           "Wählen Sie \"Abbrechen\" um den Importiervorgang abzubrechen.";
  }
};

TEST_F(KundenImportTest, PartnersBecomeInlineAndTheCustomersFillTheGapsInListOrder) {
  StoreKunden({10000, 10002, 10004});
  CKunde anna = Kunde(
      {.nr = 10005, .status = 2, .anrede = 1, .vorname = "Anna", .nachname = "Berger", .partnerNr = 10009});
  anna.SetGeburtsdatum(CDatum(1970, 3, 4));
  anna.SetBemerkungen(CStr("Alt"));
  CKunde carl = Kunde(
      {.nr = 10009, .status = 2, .anrede = 1, .vorname = "Carl", .nachname = "Berger", .partnerNr = 10005});
  carl.SetAnrede(2);
  carl.SetGeburtsdatum(CDatum(1968, 11, 20));
  const CKunde zora = Kunde({.nr = 10001, .status = 2, .anrede = 1, .vorname = "Zora", .nachname = "Zeller"});
  const std::string path = WriteFile({zora, anna, carl});

  CKundenImportDialog dialog(Doc().Databases, path);
  const int result = RunWith(dialog, [&](CKundenImportDialog* d) {
    ASSERT_EQ(List(d)->GetItemCount(), 3);
    EXPECT_EQ(List(d)->GetItemText(0, 0).ToUtf8(), "Anna");
    EXPECT_EQ(List(d)->GetItemText(1, 0).ToUtf8(), "Carl");
    EXPECT_EQ(List(d)->GetItemText(2, 0).ToUtf8(), "Zora");
    EXPECT_EQ(Counter(d, "totalCountEdit"), "3");
    EXPECT_EQ(Counter(d, "markedCountEdit"), "0");
    Prompts().Script(PromptAnswer::No);
    PressEnter(d);  // Enter asks first; No keeps the dialog open
    EXPECT_TRUE(d->isVisible());
    PressEnter(d);
  });
  EXPECT_EQ(result, CBasisDialog::kIdOk);
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                std::string(kCaption) + " | Sollen die aufgelisteten Kunden jetzt angelegt werden?",
                std::string(kCaption) + " | Sollen die aufgelisteten Kunden jetzt angelegt werden?",
                std::string(kCaption) + " | Es wurden 3 Kunden angelegt."}));

  const CKunde newAnna = StoredByName("Berger", "Anna");
  const CKunde newCarl = StoredByName("Berger", "Carl");
  const CKunde newZora = StoredByName("Zeller", "Zora");
  EXPECT_EQ(newAnna.GetKundenNr(), 10001);
  EXPECT_EQ(newCarl.GetKundenNr(), 10003);
  EXPECT_EQ(newZora.GetKundenNr(), 10005);
  EXPECT_EQ(Doc().Databases.Kunden.GetCount(), 6);

  EXPECT_EQ(newAnna.GetPartnerNr(), 0);
  EXPECT_EQ(newAnna.GetPartnerAnrede(), 2);
  EXPECT_EQ(newAnna.GetPartnerVorname().ToUtf8(), "Carl");
  EXPECT_EQ(newAnna.GetPartnerNachname().ToUtf8(), "Berger");
  EXPECT_TRUE(newAnna.GetPartnerGeburtsdatum() == CDatum(1968, 11, 20));
  EXPECT_EQ(newCarl.GetPartnerNr(), 0);
  EXPECT_EQ(newCarl.GetPartnerAnrede(), 1);
  EXPECT_EQ(newCarl.GetPartnerVorname().ToUtf8(), "Anna");
  EXPECT_TRUE(newCarl.GetPartnerGeburtsdatum() == CDatum(1970, 3, 4));

  for (const CKunde& k : {newAnna, newCarl, newZora}) {
    EXPECT_EQ(k.GetStatus(), CKundenImportDialog::kImportedStatus);
    EXPECT_EQ(k.GetFieldText(2).ToUtf8(), "Übernommener Kunde");
  }
  EXPECT_EQ(newAnna.GetBemerkungen().Bytes(),
            "Alt\r\n\r\n### \xDC" "bernommener Kunde hatte die Kundennummer 10005 und den Status "
            "\"Stammkunde\"\r\n");
  EXPECT_EQ(newZora.GetBemerkungen().Bytes(),
            "\r\n\r\n### \xDC" "bernommener Kunde hatte die Kundennummer 10001 und den Status "
            "\"Stammkunde\"\r\n");
  // One save wrote the customers' file.
  EXPECT_EQ(Doc().Databases.GetLastWrittenFlags() & kDbKunden, kDbKunden);
}

TEST_F(KundenImportTest, InvalidCustomersAreCountedInTheQuestionAndCancelImportsNothing) {
  struct Case {
    std::vector<CKunde> file;
    const char* count;
  };
  const CKunde eva1 = Kunde({.nr = 10001, .status = 2, .anrede = 1, .vorname = "Eva", .nachname = "Eck"});
  const CKunde eva2 = Kunde({.nr = 10002, .status = 2, .anrede = 1, .vorname = "Eva", .nachname = "Eck"});
  const Case cases[] = {
      {{eva1, Nameless(10002)}, "einen Datensatz"},
      {{Nameless(10001), eva2, Nameless(10003), Nameless(10004)}, "3 Datensätze"},
  };
  for (const Case& c : cases) {
    Prompts().Reset();
    Prompts().Script(PromptAnswer::Cancel);
    CKundenImportDialog dialog(Doc().Databases, WriteFile(c.file));
    EXPECT_EQ(dialog.DoModal(), CBasisDialog::kIdCancel) << c.count;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Question(c.count, "unzulässigen Daten")});
    EXPECT_EQ(Doc().Databases.Kunden.GetCount(), 0);
  }

  // Going on lists the valid customers only.
  Prompts().Reset();
  CKundenImportDialog dialog(Doc().Databases, WriteFile(cases[1].file));
  RunWith(dialog, [](CKundenImportDialog* d) {
    EXPECT_EQ(List(d)->GetItemCount(), 1);
    EXPECT_EQ(Counter(d, "totalCountEdit"), "1");
  });
}

TEST_F(KundenImportTest, DeadPartnerLinksAreClearedWhenTheUserGoesOn) {
  const std::vector<CKunde> file = {
      Kunde({.nr = 10001, .status = 2, .anrede = 1, .vorname = "Ida", .nachname = "Igel", .partnerNr = 10050}),
      Kunde({.nr = 10002, .status = 2, .anrede = 1, .vorname = "Udo", .nachname = "Uhl", .partnerNr = 10060}),
      Kunde({.nr = 10003, .status = 2, .anrede = 1, .vorname = "Ole", .nachname = "Ost", .partnerNr = 10004}),
      Kunde({.nr = 10004, .status = 2, .anrede = 1, .vorname = "Ina", .nachname = "Ost", .partnerNr = 10003})};
  Prompts().Script(PromptAnswer::Cancel);
  CKundenImportDialog refused(Doc().Databases, WriteFile(file));
  EXPECT_EQ(refused.DoModal(), CBasisDialog::kIdCancel);
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{Question("2 Datensätze", "toten Links zu Partnerdaten")});

  Prompts().Reset();
  CKundenImportDialog dialog(Doc().Databases, WriteFile(file));
  EXPECT_EQ(RunWith(dialog, [](CKundenImportDialog* d) { d->OkButton()->click(); }),
            CBasisDialog::kIdOk);
  ASSERT_EQ(Doc().Databases.Kunden.GetCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Doc().Databases.Kunden.At(i).GetPartnerNr(), 0) << i;
  EXPECT_TRUE(StoredByName("Igel", "Ida").GetPartnerNachname().IsEmpty());
  EXPECT_EQ(StoredByName("Ost", "Ole").GetPartnerVorname().ToUtf8(), "Ina");
  EXPECT_EQ(BoxTexts().back(), std::string(kCaption) + " | Es wurden 4 Kunden angelegt.");
}

TEST_F(KundenImportTest, TheDatabaseLimitKeepsOkDisabledUntilEnoughCustomersAreRemoved) {
  std::vector<CKunde> full;
  for (int nr = 10000; nr < 10000 + 89990; ++nr) {
    full.push_back(Kunde({.nr = nr, .status = 2, .anrede = 1, .vorname = "Voll", .nachname = "Bestand"}));
  }
  Doc().Databases.Kunden.InsertAll(full);
  std::vector<CKunde> file;
  for (int nr = 20000; nr < 20011; ++nr) {
    const std::string nachname = CStr::Format("N%02d", nr - 20000).ToUtf8();
    file.push_back(
        Kunde({.nr = nr, .status = 2, .anrede = 1, .vorname = "Neu", .nachname = nachname.c_str()}));
  }

  // Ten fit.
  CKundenImportDialog ten(Doc().Databases,
                          WriteFile(std::vector<CKunde>(file.begin(), file.begin() + 10)));
  RunWith(ten, [](CKundenImportDialog* d) { EXPECT_TRUE(Enabled(d, "okButton")); });
  EXPECT_TRUE(BoxTexts().empty());

  // Eleven are announced; OK waits for one removal.
  CKundenImportDialog eleven(Doc().Databases, WriteFile(file));
  RunWith(eleven, [](CKundenImportDialog* d) {
    EXPECT_FALSE(Enabled(d, "okButton"));
    EXPECT_FALSE(Enabled(d, "removeButton"));
    EXPECT_FALSE(Enabled(d, "resetButton"));

    std::vector<int> all;
    for (int row = 0; row < 11; ++row) all.push_back(row);
    Select(d, all);
    EXPECT_EQ(Counter(d, "markedCountEdit"), "11");
    EXPECT_FALSE(Enabled(d, "removeButton"));  // not every customer at once

    Select(d, {4});
    ASSERT_TRUE(Enabled(d, "removeButton"));
    RequiredChild<QPushButton>(d, "removeButton")->click();
    EXPECT_EQ(Counter(d, "totalCountEdit"), "10");
    EXPECT_EQ(List(d)->GetItemText(4, 1).ToUtf8(), "N05");
    EXPECT_TRUE(Enabled(d, "okButton"));
    EXPECT_TRUE(Enabled(d, "resetButton"));

    RequiredChild<QPushButton>(d, "resetButton")->click();
    EXPECT_EQ(Counter(d, "totalCountEdit"), "11");
    EXPECT_EQ(Counter(d, "markedCountEdit"), "0");
    EXPECT_FALSE(Enabled(d, "okButton"));
    EXPECT_FALSE(Enabled(d, "resetButton"));
  });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            std::string(kCaption) +
                            " | Die Kundendatenbank ist zu voll und kann nicht mehr alle "
                            "Datensätze importieren!"});
  EXPECT_EQ(Doc().Databases.Kunden.GetCount(), 89990);
}

TEST_F(KundenImportTest, ARefusedSaveImportsNothing) {
  const std::string path =
      WriteFile({Kunde({.nr = 10001, .status = 2, .anrede = 1, .vorname = "Ida", .nachname = "Igel"}),
                 Kunde({.nr = 10002, .status = 2, .anrede = 1, .vorname = "Udo", .nachname = "Uhl"})});
  CKinder orphan;  // a child of a customer that does not exist fails the check
  orphan.SetKundenNr(10099);
  orphan.SetKindVorname(CStr("Lena"));
  Doc().Databases.Kinder.Insert(orphan);

  CKundenImportDialog dialog(Doc().Databases, path);
  EXPECT_EQ(RunWith(dialog, [](CKundenImportDialog* d) { d->OkButton()->click(); }),
            CBasisDialog::kIdOk);
  EXPECT_EQ(Doc().Databases.Kunden.GetCount(), 0);
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().back(), std::string(kCaption) + " | Das Anlegen der Kunden ist fehlgeschlagen!");
}

TEST_F(KundenImportTest, AnUnreadableOrEmptyFileClosesTheDialog) {
  CKundenImportDialog missing(Doc().Databases, ProgramPath("fehlt.dat").string());
  EXPECT_EQ(missing.DoModal(), CBasisDialog::kIdCancel);
  EXPECT_EQ(BoxTexts().back(),
            std::string(kCaption) +
                " | Der Importiervorgang wird abgebrochen, weil die angegebene\nKundendatenbank "
                "nicht ordnungsgemäß geladen werden konnte!");

  Prompts().Reset();
  CKundenImportDialog empty(Doc().Databases, WriteFile({}));
  EXPECT_EQ(empty.DoModal(), CBasisDialog::kIdCancel);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            std::string(kCaption) +
                            " | Die angegebene Kundendatenbank enthält keine importierbaren "
                            "Datensätze!"});
}

}  // namespace

namespace {

TEST_F(KundenImportTest, TheCommandImportsTheChosenFileAndRebuildsTheList) {
  const std::string path =
      WriteFile({Kunde({.nr = 10001, .status = 2, .anrede = 1, .vorname = "Ida", .nachname = "Igel"}),
                 Kunde({.nr = 10002, .status = 2, .anrede = 1, .vorname = "Udo", .nachname = "Uhl"})});
  RegisterCards(Doc().Entries);
  ASSERT_TRUE(Doc().Databases.DatFilter.SetKunFilter(0xFF));  // imported customers shown
  Doc().ShowList(kKunde, 0, false);
  ASSERT_EQ(Doc().Lists[kKunde].RowCount, 0);

  // Cancelling the file dialog opens nothing.
  QString title;
  QString folder;
  WhenModal<QFileDialog>([&](QFileDialog* files) {
    title = files->windowTitle();
    folder = files->directory().absolutePath();
  });
  Doc().OnImportKunden();
  EXPECT_EQ(title, QStringLiteral("Kundendaten importieren ..."));
  EXPECT_EQ(QDir(folder), QDir(QString::fromStdString(Doc().Databases.GetProgramDir() + "backup/")));
  EXPECT_TRUE(BoxTexts().empty());

  WhenModal<QFileDialog>([&](QFileDialog* files) { ChooseFile(files, path); });
  WhenModal<CKundenImportDialog>([](CKundenImportDialog* d) {
    d->OkButton()->click();
  });
  Doc().OnImportKunden();
  EXPECT_EQ(Doc().Databases.Kunden.GetCount(), 2);
  EXPECT_EQ(Doc().Lists[kKunde].RowCount, 2);
}

}  // namespace
