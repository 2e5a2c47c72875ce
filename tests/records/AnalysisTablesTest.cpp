#include <gtest/gtest.h>

#include <span>
#include <string>

#include "records/AnalysisTables.h"
#include "records/CKundeHealthData.h"
#include "records/CKundeSkinData.h"
#include "text/CStr.h"

namespace {

// A caption with the length of its run and the first and last item of it.
struct RunCase {
  const char* caption;
  int count;
  const char* first;
  const char* last;
};

const RunCase kMakeupRuns[] = {
    {"Farbtyp:", 4, "Frühling", "Winter"},
    {"Gesichtsform:", 6, "Oval", "Trapez- / Birnenförmig"},
    {"Kürzeste Zone:", 3, "Zone 1", "Zone 3"},
    {"Brillen / Kontaktlinsen:", 6, "Kurzsichtig (verkleinert)", "Getönte Kontaktlinsen"},
    {"Stirn:", 6, "Hoch", "Fliehend"},
    {"Augenbrauen:", 8, "Kurz", "Korrigiert"},
    {"Augenbrauenhöhe:", 3, "Niedrig", "Hoch"},
    {"Augen-Lidform:", 8, "Schlupflid", "Lange Augen"},
    {"Augenabstand:", 3, "Zu eng", "Zu weit"},
    {"Augenfarbe:", 4, "Blau", "Grau"},
    {"Farbe der Iris:", 3, "Weiß", "Gerötet"},
    {"Augenlage:", 3, "Aufsteigende Augen", "Abfallende Augen"},
    {"Nase:", 9, "Zu kurze Nase", "Stupsnase"},
    {"Lippen:", 7, "Aufsteigende Lippen", "Schmollmund"},
    {"Kinn:", 5, "Langes Kinn", "Energisches Kinn"},
};

const RunCase kSkinRuns[] = {
    {"Fettgehalt:", 5, "Sehr fettarm", "Fett"},
    {"Verhornung:", 3, "Normal", "Stark"},
    {"Dicke Epidermis:", 3, "Dünn", "Dick"},
    {"Empfindlichkeit:", 3, "Keine", "Sehr"},
    {"Sensibilität:", 3, "Keine", "Sehr"},
    {"Reagibilität:", 3, "Keine", "Sehr"},
    {"Durchblutung:", 2, "Gut", "Schlecht"},
    {"Porigkeit:", 4, "Klein", "Groß"},
    {"Spannung:", 4, "Schlaff", "Unelastisch"},
    {"Feucht.-Hornschicht:", 4, "Normal", "Fehlt"},
    {"Feucht.-Hauttiefe:", 4, "Normal", "Fehlt"},
    {"Besonderheiten:", 10, "Offene Komedonen", "Sommersprossen"},
    {"Dekollete:", 6, "Trockene Haut", "Unelastisch"},
    {"Augen:", 5, "Fältchen", "Feuchtigkeitsmangel"},
    {"Allgemeines:", 7, "Allergien", "Koffein / Teein"},
};

const RunCase kNutritionRuns[] = {
    {"0. PERSÖNLICHE LEBENSSITUATION:", 8, "0.1. Bewältigt große körperliche Leistung",
     "0.8. Macht Reduktionskost"},
    {"1. GEDÄCHTNISSCHWÄCHE UND KONZENTRATIONSMANGEL:", 9,
     "1.1. Fühlt sich am Nachmittag genau so wach wie am Morgen",
     "1.9. Kann der Handlung eines Buches konzentriert folgen"},
    {"2. KRAMPFADERN UND HÄMORRHOIDEN:", 8, "2.1. Leidet häufig unter Juckreiz",
     "2.8. Leidet gelegentlich unter Krämpfen in den Beinen"},
    {"3. DURCHFALL, BLÄHUNGEN UND VERSTOPFUNGEN:", 8, "3.1. Hat manchmal Durchfall durch Stress",
     "3.8. Leidet unter Hautausschlag"},
    {"4. ENTZÜNDUNGEN UND ERKÄLTUNGEN:", 10, "4.1. Ist häufig unnormal müde",
     "4.10. Kleine Wunden heilen nur langsam"},
    {"5. LÖCHER IN DEN ZÄHNEN, ZAHLFLEISCHBLUTEN UND -SCHWUND:", 8,
     "5.1. Hat manchmal ein störendes Druckgefühl im Gebiss",
     "5.8. Das Zahnfleisch ist manchmal gerötet oder geschwollen"},
    {"6. RÜCKENSCHMERZEN UND BANDSCHEIBENBESCHWERDEN:", 10,
     "6.1. Ist nach längerem Sitzen beim Aufstehen Steif",
     "6.10. Haltung ist morgens gerader als abends"},
    {"7. JUCKREIZ, HAUTAUSSCHLAG UND ENTZÜNDUNGEN:", 9,
     "7.1. Hat oft blaue Flecken oder geplatzte Äderchen",
     "7.9. Die Haut ist an der Oberarminnenseite weicher als im Gesicht"},
    {"8. HEUSCHNUPFEN, ASTHMA UND ENTZÜNDUNGEN:", 10, "8.1. Hat Haarausfall",
     "8.10. Ist oft müde und schlapp"},
    {"9. EIN- UND DURCHSCHLAFSTÖRUNGEN:", 10, "9.1. Braucht zum Einschlafen länger als 15 Minuten",
     "9.10. Hat belastende Träume"},
    {"10. NERVOSITÄT, GEREIZTHEIT UND ANGST:", 10, "10.1. Ist häufig depressiv",
     "10.10. Es fällt schwer, ruhig zu sitzen"},
};

const RunCase kFoodRuns[] = {
    {"BROT:", 5, "01. |  %s  |  Einh. Schwarzbrot (Scheibe, 40 g)",
     "05. |  %s  |  Einh. Knäcke, Zwieback (Stück, 20 g)"},
    {"BROTBELAG:", 5, "06. |  %s  |  Einh. Butter, Margarine (Aufstrich, 8 g)",
     "10. |  %s  |  Einh. Käse über 40 %% Fett (Belag, 35 g)"},
    {"KAFFEE, TEE, MILCH, EI:", 9, "11. |  %s  |  Einh. Kaffee (Tasse, 150 g)",
     "19. |  %s  |  Einh. Eier (Stück, 60 g)"},
    {"SUPPEN:", 2, "20. |  %s  |  Einh. Klare Suppe, Nudelsuppe (Teller, 250 g)",
     "21. |  %s  |  Einh. Gebundene Suppe, Gemüseeintopf (Teller, 250 g)"},
    {"GEMÜSE & SALAT:", 14, "22. |  %s  |  Einh. Rot-, Weißkohl, Sauerkraut (Portion, 200 g)",
     "35. |  %s  |  Einh. Fleisch-, Geflügelsalat (Tasse, 150 g)"},
    {"KARTOFFELN & BEILAGEN:", 7, "36. |  %s  |  Einh. Kartoffeln (Stück, 100 g)",
     "42. |  %s  |  Einh. Nudeln (Tasse, 100 g)"},
    {"FLEISCH:", 6, "43. |  %s  |  Einh. Schnitzel (Stück, 150 g)",
     "48. |  %s  |  Einh. Hackfleisch, Tartar (Tasse, 100 g)"},
    {"FISCH:", 5, "49. |  %s  |  Einh. Seelachs, Kabeljau, Schellfisch, gegart (Portion, 150 g)",
     "53. |  %s  |  Einh. Fischstäbchen (Stück, 30 g)"},
    {"FERTIG- & SCHNELLGERICHTE:", 3, "54. |  %s  |  Einh. Hamburger (Stück, 150 g)",
     "56. |  %s  |  Einh. Ravioli, Spaghetti, Lasagne (Portion, 400 g)"},
    {"FETTE & ÖLE:", 3, "57. |  %s  |  Einh. Kokosfett, Butterschmalz (Esslöffel, 12 g)",
     "59. |  %s  |  Einh. Olivenöl (Esslöffel, 12 g)"},
    {"OBST:", 7, "60. |  %s  |  Einh. Apfel, Birne (Stück, 125 g)",
     "66. |  %s  |  Einh. Mandarine, Clementine (Stück, 40 g)"},
    {"KUCHEN & DESSERT:", 4, "67. |  %s  |  Einh. Kuchen (Stück, 125 g)",
     "70. |  %s  |  Einh. Eis (Kugel, 30 g)"},
    {"SÜSSWAREN & SNACKS:", 3, "71. |  %s  |  Einh. Kekse, Lebkuchen (Stück, 10 g)",
     "73. |  %s  |  Einh. Nüsse (Esslöffel, 20 g)"},
    {"GETRÄNKE:", 6, "74. |  %s  |  Einh. Frucht-, Gemüsesaft (Glas, 200 g)",
     "79. |  %s  |  Einh. Spirituosen, Likör (Gläschen, 20 g)"},
};

void ExpectRuns(const GroupedTextTable& table, std::span<const RunCase> cases, int itemCount) {
  ASSERT_EQ(table.GroupCount(), static_cast<int>(cases.size()));
  ASSERT_EQ(table.ItemCount(), itemCount);
  for (int g = 0; g < table.GroupCount(); ++g) {
    const RunCase& c = cases[static_cast<std::size_t>(g)];
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(table.captions[static_cast<std::size_t>(g)], CStr(c.caption));
    EXPECT_EQ(table.RunLength(g), c.count);
    const int first = table.FirstItem(g);
    EXPECT_EQ(table.items[static_cast<std::size_t>(first)], CStr(c.first));
    EXPECT_EQ(table.items[static_cast<std::size_t>(first + c.count - 1)], CStr(c.last));
    EXPECT_EQ(table.GroupOf(first), g);
    EXPECT_EQ(table.GroupOf(first + c.count - 1), g);
  }
  EXPECT_EQ(table.FirstItem(table.GroupCount()), itemCount);
  EXPECT_EQ(table.GroupOf(itemCount), -1);
  EXPECT_EQ(table.GroupOf(-1), -1);
}

}  // namespace

