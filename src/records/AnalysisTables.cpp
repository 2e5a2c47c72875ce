#include "AnalysisTables.h"

#include <cstdio>

// The texts are this program's own and appear exactly like this on screen, in
// the printouts and in stored questionnaires; odd spellings included.

const std::array<CStr, 15>& MakeupAttributes() {
  static const std::array<CStr, 15> table{
      "Farbtyp:",
      "Gesichtsform:",
      "Kürzeste Zone:",
      "Brillen / Kontaktlinsen:",
      "Stirn:",
      "Augenbrauen:",
      "Augenbrauenhöhe:",
      "Augen-Lidform:",
      "Augenabstand:",
      "Augenfarbe:",
      "Farbe der Iris:",
      "Augenlage:",
      "Nase:",
      "Lippen:",
      "Kinn:",
  };
  return table;
}

const std::array<CStr, 78>& MakeupAttributeValues() {
  static const std::array<CStr, 78> table{
      // Farbtyp:
      "Frühling",
      "Sommer",
      "Herbst",
      "Winter",

      // Gesichtsform:
      "Oval",
      "Eckig",
      "Rund",
      "Diamantförmig",
      "Herz- / Dreieckförmig",
      "Trapez- / Birnenförmig",

      // Kürzeste Zone:
      "Zone 1",
      "Zone 2",
      "Zone 3",

      // Brillen / Kontaktlinsen:
      "Kurzsichtig (verkleinert)",
      "Weitsichtig (vergrößert)",
      "Brille, klares Glas",
      "Brille, getöntes Glas",
      "Klare Kontaktlinsen",
      "Getönte Kontaktlinsen",

      // Stirn:
      "Hoch",
      "Kurz",
      "Breit",
      "Schmal",
      "Gewölbt",
      "Fliehend",

      // Augenbrauen:
      "Kurz",
      "Lang",
      "Breit",
      "Schmal",
      "Gerade",
      "Geschwungen",
      "Natürlich",
      "Korrigiert",

      // Augenbrauenhöhe:
      "Niedrig",
      "Normal",
      "Hoch",

      // Augen-Lidform:
      "Schlupflid",
      "Vorstehende Augen",
      "Tiefliegende Augen",
      "Kleine Augen",
      "Große Augen",
      "Runde Augen",
      "Schmale Augen",
      "Lange Augen",

      // Augenabstand:
      "Zu eng",
      "Normal",
      "Zu weit",

      // Augenfarbe:
      "Blau",
      "Grün",
      "Braun",
      "Grau",

      // Farbe der Iris:
      "Weiß",
      "Gelblich",
      "Gerötet",

      // Augenlage:
      "Aufsteigende Augen",
      "Gerade Augen",
      "Abfallende Augen",

      // Nase:
      "Zu kurze Nase",
      "Zu lange Nase",
      "Zu breite Nase",
      "Zu schmale Nase",
      "Höckrige Nase",
      "Spitze Nase",
      "Nasenansatz zu breit",
      "Nasenflügel zu breit",
      "Stupsnase",

      // Lippen:
      "Aufsteigende Lippen",
      "Gerade Lippen",
      "Abfallende Lippen",
      "Breite Lippen",
      "Schmale Lippen",
      "Ungleiche Lippen",
      "Schmollmund",

      // Kinn:
      "Langes Kinn",
      "Kurzes Kinn",
      "Vorstehendes Kinn",
      "Spitzes Kinn",
      "Energisches Kinn",

  };
  return table;
}

const std::array<int, 15>& MakeupAttributeRuns() {
  static constexpr std::array<int, 15> table{4, 6, 3, 6, 6, 8, 3, 8, 3, 4, 3, 3, 9, 7, 5};
  return table;
}

