#include "GeneratorTexts.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace generator_texts {
namespace {

std::vector<CStr> Table(std::initializer_list<const char*> utf8) {
  std::vector<CStr> texts;
  texts.reserve(utf8.size());
  for (const char* text : utf8) texts.emplace_back(text);
  return texts;
}

}  // namespace

const std::vector<CStr>& FemaleFirstNames() {
  static const std::vector<CStr> names = Table({
      "Anna",     "Bärbel",  "Birgit",   "Brigitte",  "Christa",  "Claudia",   "Daniela",
      "Doris",    "Dörte",   "Elfriede", "Elisabeth", "Elke",     "Erika",     "Eva",
      "Gabriele", "Gertrud", "Gudrun",   "Hannelore", "Heike",    "Helga",     "Hildegard",
      "Ingrid",   "Jasmin",  "Johanna",  "Julia",     "Jördis",   "Karin",     "Katharina",
      "Lea",      "Lena",    "Lisa",     "Magdalena", "Manuela",  "Maria",     "Marlene",
      "Martina",  "Melanie", "Monika",   "Nicole",    "Petra",    "Renate",    "Rosemarie",
      "Sabine",   "Sandra",  "Silke",    "Sophie",    "Stefanie", "Susanne",   "Tanja",
      "Theresia", "Ulrike",  "Ursula",   "Verena",    "Waltraud", "Zoé",       "Anneliese",
      "Roswitha", "Hedwig",  "Gisela",   "Annemarie", "Bettina",  "Christine", "Andrea",
  });
  return names;
}

const std::vector<CStr>& MaleFirstNames() {
  static const std::vector<CStr> names = Table({
      "Andreas", "Bernd",   "Björn",    "Christian", "Dieter", "Florian",  "Franz",  "Georg",
      "Günther", "Hans",    "Helmut",   "Herbert",   "Jörg",   "Jürgen",   "Karl",   "Klaus",
      "Lukas",   "Manfred", "Markus",   "Michael",   "Peter",  "Rüdiger",  "Stefan", "Thomas",
      "Uwe",     "Werner",  "Wolfgang", "Josef",     "Johann", "Matthias", "Sören",  "René",
  });
  return names;
}

const std::vector<CStr>& LastNames() {
  static const std::vector<CStr> names = Table({
      "Müller",     "Schmidt",    "Schneider",    "Fischer",   "Weber",    "Meyer",
      "Wagner",     "Becker",     "Schulz",       "Hoffmann",  "Schäfer",  "Koch",
      "Bauer",      "Richter",    "Klein",        "Wolf",      "Schröder", "Neumann",
      "Schwarz",    "Zimmermann", "Braun",        "Krüger",    "Hofmann",  "Hartmann",
      "Lange",      "Schmitt",    "Werner",       "Krause",    "Meier",    "Lehmann",
      "Schmid",     "Schulze",    "Maier",        "Köhler",    "Herrmann", "König",
      "Walter",     "Mayer",      "Huber",        "Kaiser",    "Fuchs",    "Peters",
      "Lang",       "Scholz",     "Möller",       "Weiß",      "Jung",     "Hahn",
      "Schubert",   "Vogel",      "Friedrich",    "Keller",    "Günther",  "Frank",
      "Berger",     "Winkler",    "Roth",         "Beck",      "Lorenz",   "Baumann",
      "Franke",     "Albrecht",   "Schuster",     "Böhm",      "Winter",   "Kraus",
      "Schumacher", "Krämer",     "Vogt",         "Stein",     "Jäger",    "Otto",
      "Sommer",     "Groß",       "Seidel",       "Heinrich",  "Brandt",   "Haas",
      "Schreiber",  "Graf",       "Dietrich",     "Ziegler",   "Kühn",     "Pohl",
      "Engel",      "Horn",       "Busch",        "Bergmann",  "Voigt",    "Sauer",
      "Pfeiffer",   "Gruber",     "Pichler",      "Moser",     "Steiner",  "Mayr",
      "Hofer",      "Leitner",    "Eder",         "Reiter",    "Brunner",  "Wimmer",
      "Egger",      "Lechner",    "Wallner",      "Auer",      "Aigner",   "Binder",
      "Ebner",      "Lehner",     "Strasser",     "Wieser",    "Holzer",   "Stöckl",
      "Grünwald",   "Pöltl",      "Österreicher", "Gößler",    "Fürst",    "Märzendorfer",
      "Übleis",     "Brückner",   "Hölzl",        "Nußbaumer", "Größing",  "Schönberger",
  });
  return names;
}