TEST(AnalysisTables, EveryCaptionOwnsItsRunOfItems) {
  ExpectRuns(MakeupTable(), kMakeupRuns, 78);
  ExpectRuns(SkinTable(), kSkinRuns, 66);
  ExpectRuns(NutritionTable(), kNutritionRuns, 100);
  ExpectRuns(FoodTable(), kFoodRuns, 79);
}

TEST(AnalysisTables, OddSpellingsAreKeptAsTheProgramShowsThem) {
  EXPECT_EQ(SkinAttributeValues()[41], CStr("Teleangiektsien"));
  EXPECT_EQ(SkinAttributeValues()[63], CStr("Streßsituationen"));
  EXPECT_EQ(SkinAttributes()[12], CStr("Dekollete:"));
  EXPECT_EQ(NutritionSections()[5],
            CStr("5. LÖCHER IN DEN ZÄHNEN, ZAHLFLEISCHBLUTEN UND -SCHWUND:"));
  EXPECT_EQ(NutritionStatements()[59],
            CStr("6.9. Es fällte schwer, über längere Zeit gerade zu stehen"));
  EXPECT_EQ(NutritionStatements()[74], CStr("8.5. Hat oft  Hautjucken an diversen Körperstellen"));
  // Windows-1252 bytes, not UTF-8.
  EXPECT_EQ(SkinAttributeValues()[63].Bytes(), "Stre\xDFsituationen");
}