const std::array<CStr, 15>& SkinAttributes() {
  static const std::array<CStr, 15> table{
      "Fettgehalt:",
      "Verhornung:",
      "Dicke Epidermis:",
      "Empfindlichkeit:",
      "Sensibilität:",
      "Reagibilität:",
      "Durchblutung:",
      "Porigkeit:",
      "Spannung:",
      "Feucht.-Hornschicht:",
      "Feucht.-Hauttiefe:",
      "Besonderheiten:",
      "Dekollete:",
      "Augen:",
      "Allgemeines:",
  };
  return table;
}

const std::array<CStr, 66>& SkinAttributeValues() {
  static const std::array<CStr, 66> table{
      // Fettgehalt:
      "Sehr fettarm",
      "Fettarm",
      "Normal",
      "T-Zone fett",
      "Fett",

      // Verhornung:
      "Normal",
      "Leicht",
      "Stark",

      // Dicke Epidermis:
      "Dünn",
      "Normal",
      "Dick",

      // Empfindlichkeit:
      "Keine",
      "Etwas",
      "Sehr",

      // Sensibilität:
      "Keine",
      "Etwas",
      "Sehr",

      // Reagibilität:
      "Keine",
      "Etwas",
      "Sehr",

      // Durchblutung:
      "Gut",
      "Schlecht",

      // Porigkeit:
      "Klein",
      "Normal",
      "T-Zone groß",
      "Groß",

      // Spannung:
      "Schlaff",
      "Schlecht",
      "Gut",
      "Unelastisch",

      // Feucht.-Hornschicht:
      "Normal",
      "Schlecht",
      "Sehr schlecht",
      "Fehlt",

      // Feucht.-Hauttiefe:
      "Normal",
      "Schlecht",
      "Sehr schlecht",
      "Fehlt",

      // Besonderheiten:
      "Offene Komedonen",
      "Geschl. Komedonen",
      "Talgzysten",
      "Teleangiektsien",
      "Milien",
      "Schuppenflechten",
      "Neurodermitis",
      "Rote Flecken",
      "Couperose",
      "Sommersprossen",

      // Dekollete:
      "Trockene Haut",
      "Feuchtigkeitsmangel",
      "Fett",
      "Fettarm",
      "Elastisch",
      "Unelastisch",

      // Augen:
      "Fältchen",
      "Rötungen",
      "Augenschatten",
      "Trockene Haut",
      "Feuchtigkeitsmangel",

      // Allgemeines:
      "Allergien",
      "Medikamente",
      "Hautärztliche Beh.",
      "Kosmetikerin",
      "Streßsituationen",
      "Nikotin",
      "Koffein / Teein",

  };
  return table;
}

const std::array<int, 15>& SkinAttributeRuns() {
  static constexpr std::array<int, 15> table{5, 3, 3, 3, 3, 3, 2, 4, 4, 4, 4, 10, 6, 5, 7};
  return table;
}

const std::array<CStr, 11>& NutritionSections() {
  static const std::array<CStr, 11> table{
      "0. PERSÖNLICHE LEBENSSITUATION:",
      "1. GEDÄCHTNISSCHWÄCHE UND KONZENTRATIONSMANGEL:",
      "2. KRAMPFADERN UND HÄMORRHOIDEN:",
      "3. DURCHFALL, BLÄHUNGEN UND VERSTOPFUNGEN:",
      "4. ENTZÜNDUNGEN UND ERKÄLTUNGEN:",
      "5. LÖCHER IN DEN ZÄHNEN, ZAHLFLEISCHBLUTEN UND -SCHWUND:",
      "6. RÜCKENSCHMERZEN UND BANDSCHEIBENBESCHWERDEN:",
      "7. JUCKREIZ, HAUTAUSSCHLAG UND ENTZÜNDUNGEN:",
      "8. HEUSCHNUPFEN, ASTHMA UND ENTZÜNDUNGEN:",
      "9. EIN- UND DURCHSCHLAFSTÖRUNGEN:",
      "10. NERVOSITÄT, GEREIZTHEIT UND ANGST:",
  };
  return table;
}