const std::vector<CStr>& Streets() {
  static const std::vector<CStr> streets = Table({
      "Hauptstraße",
      "Schulstraße",
      "Gartenstraße",
      "Bahnhofstraße",
      "Dorfstraße",
      "Bergstraße",
      "Birkenweg",
      "Lindenstraße",
      "Kirchstraße",
      "Waldstraße",
      "Ringstraße",
      "Mühlweg",
      "Schillerstraße",
      "Goethestraße",
      "Am Anger",
      "Wiesengasse",
      "Rosengasse",
      "Mariahilfer Straße",
      "Grazer Straße",
      "Linzer Gasse",
      "Kärntner Ring",
      "Fröbelstraße",
      "Königsallee",
      "Brückenstraße",
      "Am Sonnenhang",
      "Fürstenweg",
      "Jägerstraße",
      "Tulpenweg",
      "Käthe-Kollwitz-Straße",
      "Görresstraße",
      "Schönbrunner Straße",
      "Höhenweg",
      "Südtiroler Platz",
      "Türkenstraße",
      "Lärchenweg",
      "Fährgasse",
  });
  return streets;
}

const std::vector<Town>& Towns() {
  static const std::vector<Town> towns = [] {
    struct Row {
      const char* plz;
      const char* ort;
      const char* vorwahl;
    };
    static constexpr Row kRows[] = {
        {"1010", "Wien", "01"},
        {"1070", "Wien", "01"},
        {"1100", "Wien", "01"},
        {"1180", "Wien", "01"},
        {"8010", "Graz", "0316"},
        {"4020", "Linz", "0732"},
        {"5020", "Salzburg", "0662"},
        {"6020", "Innsbruck", "0512"},
        {"9020", "Klagenfurt am Wörthersee", "0463"},
        {"3100", "St. Pölten", "02742"},
        {"6900", "Bregenz", "05574"},
        {"7000", "Eisenstadt", "02682"},
        {"9500", "Villach", "04242"},
        {"4600", "Wels", "07242"},
        {"2700", "Wiener Neustadt", "02622"},
        {"8700", "Leoben", "03842"},
        {"3500", "Krems an der Donau", "02732"},
        {"6330", "Kufstein", "05372"},
        {"5700", "Zell am See", "06542"},
        {"2500", "Baden", "02252"},
        {"4840", "Vöcklabruck", "07672"},
        {"8280", "Fürstenfeld", "03382"},
        {"9800", "Spittal an der Drau", "04762"},
        {"3910", "Zwettl", "02822"},
        {"4910", "Ried im Innkreis", "07752"},
        {"9900", "Lienz", "04852"},
        {"80331", "München", "089"},
        {"50667", "Köln", "0221"},
        {"20095", "Hamburg", "040"},
        {"10115", "Berlin", "030"},
        {"60311", "Frankfurt am Main", "069"},
        {"70173", "Stuttgart", "0711"},
        {"40213", "Düsseldorf", "0211"},
        {"90402", "Nürnberg", "0911"},
        {"01067", "Dresden", "0351"},
        {"04109", "Leipzig", "0341"},
        {"97070", "Würzburg", "0931"},
        {"48143", "Münster", "0251"},
        {"79098", "Freiburg im Breisgau", "0761"},
        {"86150", "Augsburg", "0821"},
        {"93047", "Regensburg", "0941"},
        {"66111", "Saarbrücken", "0681"},
        {"83022", "Rosenheim", "08031"},
        {"87435", "Kempten (Allgäu)", "0831"},
        {"94032", "Passau", "0851"},
        {"37073", "Göttingen", "0551"},
        {"06108", "Halle (Saale)", "0345"},
        {"23552", "Lübeck", "0451"},
    };
    std::vector<Town> rows;
    for (const Row& row : kRows) rows.push_back({CStr(row.plz), CStr(row.ort), CStr(row.vorwahl)});
    return rows;
  }();
  return towns;
}

const std::vector<CStr>& MobilePrefixes() {
  static const std::vector<CStr> prefixes =
      Table({"0664", "0676", "0699", "0650", "0660", "0151", "0160", "0171", "0176"});
  return prefixes;
}

const std::vector<CStr>& MailDomains() {
  static const std::vector<CStr> domains =
      Table({"gmx.at", "gmx.de", "web.de", "aon.at", "chello.at", "t-online.de", "gmail.com",
             "a1.net", "yahoo.de"});
  return domains;
}

const std::vector<CStr>& Jobs() {
  static const std::vector<CStr> jobs = Table({
      "Friseurin",        "Bürokauffrau",    "Lehrerin",
      "Krankenschwester", "Verkäuferin",     "Kosmetikerin",
      "Ärztin",           "Steuerberaterin", "Hausfrau",
      "Pensionistin",     "Rentnerin",       "Studentin",
      "Bankangestellte",  "Apothekerin",     "Selbständig",
      "Beamtin",          "Ingenieur",       "Elektriker",
      "Tischler",         "Kaufmann",        "Diplomkrankenpflegerin",
      "Fußpflegerin",     "Sekretärin",      "Gärtnerin",
      "Schülerin",
  });
  return jobs;
}