TEST(AnalysisTables, EveryStatementAndFoodStartsWithItsNumber) {
  const GroupedTextTable statements = NutritionTable();
  for (int g = 0; g < statements.GroupCount(); ++g) {
    for (int j = 0; j < statements.RunLength(g); ++j) {
      const std::string number = std::to_string(g) + "." + std::to_string(j + 1) + ". ";
      const CStr& text = statements.items[static_cast<std::size_t>(statements.FirstItem(g) + j)];
      EXPECT_EQ(text.Left(static_cast<int>(number.size())).Bytes(), number);
    }
  }
  for (int i = 0; i < kFoodItemCount; ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d. ", i + 1);
    EXPECT_EQ(FoodItems()[static_cast<std::size_t>(i)].Left(4).Bytes(), number);
  }
}

TEST(AnalysisTables, FoodTextsShowTheCounterWithTwoDigits) {
  struct Case {
    int item;
    int counter;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "01. |  00  |  Einh. Schwarzbrot (Scheibe, 40 g)"},
      {8, 5, "09. |  05  |  Einh. Käse unter 40 % Fett (Belag, 35 g)"},
      {9, 99, "10. |  99  |  Einh. Käse über 40 % Fett (Belag, 35 g)"},
      {78, 200, "79. |  200  |  Einh. Spirituosen, Likör (Gläschen, 20 g)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoodItemText(c.item, c.counter), CStr(c.text)) << c.item;
  }
  EXPECT_TRUE(FoodItemText(79, 1).IsEmpty());
  EXPECT_TRUE(FoodItemText(-1, 1).IsEmpty());
}

