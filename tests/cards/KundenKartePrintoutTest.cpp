#include "cards/KundenKartePrintout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>

#include "CardPdfPrinter.h"
#include "KundenKarteFixture.h"
#include "PdfReadBack.h"
#include "cards/CKundenDruckDialog.h"

namespace {

using test_records::Kind;

using D = CKundenDruckDialog;

// The customer card over the application's printer printing to a PDF file,
// whose print dialog is answered with OK and counted.
class KundenKartePrintoutTest : public KundenKarteFixture {
 protected:
  void SetUp() override {
    KundenKarteFixture::SetUp();
    pdf_.SetUp(Doc().Databases);
  }
  void TearDown() override {
    pdf_.TearDown();
    KundenKarteFixture::TearDown();
  }

  QString PdfPath() const { return pdf_.Path(); }
  int PrintDialogs() const { return pdf_.Dialogs(); }

  // Customer 10000 "Anna Alt" with two children and some skin and
  // nutrition answers.
  void AddAnna() {
    CKunde anna =
        test_records::Kunde({.nr = 10000, .status = 1, .anrede = 0, .vorname = "Anna", .nachname = "Alt"});
    anna.SetGeburtsdatum(CDatum(1980, 5, 17));
    anna.SetBemerkungen("Mag keine Parfums");
    anna.GetSkinData().SetMakeupFlag(0, true);
    anna.GetSkinData().SetNotiz("Trockene Haut");
    anna.GetHealthData().SetGewicht(60);
    anna.GetHealthData().SetZaehler(8, 3);
    anna.GetHealthData().SetNotiz("Trinkt zu wenig");
    Add(anna);
    Add(Kind(kKind, {.kundenNr = 10000, .kindVorname = "Clara"}));
    Add(Kind(kKind, {.kundenNr = 10000, .kindVorname = "Dora"}));
  }

  // Runs the card of the customer, clicks its print button and answers the
  // options dialog with the boxes of the mask and OK (-1: as they start);
  // the boxes as the dialog showed them at first.
  int PrintCard(int nr, int mask) {
    int shown = -1;
    CKundenKarteDialog card(&Doc(), Stored(nr), false);
    RunWith(card, [&](CKundenKarteDialog* c) {
      WhenOpen<D>([&](D* options) {
        shown = CheckedBoxes(options);
        for (int i = 0; i < D::kSectionCount && mask >= 0; ++i) {
          SectionBox(options, i)->setChecked(((mask >> i) & 1) != 0);
        }
        Click(options, "okButton");
      });
      Click(c, "printButton");
    });
    return shown;
  }

  // The options' box of section i (bit i of the mask).
  static QCheckBox* SectionBox(const QWidget* options, int i) {
    static constexpr const char* kBoxes[D::kSectionCount] = {
        "customerDataCheck", "indicatorsCheck", "remarksCheck",         "childrenCheck",
        "productsCheck",     "skinCheck",       "nutritionCheck", "presentedGroupsCheck",
        "vacationsCheck"};
    return Get<QCheckBox>(options, kBoxes[i]);
  }

  static int CheckedBoxes(const D* options) {
    int mask = 0;
    for (int i = 0; i < D::kSectionCount; ++i) {
      if (SectionBox(options, i)->isChecked()) mask |= 1 << i;
    }
    return mask;
  }

  QString Printed() const { return PdfText(PdfPath()); }