const std::array<CStr, 100>& NutritionStatements() {
  static const std::array<CStr, 100> table{
      // 0. PERSÖNLICHE LEBENSSITUATION:
      "0.1. Bewältigt große körperliche Leistung",
      "0.2. Hat erhöhten Alkoholkonsum",
      "0.3. Konsumiert bis zu 20 Zigaretten pro Tag",
      "0.4. Konsumiert bis zu 40 Zigaretten pro Tag",
      "0.5. Konsumiert mehr als 40 Zigaretten pro Tag",
      "0.6. Steht unter erhöhtem Stress",
      "0.7. Ist ein Vegetarier",
      "0.8. Macht Reduktionskost",

      // 1. GEDÄCHTNISSCHWÄCHE UND KONZENTRATIONSMANGEL:
      "1.1. Fühlt sich am Nachmittag genau so wach wie am Morgen",
      "1.2. Kann aus dem Gedächtnis 10 Rufnummern von Freunden nennen",
      "1.3. Ist ohne Angstzustände oder depressive Stimmungen",
      "1.4. Hat gerne anstrengende oder strittige Diskussionen",
      "1.5. Schläft nachts lange ohne Unterbrechungen durch",
      "1.6. Verlässt das Bett morgens mit Freude und Elan",
      "1.7. Ist nervenstark und belastbar in Stress-Situationen",
      "1.8. Konzentriert sich gern beim Lösen von Problemen",
      "1.9. Kann der Handlung eines Buches konzentriert folgen",

      // 2. KRAMPFADERN UND HÄMORRHOIDEN:
      "2.1. Leidet häufig unter Juckreiz",
      "2.2. Spürt nach einem langen Arbeitstag seine Beine",
      "2.3. Hat nach eigener Einschätzung Übergewicht",
      "2.4. Hat häufiger entzündete oder gerötete Augen",
      "2.5. Leidet öfter unter unerklärlicher Müdigkeit",
      "2.6. Hat gelegentlich erhöhte Körpertemperatur",
      "2.7. Hat morgens festeres und strafferes Gewebe als abends",
      "2.8. Leidet gelegentlich unter Krämpfen in den Beinen",

      // 3. DURCHFALL, BLÄHUNGEN UND VERSTOPFUNGEN:
      "3.1. Hat manchmal Durchfall durch Stress",
      "3.2. Hat manchmal Magenbeschwerden nach Kaffeegenuss",
      "3.3. Frühstückt morgens regelmäßig",
      "3.4. Hat Darmprobleme nach dem Essen",
      "3.5. Hat Durchfall und Verstopfung abwechselnd",
      "3.6. Hat Haarausfall",
      "3.7. Trinkt viel zum Essen",
      "3.8. Leidet unter Hautausschlag",

      // 4. ENTZÜNDUNGEN UND ERKÄLTUNGEN:
      "4.1. Ist häufig unnormal müde",
      "4.2. Sieht manchmal schlecht und unscharf",
      "4.3. Hat weiße Flecken unter den Fingernägeln",
      "4.4. Hat Altersflecken",
      "4.5. Hat häufig entzündete Schleimhäute",
      "4.6. Leidet unter Haarausfall",
      "4.7. Hat manchmal trockene Haut",
      "4.8. Reagiert auf einige Lebensmittel allergisch",
      "4.9. Hat manchmal Hautausschlag",
      "4.10. Kleine Wunden heilen nur langsam",

      // 5. LÖCHER IN DEN ZÄHNEN, ZAHLFLEISCHBLUTEN UND -SCHWUND:
      "5.1. Hat manchmal ein störendes Druckgefühl im Gebiss",
      "5.2. Meidet festes Zubeißen mit den Schneidezähnen",
      "5.3. Kaut Hartes nur auf einer Seite",
      "5.4. Die Zähne haben helle und dunkle Flecken",
      "5.5. Das Zahnfleisch ist druck- oder schmerzempfindlich",
      "5.6. Leidet unter Zahnfleischbluten",
      "5.7. Das Zahnfleisch juckt manchmal",
      "5.8. Das Zahnfleisch ist manchmal gerötet oder geschwollen",

      // 6. RÜCKENSCHMERZEN UND BANDSCHEIBENBESCHWERDEN:
      "6.1. Ist nach längerem Sitzen beim Aufstehen Steif",
      "6.2. Schläft nachts in gekrümmter Haltung",
      "6.3. Arbeitet am Schreib- oder Küchentisch vorne übergebeugt",
      "6.4. Leidet häufig unter Entzündungen",
      "6.5. Die Nackenwirbel knirschen, wenn der Kopf bewegt wird",
      "6.6. Schläft auf sehr weicher Unterlage",
      "6.7. Hat starkes Übergewicht",
      "6.8. Leidet unter Hexenschuss oder Ischias",
      "6.9. Es fällte schwer, über längere Zeit gerade zu stehen",
      "6.10. Haltung ist morgens gerader als abends",

      // 7. JUCKREIZ, HAUTAUSSCHLAG UND ENTZÜNDUNGEN:
      "7.1. Hat oft blaue Flecken oder geplatzte Äderchen",
      "7.2. Die Haut wird ohne Feuchtigkeitscreme leicht rissig",
      "7.3. Die Haut glänzt an Stirn und Nase",
      "7.4. Hat fettiges Haar",
      "7.5. Bekommt leicht Sonnenbrand",
      "7.6. Die Haut an Gesicht und Hals ist abends welker",
      "7.7. Hat öfter Juckreiz an diversen Körperstellen",
      "7.8. Hat winzige Fältchen über der Oberlippe",
      "7.9. Die Haut ist an der Oberarminnenseite weicher als im Gesicht",

      // 8. HEUSCHNUPFEN, ASTHMA UND ENTZÜNDUNGEN:
      "8.1. Hat Haarausfall",
      "8.2. Leidet manchmal nach Mahlzeiten unter Übelkeit",
      "8.3. Hat manchmal unerklärliche Hautflecken im Gesicht",
      "8.4. Kommt nur schwer von seinem Übergewicht herunter",
      "8.5. Hat oft  Hautjucken an diversen Körperstellen",
      "8.6. Die Lippen sind manchmal geschwollen",
      "8.7. Leidet häufig unter Durchfall",
      "8.8. Muss häufig niesen",
      "8.9. Leidet manchmal unter Blasenbeschwerden",
      "8.10. Ist oft müde und schlapp",

      // 9. EIN- UND DURCHSCHLAFSTÖRUNGEN:
      "9.1. Braucht zum Einschlafen länger als 15 Minuten",
      "9.2. Die Stimmung wechselt tagsüber",
      "9.3. Ist oft hellwach, nachdem er gerade erst müde in Bett gegangen ist",
      "9.4. Die Qualität des Schlafes ist wetterabhängig",
      "9.5. Kann nur im Dunkeln einschlafen",
      "9.6. Wacht oft frühmorgens mit depressiven Stimmungen auf",
      "9.7. Braucht zum Einschlafen ein Stimulans (z.B. Alkohol)",
      "9.8. Wacht nachts öfter als dreimal auf",
      "9.9. Kann nur einschlafen, wenn er alleine ist",
      "9.10. Hat belastende Träume",

      // 10. NERVOSITÄT, GEREIZTHEIT UND ANGST:
      "10.1. Ist häufig depressiv",
      "10.2. Es fällt schwer, sich zu freuen",
      "10.3. Beschäftigt sich mit der Vergangenheit mehr als mit der Gegenwart",
      "10.4. Wird schnell aggressiv",
      "10.5. Ist schmerzempfindlich",
      "10.6. Ist überrascht darüber, wie unbeherrscht er manchmal reagiert",
      "10.7. Greift tagsüber häufig zu Süßigkeiten",
      "10.8. Ist oft unerklärlich müde",
      "10.9. Leidet zeitweise an Blasenschwäche oder Harnverhaltung",
      "10.10. Es fällt schwer, ruhig zu sitzen",

  };
  return table;
}