TEST(AnalysisTables, RemarkTemplateHasItsFixedText) {
  const CStr& text = NutritionRemarkTemplate();
  EXPECT_EQ(text.GetLength(), 462);
  EXPECT_EQ(text.Left(39), CStr("1.) Was wird für die Gesundheit getan:\n"));
  EXPECT_EQ(text.Right(18), CStr("\n7.) Bemerkungen:\n"));
  EXPECT_NE(text.Find(CStr("durchgeführt:\t\tJA/NEIN\n")), -1);
}

TEST(AnalysisFlags, FlagsAtTheEdgesOfTheirWords) {
  // Each flag set alone: exactly that flag reads as set, and it lands in the
  // word and bit i / 32, i % 32.
  for (int i : {0, 31, 32, 63, 64, 77}) {
    CKundeSkinData skin;
    skin.SetMakeupWord(i / 32, 1U << (i % 32));
    skin.SetHautbildWord(i / 32, 1U << (i % 32));
    for (int k = 0; k < kMakeupAttributeCount; ++k)
      EXPECT_EQ(skin.GetMakeupFlag(k), k == i) << i << " " << k;
    for (int k = 0; k < kSkinAttributeCount; ++k)
      EXPECT_EQ(skin.GetHautbildFlag(k), k == i) << i << " " << k;
  }
  for (int i : {0, 31, 32, 63, 64, 65, 95, 96, 99}) {
    CKundeHealthData health;
    health.SetAussageWord(i / 32, 1U << (i % 32));
    for (int k = 0; k < kNutritionStatementCount; ++k)
      EXPECT_EQ(health.GetAussageFlag(k), k == i) << i << " " << k;
  }
  // Bits beyond the used flags never read as flags.
  CKundeSkinData full;
  for (int w = 0; w < 3; ++w) {
    full.SetMakeupWord(w, 0xFFFFFFFFU);
    full.SetHautbildWord(w, 0xFFFFFFFFU);
  }
  EXPECT_TRUE(full.GetMakeupFlag(77));
  EXPECT_FALSE(full.GetMakeupFlag(78));
  EXPECT_TRUE(full.GetHautbildFlag(65));
  EXPECT_FALSE(full.GetHautbildFlag(66));
}

TEST(AnalysisFlags, BodyMassIndexInWholeNumbers) {
  struct Case {
    int height;
    int weight;
    int bmi;
  };
  const Case cases[] = {{175, 70, 22}, {180, 81, 25},  {0, 70, 0},       {0, 0, 0},
                        {100, 0, 0},   {999, 999, 10}, {1, 999, 9990000}};
  for (const Case& c : cases) {
    CKundeHealthData health;
    health.SetGroesse(static_cast<std::int16_t>(c.height));
    health.SetGewicht(static_cast<std::int16_t>(c.weight));
    EXPECT_EQ(health.GetBMI(), c.bmi) << c.height << "/" << c.weight;
  }
}