 private:
  CardPdfPrinter pdf_{"kunde.pdf"};
};

// Every section, in the printed order, under the card's title; the page
// header names the observation periods.
TEST_F(KundenKartePrintoutTest, AllSectionsPrintInOrderUnderTheTitle) {
  AddAnna();
  CDatabaseSet& db = Doc().Databases;
  CGruppe pflege;
  pflege.SetGruppenNr(7);
  pflege.SetName("Pflegeserie");
  pflege.SetStatus(1);
  CGruppe alt = pflege;
  alt.SetGruppenNr(8);
  alt.SetName("Ausgelaufen");
  alt.SetStatus(2);
  db.InsertRecord(db.Gruppen, pflege, false, kDbGruppen);
  db.InsertRecord(db.Gruppen, alt, false, kDbGruppen);
  db.DatFilter.SetGrpFilter(1);
  db.DatFilter.SetDaltModus(CDatFilter::kAllData);
  CUmsatz sale;
  sale.SetKundenNr(10000);
  sale.SetBestellNr("B-1234");
  sale.SetKaufDatum(CDatum(2025, 3, 1));
  db.InsertUmsatz(sale, false);
  CUrlaub urlaub;
  urlaub.SetKundenNr(10000);
  urlaub.SetAbreise(CDatum(2025, 7, 1));
  urlaub.SetReiseziel("Rimini");
  db.InsertRecord(db.Urlaube, urlaub, false, kDbUrlaube);

  EXPECT_EQ(PrintCard(10000, -1), kunden_karte_printout::kAllSections);
  EXPECT_EQ(PrintDialogs(), 1);
  const QString text = Printed();
  const char* const inOrder[] = {
      "Beobachtungszeitraum BZR1:",
      "Kundenkarteikarte Nr. 10000 - Kundendaten",
      "Samstag 17.05.1980",
      "Kundenkarteikarte Nr. 10000 - Umsatzzahlen und Performance Indikatoren",
      "Kundenkarteikarte Nr. 10000 - Bemerkungen",
      "Mag keine Parfums",
      "Clara",
      "Dora",
      "Kundenkarteikarte Nr. 10000 - Verwendete Produkte (Alle Daten)",
      "B-1234",
      "Kundenkarteikarte Nr. 10000 - Informationen zur Schminkberatung",
      "Kundenkarteikarte Nr. 10000 - Informationen zum Hautbild",
      "Kundenkarteikarte Nr. 10000 - Bemerkungen und Wuschhautbild",
      "Trockene Haut",
      "Kundenkarteikarte Nr. 10000 - Erstanalyse, Veränderungen und Bemerkungen",
      "Trinkt zu wenig",
      "Kundenkarteikarte Nr. 10000 - Angaben zu Körpermaß",
      "Kundenkarteikarte Nr. 10000 - Informationen zur Lebenssituation",
      "Kundenkarteikarte Nr. 10000 - Informationen zum Ernährungsverhalten",
      "Kundenkarteikarte Nr. 10000 - Insgesamt vorgestellte (aktive) Produktgruppen:",
      "Pflegeserie",
      "Kundenkarteikarte Nr. 10000 - Kundenurlaubsliste (Alle Daten)",
      "Rimini",
  };
  qsizetype from = 0;
  for (const char* expected : inOrder) {
    const qsizetype at = text.indexOf(QString::fromUtf8(expected), from);
    EXPECT_GE(at, 0) << expected;
    if (at >= 0) from = at;
  }
  EXPECT_EQ(text.count(QStringLiteral("- Kinderdaten")), 2);
  EXPECT_FALSE(text.contains(QStringLiteral("Ausgelaufen")));
  EXPECT_TRUE(
      text.contains(QRegularExpression(QStringLiteral("09\\. \\|\\s+03\\s+\\| Einh\\. Käse"))));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("01\\. \\|\\s+00\\s+\\| Einh\\."))));
  // Height 0: no body-mass index to compute.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Body Mass Index:\\s+0\\s*\\n"))));
}