const std::vector<CStr>& Contacts() {
  static const std::vector<CStr> contacts = Table({
      "Empfehlung einer Kundin",
      "Messe Wels",
      "Internet",
      "Gruppenpräsentation",
      "Nachbarin",
      "Arbeitskollegin",
      "Flyer",
      "Zeitungsanzeige",
      "Adventmarkt",
      "Geburtstagsfeier",
      "Frühjahrsmesse",
      "Schwägerin",
  });
  return contacts;
}

const std::vector<CStr>& CustomerRemarks() {
  static const std::vector<CStr> remarks = Table({
      "Allergie gegen Duftstoffe",
      "Bevorzugt Termine am Vormittag",
      "Mischhaut, neigt zu Rötungen",
      "Möchte keine Werbung per Post",
      "Rückruf nach 18 Uhr",
      "Sensible Haut\r\nNur parfümfreie Produkte",
      "Hat Interesse an der Geschäftsidee",
      "Zahlt immer bar",
      "Gutschein über 20 € eingelöst",
      "Kommt mit Schwester zu den Terminen\r\nBitte gemeinsam einladen",
  });
  return remarks;
}

const std::vector<CStr>& SkinNotes() {
  static const std::vector<CStr> notes = Table({
      "Trockene Haut an den Wangen",
      "Großporige T-Zone",
      "Leichte Pigmentflecken",
      "Empfindlich gegen Sonne",
      "Fältchen um die Augen",
  });
  return notes;
}

const std::vector<CStr>& HealthNotes() {
  static const std::vector<CStr> notes = Table({
      "Vegetarierin",
      "Laktoseunverträglichkeit",
      "Trinkt zu wenig",
      "Treibt viel Sport",
      "Möchte abnehmen",
  });
  return notes;
}

const std::vector<CStr>& GroupNames() {
  static const std::vector<CStr> names = Table({
      "Gesichtspflege", "Reinigung",         "Make-up",        "Augen-Make-up", "Lippen",
      "Nagelpflege",    "Körperpflege",      "Düfte",          "Herrenpflege",  "Sonnenschutz",
      "Haarpflege",     "Nahrungsergänzung", "Wellness & Bad", "Anti-Aging",    "Spezialpflege",
      "Accessoires",    "Geschenksets",      "Babypflege",     "Fußpflege",     "Zahnpflege",
  });
  return names;
}

const std::vector<CStr>& GroupLines() {
  static const std::vector<CStr> lines = Table({
      "Classic",
      "Sensitiv",
      "Premium",
      "Bio",
      "Young",
      "Men",
      "Vital",
      "Rosé",
      "Naturé",
      "Édition",
      "Alpin",
      "Pure",
      "Intensiv",
      "Saison",
  });
  return lines;
}

const std::vector<ProductType>& ProductTypes() {
  static const std::vector<ProductType> types = [] {
    static constexpr std::array<std::array<const char*, 2>, 28> kRows = {{
        {"Feuchtigkeitscreme", "50 ml"},
        {"Reinigungsmilch", "200 ml"},
        {"Gesichtswasser", "200 ml"},
        {"Augencreme", "15 ml"},
        {"Lippenstift", "4 g"},
        {"Nagellack", "10 ml"},
        {"Duschgel", "250 ml"},
        {"Körperlotion", "250 ml"},
        {"Eau de Parfum", "50 ml"},
        {"Handcreme", "75 ml"},
        {"Tagescreme", "50 ml"},
        {"Nachtcreme", "50 ml"},
        {"Peeling", "75 ml"},
        {"Maske", "75 ml"},
        {"Serum", "30 ml"},
        {"Make-up Fluid", "30 ml"},
        {"Kompaktpuder", "10 g"},
        {"Rouge", "5 g"},
        {"Wimperntusche", "8 ml"},
        {"Kajal", "1,2 g"},
        {"Sonnenmilch LSF 30", "200 ml"},
        {"Fußbalsam", "100 ml"},
        {"Shampoo", "250 ml"},
        {"Spülung", "200 ml"},
        {"Vitaminkapseln", "60 Stück"},
        {"Badeöl", "150 ml"},
        {"Rasierschaum", "200 ml"},
        {"Geschenkset", "1 Stück"},
    }};
    std::vector<ProductType> rows;
    for (const auto& row : kRows) rows.push_back({CStr(row[0]), CStr(row[1])});
    return rows;
  }();
  return types;
}

const std::vector<CStr>& ProductVariants() {
  static const std::vector<CStr> variants = Table({
      "Rosé",       "Sand",        "Pfirsich", "Sensitiv",      "für Männer",
      "Grüner Tee", "Aloe Vera",   "Mandelöl", "Nr. 12",        "Nr. 27",
      "Bordeaux",   "Nude",        "Karité",   "Zitrusfrüchte", "Lavendel",
      "Hyaluron",   "Granatapfel", "Kamille",  "Café au Lait",  "Crème brûlée",
  });
  return variants;
}