const std::array<int, 11>& NutritionStatementRuns() {
  static constexpr std::array<int, 11> table{8, 9, 8, 8, 10, 8, 10, 9, 10, 10, 10};
  return table;
}

const std::array<CStr, 14>& FoodGroups() {
  static const std::array<CStr, 14> table{
      "BROT:",
      "BROTBELAG:",
      "KAFFEE, TEE, MILCH, EI:",
      "SUPPEN:",
      "GEMÜSE & SALAT:",
      "KARTOFFELN & BEILAGEN:",
      "FLEISCH:",
      "FISCH:",
      "FERTIG- & SCHNELLGERICHTE:",
      "FETTE & ÖLE:",
      "OBST:",
      "KUCHEN & DESSERT:",
      "SÜSSWAREN & SNACKS:",
      "GETRÄNKE:",
  };
  return table;
}

const std::array<CStr, 79>& FoodItems() {
  static const std::array<CStr, 79> table{
      // BROT:
      "01. |  %s  |  Einh. Schwarzbrot (Scheibe, 40 g)",
      "02. |  %s  |  Einh. Weißbrot, Toast (Scheibe, 20 g)",
      "03. |  %s  |  Einh. Brötchen (Stück, 50 g)",
      "04. |  %s  |  Einh. Vollkornbrot und -brötchen (Scheibe, 50 g)",
      "05. |  %s  |  Einh. Knäcke, Zwieback (Stück, 20 g)",

      // BROTBELAG:
      "06. |  %s  |  Einh. Butter, Margarine (Aufstrich, 8 g)",
      "07. |  %s  |  Einh. Wurst, Schinken (Belag, 35 g)",
      "08. |  %s  |  Einh. Marmelade, Honig (Aufstrich, 15 g)",
      "09. |  %s  |  Einh. Käse unter 40 %% Fett (Belag, 35 g)",
      "10. |  %s  |  Einh. Käse über 40 %% Fett (Belag, 35 g)",

      // KAFFEE, TEE, MILCH, EI:
      "11. |  %s  |  Einh. Kaffee (Tasse, 150 g)",
      "12. |  %s  |  Einh. Tee (Tasse, 150 g)",
      "13. |  %s  |  Einh. Früchte-, Kräuter- und grüner Tee (Tasse, 150 g)",
      "14. |  %s  |  Einh. Zucker (Teelöffel, 5 g)",
      "15. |  %s  |  Einh. Speisequark (Esslöffel, 15 g)",
      "16. |  %s  |  Einh. Trinkmilch (Glas, 200 g)",
      "17. |  %s  |  Einh. Joghurt, Dickmilch vollfett mit Früchten (Becher, 150 g)",
      "18. |  %s  |  Einh. Joghurt fettarm (Becher, 150 g)",
      "19. |  %s  |  Einh. Eier (Stück, 60 g)",

      // SUPPEN:
      "20. |  %s  |  Einh. Klare Suppe, Nudelsuppe (Teller, 250 g)",
      "21. |  %s  |  Einh. Gebundene Suppe, Gemüseeintopf (Teller, 250 g)",

      // GEMÜSE & SALAT:
      "22. |  %s  |  Einh. Rot-, Weißkohl, Sauerkraut (Portion, 200 g)",
      "23. |  %s  |  Einh. Blumenkohl, Broccoli (Portion, 200 g)",
      "24. |  %s  |  Einh. Chinakohl, Grünkohl (Portion, 200 g)",
      "25. |  %s  |  Einh. Kohlrabi, Rosenkohl (Portion, 200 g)",
      "26. |  %s  |  Einh. Spinat, Mangold (Portion, 150 g)",
      "27. |  %s  |  Einh. Fenchel, Spargel, Porree (Portion, 200 g)",
      "28. |  %s  |  Einh. Möhren (Portion, 200 g)",
      "29. |  %s  |  Einh. Bohnen, Erbsen grün (Portion, 200 g)",
      "30. |  %s  |  Einh. Gurke, Paprika, Tomate, Mais (Portion, 150 g)",
      "31. |  %s  |  Einh. Zwiebeln (Stück, 30 g)",
      "32. |  %s  |  Einh. Pilze (Portion, 100 g)",
      "33. |  %s  |  Einh. Endivien-, Eisberg-, Feld-, Blattsalat (Portion, 100 g)",
      "34. |  %s  |  Einh. Kartoffelsalat (Tasse, 150 g)",
      "35. |  %s  |  Einh. Fleisch-, Geflügelsalat (Tasse, 150 g)",

      // KARTOFFELN & BEILAGEN:
      "36. |  %s  |  Einh. Kartoffeln (Stück, 100 g)",
      "37. |  %s  |  Einh. Kartoffelpüree (Tasse, 150 g)",
      "38. |  %s  |  Einh. Knödel (Stück, 75 g)",
      "39. |  %s  |  Einh. Bratkartoffeln (Portion, 200 g)",
      "40. |  %s  |  Einh. Pommes Frites (Portion, 150 g)",
      "41. |  %s  |  Einh. Reis (Tasse, 150 g)",
      "42. |  %s  |  Einh. Nudeln (Tasse, 100 g)",

      // FLEISCH:
      "43. |  %s  |  Einh. Schnitzel (Stück, 150 g)",
      "44. |  %s  |  Einh. Braten, Gulasch (Scheibe, 125 g)",
      "45. |  %s  |  Einh. Curry-, Brat-, Bock-, Fleischwurst (Stück, 150 g)",
      "46. |  %s  |  Einh. Hähnchen gegrillt (Hälfte, 150 g)",
      "47. |  %s  |  Einh. Innereien (Portion, 150 g)",
      "48. |  %s  |  Einh. Hackfleisch, Tartar (Tasse, 100 g)",

      // FISCH:
      "49. |  %s  |  Einh. Seelachs, Kabeljau, Schellfisch, gegart (Portion, 150 g)",
      "50. |  %s  |  Einh. Krabben, Garnelen, Tintenfisch (Esslöffel, 15 g)",
      "51. |  %s  |  Einh. Makrelen, Schillerlocken, Aal, geräuchert (Portion, 100 g)",
      "52. |  %s  |  Einh. Matjes, Bismarck, Bratheringe, Ölsardinen (Portion, 100 g)",
      "53. |  %s  |  Einh. Fischstäbchen (Stück, 30 g)",

      // FERTIG- & SCHNELLGERICHTE:
      "54. |  %s  |  Einh. Hamburger (Stück, 150 g)",
      "55. |  %s  |  Einh. Pizza (Stück, 300 g)",
      "56. |  %s  |  Einh. Ravioli, Spaghetti, Lasagne (Portion, 400 g)",

      // FETTE & ÖLE:
      "57. |  %s  |  Einh. Kokosfett, Butterschmalz (Esslöffel, 12 g)",
      "58. |  %s  |  Einh. Sonnenblumen-, Keim-, Distelöl (Esslöffel, 12 g)",
      "59. |  %s  |  Einh. Olivenöl (Esslöffel, 12 g)",

      // OBST:
      "60. |  %s  |  Einh. Apfel, Birne (Stück, 125 g)",
      "61. |  %s  |  Einh. Aprikose, Pfirsich, Pflaume, Kirsche (Portion, 100 g)",
      "62. |  %s  |  Einh. Kiwi, Erd-, Him-, Stachelbeeren (Portion, 100 g)",
      "63. |  %s  |  Einh. Weintrauben (Tasse, 100 g)",
      "64. |  %s  |  Einh. Banane (Stück, 150 g)",
      "65. |  %s  |  Einh. Orange (Stück, 150 g)",
      "66. |  %s  |  Einh. Mandarine, Clementine (Stück, 40 g)",

      // KUCHEN & DESSERT:
      "67. |  %s  |  Einh. Kuchen (Stück, 125 g)",
      "68. |  %s  |  Einh. Schlagsahne (Esslöffel, 15 g)",
      "69. |  %s  |  Einh. Pudding (Schälchen, 150 g)",
      "70. |  %s  |  Einh. Eis (Kugel, 30 g)",

      // SÜSSWAREN & SNACKS:
      "71. |  %s  |  Einh. Kekse, Lebkuchen (Stück, 10 g)",
      "72. |  %s  |  Einh. Schokolade, Schokoriegel, Pralinen (Stückchen, 50 g)",
      "73. |  %s  |  Einh. Nüsse (Esslöffel, 20 g)",

      // GETRÄNKE:
      "74. |  %s  |  Einh. Frucht-, Gemüsesaft (Glas, 200 g)",
      "75. |  %s  |  Einh. Limonade, Cola (Glas, 200 g)",
      "76. |  %s  |  Einh. Wasser (Glas, 200 g)",
      "77. |  %s  |  Einh. Bier (Flasche, 330 g)",
      "78. |  %s  |  Einh. Wein, Sekt (Glas, 125 g)",
      "79. |  %s  |  Einh. Spirituosen, Likör (Gläschen, 20 g)",

  };
  return table;
}