// The food lines are formats: the counter in two digits for "%s", "%%" a
// per cent sign; a counter that is not 0 marks its line.
TEST_F(KundenKartePrintoutTest, FoodLinesCarryTheCounterAndItsMark) {
  CKunde kunde =
      test_records::Kunde({.nr = 10000, .status = 1, .anrede = 0, .vorname = "Anna", .nachname = "Alt"});
  kunde.GetHealthData().SetZaehler(8, 3);
  kunde.GetHealthData().SetZaehler(78, 12);
  const std::vector<CKinder> none;
  const std::vector<CKaufListe> noPurchases;
  const auto blocks =
      kunden_karte_printout::MakeBlocks(Doc().Databases, {kunde, none, noPurchases}, 1 << 6);
  ASSERT_EQ(blocks.size(), 4U);
  const auto& food = std::get<CPrintTableEx>(blocks[3]);
  ASSERT_EQ(food.GetGroupCount(), 14);
  const struct {
    int group, index;
    const char* text;
    bool marked;
  } lines[] = {
      {0, 0, "01. |  00  |  Einh. Schwarzbrot (Scheibe, 40 g)", false},
      {1, 3, "09. |  03  |  Einh. Käse unter 40 % Fett (Belag, 35 g)", true},
      {13, 5, "79. |  12  |  Einh. Spirituosen, Likör (Gläschen, 20 g)", true},
  };
  for (const auto& line : lines) {
    EXPECT_EQ(food.GetEntry(line.group, line.index).ToUtf8(), line.text);
    EXPECT_EQ(food.IsMarked(line.group, line.index), line.marked) << line.text;
  }
  const auto& body = std::get<CPrintSection>(blocks[1]);
  EXPECT_EQ(body.GetLabels()[2].ToUtf8(), "Body Mass Index:");
  EXPECT_EQ(body.GetValues()[2].ToUtf8(), "0");
}

// Only the remarks: no period line in the header, no other block; the next
// printout starts with the boxes last confirmed.
TEST_F(KundenKartePrintoutTest, TheRemarksAlonePrintWithoutPeriods) {
  AddAnna();
  PrintCard(10000, 1 << 2);
  const QString text = Printed();
  EXPECT_TRUE(text.contains(QStringLiteral("Kundenkarteikarte Nr. 10000 - Bemerkungen")));
  EXPECT_TRUE(text.contains(QStringLiteral("Mag keine Parfums")));
  for (const char* absent : {"Beobachtungszeitraum", "Kundendaten", "Kinderdaten", "Clara"}) {
    EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
  }
  EXPECT_EQ(PdfInfo(PdfPath()).pages, 1);
  EXPECT_EQ(Platform::GetProfile().GetInt("KunDlg", "KunPrtMode", -1), 1 << 2);
  EXPECT_EQ(PrintCard(10000, 1 << 2), 1 << 2);
}

// One block per child, none without children.
TEST_F(KundenKartePrintoutTest, EachChildPrintsItsOwnBlock) {
  AddKunden(2);
  for (const char* name : {"Clara", "Dora", "Emil"}) Add(Kind(kKind, {.kundenNr = 10001,
                                                                      .kindVorname = name}));
  for (const auto& [nr, blocks] : {std::pair{10000, 0}, std::pair{10001, 3}}) {
    SCOPED_TRACE(nr);
    PrintCard(nr, (1 << 0) | (1 << 3));
    const QString text = Printed();
    EXPECT_TRUE(text.contains(QStringLiteral("Nr. %1 - Kundendaten").arg(nr)));
    EXPECT_EQ(text.count(QStringLiteral("- Kinderdaten")), blocks);
  }
}

// The vacation table holds every vacation of the customer, whatever the data
// filter's years, latest departure first.
TEST_F(KundenKartePrintoutTest, VacationsPrintLatestFirst) {
  AddKunden(2);
  CDatabaseSet& db = Doc().Databases;
  const struct {
    int nr;
    CDatum from;
    const char* ziel;
  } trips[] = {
      {10000, CDatum(1999, 7, 1), "Rimini"},
      {10000, CDatum(2024, 2, 10), "Wien"},
      {10001, CDatum(2024, 3, 1), "Paris"},
      {10000, CDatum(2011, 8, 5), "Kreta"},
  };
  for (const auto& trip : trips) {
    CUrlaub urlaub;
    urlaub.SetKundenNr(trip.nr);
    urlaub.SetAbreise(trip.from);
    urlaub.SetRueckkunft(trip.from.AddDays(7));
    urlaub.SetReiseziel(trip.ziel);
    db.InsertRecord(db.Urlaube, urlaub, false, kDbUrlaube);
  }
  PrintCard(10000, 1 << 8);
  const QString text = Printed();
  EXPECT_TRUE(text.contains(QStringLiteral("Abreisedatum")));
  const qsizetype wien = text.indexOf(QStringLiteral("Wien"));
  const qsizetype kreta = text.indexOf(QStringLiteral("Kreta"));
  const qsizetype rimini = text.indexOf(QStringLiteral("Rimini"));
  EXPECT_GE(wien, 0);
  EXPECT_LT(wien, kreta);
  EXPECT_LT(kreta, rimini);
  EXPECT_FALSE(text.contains(QStringLiteral("Paris")));
}