const std::vector<CStr>& Topics() {
  static const std::vector<CStr> topics = Table({
      "Hautpflegeberatung",
      "Make-up-Beratung",
      "Farb- und Stilberatung",
      "Gruppenpräsentation",
      "Nachbetreuung",
      "Verwöhnabend",
      "Ernährungsberatung",
      "Geschäftsvorstellung",
      "Produktvorführung",
      "Kosmetikparty",
      "Geschenkberatung",
      "Pflegeberatung für Männer",
  });
  return topics;
}

const std::vector<CStr>& AppointmentRemarks() {
  static const std::vector<CStr> remarks = Table({
      "Freundin bringt zwei Gäste mit",
      "Proben mitnehmen",
      "Parkplatz im Hof",
      "Bitte vorher anrufen\r\nKlingel defekt",
      "Katalog für die Schwester mitbringen",
  });
  return remarks;
}

const std::vector<CStr>& SaleRemarks() {
  static const std::vector<CStr> remarks =
      Table({"Geschenk", "Nachlieferung", "Rabatt 10 %", "Probe dazu", "Bezahlt per Überweisung"});
  return remarks;
}

const std::vector<CStr>& ChildRemarks() {
  static const std::vector<CStr> remarks =
      Table({"Neurodermitis", "Zwilling", "Studiert in Graz", "Geburtsname Huber", "Mag Lipgloss"});
  return remarks;
}

const std::vector<CStr>& Destinations() {
  static const std::vector<CStr> destinations = Table({
      "Mallorca",  "Gardasee", "Kreta",          "Côte d'Azur", "Wörthersee",    "Ostsee",
      "Rügen",     "Toskana",  "Kärnten",        "Tirol",       "Südtirol",      "Antalya",
      "Teneriffa", "Rhodos",   "Neusiedler See", "Bodensee",    "Salzkammergut", "Dubrovnik",
      "Sylt",      "Zürich",   "Málaga",         "Kopenhagen",  "Lissabon",      "Thermenregion",
  });
  return destinations;
}

const std::vector<CStr>& VacationRemarks() {
  static const std::vector<CStr> remarks = Table(
      {"Postkarte schicken", "Sonnenschutz empfehlen", "Nach Rückkehr anrufen", "Mit Enkeln"});
  return remarks;
}

const std::vector<CStr>& PlanNames() {
  static const std::vector<CStr> names = Table(
      {"Jahresziel", "Geschäftsjahr", "Aufbauplan", "Teamziel", "Karriereplan", "Zielplan Süd",
       "Zielplan Nord", "Wachstumsplan", "Frühjahrsoffensive", "Stammkundenpflege"});
  return names;
}

const std::vector<CStr>& PlanRemarks() {
  static const std::vector<CStr> remarks = Table({
      "Mit der Gruppenleiterin abgestimmt",
      "Schwerpunkt Neukunden",
      "Ziele nach dem Jahresgespräch\r\nangepasst",
  });
  return remarks;
}

const CStr& MonthEvents(int month) {
  static const std::vector<CStr> events = Table({
      "Neujahrsaktion",
      "Valentinstag",
      "",
      "Ostern",
      "Muttertag",
      "Vatertag",
      "Sommerpause",
      "",
      "Herbstaktion",
      "Messe",
      "Adventmarkt",
      "Weihnachten",
  });
  static const CStr none;
  if (month < 1 || month > 12) return none;
  return events[static_cast<std::size_t>(month - 1)];
}

CStr MailPart(const CStr& text) {
  CStr lower = text;
  lower.MakeLower();
  std::string out;
  for (const char c : lower.Bytes()) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-') {
      out += static_cast<char>(byte);
      continue;
    }
    switch (byte) {
      case 0xE4:
        out += "ae";
        break;  // ä
      case 0xF6:
        out += "oe";
        break;  // ö
      case 0xFC:
        out += "ue";
        break;  // ü
      case 0xDF:
        out += "ss";
        break;  // ß
      case 0xE0:
      case 0xE1:
      case 0xE2:
        out += 'a';
        break;
      case 0xE8:
      case 0xE9:
      case 0xEA:
        out += 'e';
        break;
      case 0xED:
      case 0xEE:
        out += 'i';
        break;
      case 0xF3:
      case 0xF4:
        out += 'o';
        break;
      case 0xFA:
      case 0xFB:
        out += 'u';
        break;
      case 0xE7:
        out += 'c';
        break;
      default:
        break;
    }
  }
  return CStr::FromBytes(out);
}

}  // namespace generator_texts