const std::array<int, 14>& FoodItemRuns() {
  static constexpr std::array<int, 14> table{5, 5, 9, 2, 14, 7, 6, 5, 3, 3, 7, 4, 3, 6};
  return table;
}

const CStr& NutritionRemarkTemplate() {
  static const CStr text{
      "1.) Was wird für die Gesundheit getan:\n"
      "\n"
      "2.) Wurde bereits früher eine Nährstoffanalyse durchgeführt:\t\tJA/NEIN\n"
      "\n"
      "3.) Es werden bereits Nahrungsergänzungsprodukte verwendet:\tJA/NEIN\n"
      "\n"
      "4.) Erfahrungen mit diesen Nahrungsergänzungen und was hat sich dadurch verändert:\n"
      "\n"
      "5.) Welche kleinen Beschwerden hat der Kunde, mit denen er nicht zum Arzt geht und welche dieser Beschwerden werden auf das Alter zurückgeführt:\n"
      "\n"
      "6.) Empfohlene Nahrungsergänzung:\n"
      "\n"
      "7.) Bemerkungen:\n"};
  return text;
}

GroupedTextTable MakeupTable() {
  return {MakeupAttributes(), MakeupAttributeRuns(), MakeupAttributeValues()};
}

GroupedTextTable SkinTable() {
  return {SkinAttributes(), SkinAttributeRuns(), SkinAttributeValues()};
}

GroupedTextTable NutritionTable() {
  return {NutritionSections(), NutritionStatementRuns(), NutritionStatements()};
}

GroupedTextTable FoodTable() { return {FoodGroups(), FoodItemRuns(), FoodItems()}; }

CStr FormatFoodItem(const CStr& format, int counter) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", counter);
  const std::string& bytes = format.Bytes();
  std::string text;
  text.reserve(bytes.size() + 4);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '%' && i + 1 < bytes.size() && bytes[i + 1] == 's') {
      text += digits;
      ++i;
    } else if (bytes[i] == '%' && i + 1 < bytes.size() && bytes[i + 1] == '%') {
      text += '%';
      ++i;
    } else {
      text += bytes[i];
    }
  }
  return CStr::FromBytes(text);
}

CStr FoodItemText(int item, int counter) {
  if (item < 0 || item >= kFoodItemCount) return CStr();
  return FormatFoodItem(FoodItems()[static_cast<std::size_t>(item)], counter);
}