// Nothing is printed, and no printer asked for, when the user cancels the
// options or confirms them without any section.
TEST_F(KundenKartePrintoutTest, NoSectionOrCancelPrintsNothing) {
  AddKunden(1);
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel);
    CKundenKarteDialog card(&Doc(), Stored(10000), false);
    RunWith(card, [&](CKundenKarteDialog* c) {
      WhenOpen<D>([&](D* options) {
        if (cancel) {
          Click(options, "cancelButton");
          return;
        }
        for (int i = 0; i < D::kSectionCount; ++i) {
          SectionBox(options, i)->setChecked(false);
        }
        Click(options, "okButton");
      });
      Click(c, "printButton");
    });
    EXPECT_EQ(PrintDialogs(), 0);
    EXPECT_FALSE(QFile::exists(PdfPath()));
  }
  // The confirmed empty choice is kept; the cancelled one changed nothing.
  EXPECT_EQ(Platform::GetProfile().GetInt("KunDlg", "KunPrtMode", -1), 0);
}

// An edited card asks to save first: Cancel prints nothing and opens no
// options; Yes saves and prints the saved data.
TEST_F(KundenKartePrintoutTest, AnEditedCardIsSavedBeforeItPrints) {
  AddKunden(1);
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save);
    Prompts().Reset();
    Prompts().Script(save ? PromptAnswer::Yes : PromptAnswer::Cancel);
    bool offered = false;
    CKundenKarteDialog card(&Doc(), Stored(10000), false);
    RunWith(card, [&](CKundenKarteDialog* c) {
      Type(c, "townEdit", "Graz");
      if (save) {
        WhenOpen<D>([&](D* options) {
          offered = true;
          Click(options, "okButton");
        });
      }
      Click(c, "printButton");
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Kundendaten speichern ... | Möchten Sie diesen Kundendatensatz "
                              "jetzt speichern?"}));
    EXPECT_EQ(offered, save);
    EXPECT_EQ(Stored(10000).GetOrt().ToUtf8(), save ? "Graz" : "");
    EXPECT_EQ(QFile::exists(PdfPath()), save);
  }
  EXPECT_TRUE(Printed().contains(QStringLiteral("Graz")));
}

// Box i shows bit i of the mask; Enter confirms the boxes as ticked.
TEST_F(KundenKartePrintoutTest, TheOptionsShowAndGiveBackTheMask) {
  D options(0x105);
  int shown = -1;
  QTimer::singleShot(0, &options, [&] {
    shown = CheckedBoxes(&options);
    SectionBox(&options, 1)->setChecked(true);
    SectionBox(&options, 8)->setChecked(false);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&options, &enter);
  });
  EXPECT_EQ(options.DoModal(), CBasisDialog::kIdOk);
  EXPECT_EQ(shown, 0x105);
  EXPECT_EQ(options.GetMask(), 0x007);
  EXPECT_EQ(options.windowTitle().toStdString(), "Kundenkarteikarte drucken ...");
}

// A stored mask counts by its low nine bits only.
TEST_F(KundenKartePrintoutTest, TheStoredMaskKeepsItsLowNineBits) {
  const struct {
    int stored, shown;
  } cases[] = {{-1, 0x1FF}, {0x3FF, 0x1FF}, {0x205, 0x005}, {0, 0}};
  for (const auto& c : cases) {
    Platform::GetProfile().WriteInt("KunDlg", "KunPrtMode", c.stored);
    EXPECT_EQ(kunden_karte_printout::LoadMask(), c.shown) << c.stored;
  }
}

}  // namespace
