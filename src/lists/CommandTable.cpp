#include "CommandTable.h"

#include <algorithm>
#include <array>

namespace {

using namespace CommandId;
using M = CommandMark;

constexpr std::array kCommands = {
    // File
    CommandInfo{kTextdatei, "Datenliste als Textdatei &speichern ...\tStrg+S", "Ctrl+S",
                "Speichert die aktive Datenliste im Textformat\nDatenliste als Textdatei speichern",
                "document-save-as", M::kImage},
    CommandInfo{kSaveAll, "Datenbanken s&peichern\tStrg+Alt+S", "Ctrl+Alt+S",
                "Erzwingt das sofortige Speichern aller acht Datenbanken\nDatenbanken speichern",
                "document-save-all", M::kImage},
    CommandInfo{kExport, "Datenbanken e&xportieren ...\tStrg+Shift+X", "Ctrl+Shift+X",
                "Exportiert die Datenbanken auf einen beliebigen Datenträger\nDatenbanken exportieren",
                "document-export", M::kImage},
    CommandInfo{kImport, "Datenbanken &importieren ...\tStrg+Shift+I", "Ctrl+Shift+I",
                "Importiert Datenbanken von einem beliebigen Datenträger\nDatenbanken importieren",
                "document-import", M::kImage},
    CommandInfo{kNachricht, "Neue &Nachricht verfassen ...\tStrg+N", "Ctrl+N",
                "Erstellt eine neue E-Mail Nachricht für die Kunden\nNeue Nachricht verfassen",
                "mail-message-new", M::kImage},
    CommandInfo{kSeitenansicht, "Seiten&ansicht zeigen ...\tStrg+Alt+V", "Ctrl+Alt+V",
                "Zeigt die aktive Datenliste als ganze Seiten an\nSeitenansicht zeigen",
                "document-print-preview", M::kImage},
    CommandInfo{kDrucken, "Datenliste &drucken...\tStrg+D", "Ctrl+D",
                "Druckt die aktive Datenliste auf einem Drucker oder Fax\nDatenliste drucken",
                "document-print", M::kImage},
    CommandInfo{kDruckereinrichtung, "Drucker&einrichtung ...\tStrg+Alt+D", "Ctrl+Alt+D",
                "Ändert den Drucker und die Druckereinstellungen\nDruckereinrichtung", "printer",
                M::kImage},
    // Alt+F4 is the window system's own key for closing the window.
    CommandInfo{kAppExit, "Programm &beenden\tAlt+F4", "", "Schließt diese Anwendung\nProgramm beenden",
                "application-exit", M::kImage},
    // Edit
    CommandInfo{kKopieren, "Daten in Zwischenablage &kopieren\tStrg+C", "Ctrl+C",
                "Kopiert die markierten Daten in die Zwischenablage\nDaten in Zwischenablage kopieren",
                "edit-copy", M::kImage},
    CommandInfo{kSortieren, "Datenliste s&ortieren ...\tStrg+R", "Ctrl+R",
                "Sortiert die aktive Datenliste nach verschiedenen Kriterien\nDatenliste sortieren",
                "view-sort-ascending", M::kImage},
    CommandInfo{kSuchen, "Daten &suchen ...\tStrg+F", "Ctrl+F",
                "Sucht Begriffe in der aktiven Datenliste\nDaten suchen", "edit-find", M::kImage},
    CommandInfo{kExtrahieren, "Daten &extrahieren ...\tStrg+E", "Ctrl+E",
                "Sucht Daten mit Hilfe logischer Operationen in der aktiven Datenliste\nDaten extrahieren",
                "system-search", M::kImage},
    CommandInfo{kDatenfilter, "&Datenfilter ändern ...\tStrg+I", "Ctrl+I",
                "Ändert den Datenfilter zur Einschränkung der Datenmenge\nDatenfilter ändern",
                "view-filter", M::kImage},
    CommandInfo{kBeobachtungszeitraum, "Beobachtungs&zeiträume ändern ...\tStrg+Alt+Z", "Ctrl+Alt+Z",
                "Ändert die Beobachtungszeiträume für statistische Auswertungen\n"
                "Beobachtungszeiträume ändern",
                "view-calendar-timeline", M::kImage},
    CommandInfo{kMeldefunktionen, "Mit &Meldefunktionen arbeiten ...\tStrg+M", "Ctrl+M",
                "Zeigt die Meldungslisten der eingestellten Meldefunktionen\nMit Meldefunktionen arbeiten",
                "appointment-reminder", M::kImage},
    // Customers
    CommandInfo{kNeuerKunde, "&Neuen Kunden anlegen ...\tStrg+Alt+K", "Ctrl+Alt+K",
                "Legt eine neue Karteikarte für einen Kunden oder Potential an\nNeuen Kunden anlegen",
                "contact-new", M::kImage},
    CommandInfo{kKundenkartei, "Mit Kunden&kartei arbeiten ...\tStrg+K", "Ctrl+K",
                "Öffnet die Kartei zur Bearbeitung von Kundendaten\nMit Kundenkartei arbeiten",
                "view-pim-contacts", M::kImage},
    CommandInfo{kKundenliste, "Kunden&liste erstellen\tF3", "F3",
                "Erstellt eine Liste mit Kundendaten\nKundenliste erstellen", "view-list-text",
                M::kImage},
    CommandInfo{kKundenImport, "Kundendaten &importieren ...\tStrg+Alt+J", "Ctrl+Alt+J",
                "Importiert Kunden aus einer fremden Kundendatenbank\nKundendaten importieren",
                "list-add-user", M::kImage},
    CommandInfo{kKundenanalyse, "Kunden&analyse anzeigen ...\tStrg+A", "Ctrl+A",
                "Öffnet ein Fenster mit der grafischen Kundenanalyse\nKundenanalyse anzeigen",
                "office-chart-bar", M::kImage},
    // The children variants show a radio dot; the image of the first one goes
    // to their popup and to nothing else.
    CommandInfo{kKinderOhneNr, "Kinder &ohne Kundennummer\tF4", "F4",
                "Erstellt eine Liste mit Kindern ohne eigener Kundennummer\n"
                "Liste mit Kindern ohne Kundennummer erstellen",
                "", M::kRadio},
    CommandInfo{kKinderMitNr, "Kinder &mit Kundennummer\tShift+F4", "Shift+F4",
                "Erstellt eine Liste mit Kindern mit eigener Kundennummer\n"
                "Liste mit Kindern mit Kundennummer erstellen",
                "", M::kRadio},
    CommandInfo{kAlleKinder, "&Alle Kinder\tStrg+F4", "Ctrl+F4",
                "Erstellt eine Liste mit allen Kindern\nListe mit allen Kindern erstellen", "",
                M::kRadio},
    CommandInfo{kGeburtstagsliste, "&Geburtstagsliste erstellen\tF5", "F5",
                "Erstellt eine Geburtstagsliste für Kunden und deren Partner\nGeburtstagsliste erstellen",
                "view-calendar-birthday", M::kImage},
    CommandInfo{kKaufliste, "Liste &vermittelter Produkte erstellen\tF6", "F6",
                "Erstellt eine Liste mit Produkten die an Kunden vermittelt wurden\n"
                "Liste vermittelter Produkte erstellen",
                "view-list-tree", M::kImage},
    CommandInfo{kTerminservicekarte, "Mit Termin&servicekarte arbeiten ...\tStrg+T", "Ctrl+T",
                "Öffnet die Terminservicekarte für einen Kunden\nMit Terminservicekarte arbeiten",
                "appointment-new", M::kImage},
    CommandInfo{kTerminliste, "&Terminliste erstellen\tF7", "F7",
                "Erstellt eine Liste mit Termindaten\nTerminliste erstellen", "view-calendar-list",
                M::kImage},
    CommandInfo{kUrlaubsliste, "Kunden&urlaubsliste erstellen\tF8", "F8",
                "Erstellt eine Liste mit Urlaubsdaten der Kunden\nKundenurlaubsliste erstellen",
                "view-calendar-holiday", M::kImage},
    // Products
    CommandInfo{kNeuesProdukt, "&Neues Produkt anlegen ...\tStrg+Alt+P", "Ctrl+Alt+P",
                "Legt eine neue Karteikarte für ein Produkt an\nNeues Produkt anlegen", "document-new",
                M::kImage},
    CommandInfo{kProduktkartei, "Mit Produkt&kartei arbeiten ...\tStrg+P", "Ctrl+P",
                "Öffnet die Kartei zur Bearbeitung von Produktdaten\nMit Produktkartei arbeiten",
                "document-properties", M::kImage},
    CommandInfo{kProduktliste, "Produkt&liste erstellen\tF9", "F9",
                "Erstellt eine Liste mit Produktdaten\nProduktliste erstellen", "view-list-details",
                M::kImage},
    CommandInfo{kProduktImport, "Produktdaten &importieren ...\tStrg+J", "Ctrl+J",
                "Importiert Produkte aus einer fremden Produktdatenbank\nProduktdaten importieren",
                "document-import", M::kImage},
    CommandInfo{kNeueGruppe, "Neue Produktgruppe &anlegen ...\tStrg+Alt+G", "Ctrl+Alt+G",
                "Legt eine neue Karteikarte für eine Produktgruppe an\nNeue Produktgruppe anlegen",
                "folder-new", M::kImage},
    CommandInfo{kGruppenkartei, "Mit Produkt&gruppenkartei arbeiten ...\tStrg+G", "Ctrl+G",
                "Öffnet die Kartei zur Bearbeitung von Produktgruppendaten\n"
                "Mit Produktgruppenkartei arbeiten",
                "folder", M::kImage},
    CommandInfo{kGruppenliste, "Produktgruppenliste &erstellen\tF10", "F10",
                "Erstellt eine Liste mit Produktgruppendaten\nProduktgruppenliste erstellen",
                "view-list-icons", M::kImage},
    CommandInfo{kTopKundenliste, "&Topkundenliste anzeigen ...\tStrg+H", "Ctrl+H",
                "Zeigt die besten Kunden zu einem Produkt oder einer Produktgruppe\n"
                "Topkundenliste anzeigen",
                "rating", M::kImage},
    // Sales
    CommandInfo{kNeuerUmsatz, "&Neue Umsatzdaten erfassen ...\tStrg+Alt+U", "Ctrl+Alt+U",
                "Legt eine neue Karteikarte für Umsatzdaten an\nNeue Umsatzdaten erfassen", "list-add",
                M::kImage},
    CommandInfo{kUmsatzFortsetzen, "Umsatzdateneingabe &fortsetzen ...\tStrg+Shift+U", "Ctrl+Shift+U",
                "Setzt die Eingabe von Umsatzdaten mit dem aktiven Kunden fort\n"
                "Umsatzdateneingabe fortsetzen",
                "go-next", M::kImage},
    CommandInfo{kUmsatzkartei, "Mit Umsatzdaten&kartei arbeiten ...\tStrg+U", "Ctrl+U",
                "Öffnet die Kartei zur Bearbeitung von Umsatzdaten\nMit Umsatzdatenkartei arbeiten",
                "taxes-finances", M::kImage},
    CommandInfo{kUmsatzliste, "Umsatzdaten&liste erstellen\tF11", "F11",
                "Erstellt eine Liste mit Umsatzdaten\nUmsatzdatenliste erstellen", "view-financial-list",
                M::kImage},
    CommandInfo{kBestellungen, "&Bestellungen bearbeiten ...\tStrg+B", "Ctrl+B",
                "Ermöglicht manuelle Bearbeitung von Bestellungen für Produkte\nBestellungen bearbeiten",
                "", M::kImage},
    CommandInfo{kDemowaren, "&Demowarenbestand bearbeiten ...\tStrg+W", "Ctrl+W",
                "Ermöglicht manuelle Bearbeitung des Demowarenbestandes\nDemowarenbestand bearbeiten",
                "package-x-generic", M::kImage},
    CommandInfo{kRechnung1, "Rechnungslayout 1 ...\tStrg+1", "Ctrl+1",
                "Druckt eine Kundenrechnung mit dem 1. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 1 drucken",
                "", M::kImage},
    CommandInfo{kRechnung2, "Rechnungslayout 2 ...\tStrg+2", "Ctrl+2",
                "Druckt eine Kundenrechnung mit dem 2. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 2 drucken",
                "", M::kImage},
    CommandInfo{kRechnung3, "Rechnungslayout 3 ...\tStrg+3", "Ctrl+3",
                "Druckt eine Kundenrechnung mit dem 3. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 3 drucken",
                "", M::kImage},
    CommandInfo{kRechnung4, "Rechnungslayout 4 ...\tStrg+4", "Ctrl+4",
                "Druckt eine Kundenrechnung mit dem 4. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 4 drucken",
                "", M::kImage},
    CommandInfo{kRechnung5, "Rechnungslayout 5 ...\tStrg+5", "Ctrl+5",
                "Druckt eine Kundenrechnung mit dem 5. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 5 drucken",
                "", M::kImage},
    CommandInfo{kRechnung6, "Rechnungslayout 6 ...\tStrg+6", "Ctrl+6",
                "Druckt eine Kundenrechnung mit dem 6. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 6 drucken",
                "", M::kImage},
    CommandInfo{kRechnung7, "Rechnungslayout 7 ...\tStrg+7", "Ctrl+7",
                "Druckt eine Kundenrechnung mit dem 7. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 7 drucken",
                "", M::kImage},
    CommandInfo{kRechnung8, "Rechnungslayout 8 ...\tStrg+8", "Ctrl+8",
                "Druckt eine Kundenrechnung mit dem 8. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 8 drucken",
                "", M::kImage},
    // Target planning
    CommandInfo{kZielplanung, "Mit &Zielplanung arbeiten ...\tStrg+Z", "Ctrl+Z",
                "Ermöglicht die Festlegung und Bearbeitung von Zielen und Planungen\n"
                "Mit Zielplanung arbeiten",
                "flag", M::kImage},
    CommandInfo{kZielplanliste, "Ziel&planliste erstellen\tF12", "F12",
                "Erstellt eine Liste mit Zielplandaten\nZielplanliste erstellen", "format-list-ordered",
                M::kImage},
    CommandInfo{kZielverfolgung, "Ziel&verfolgung anzeigen ...\tStrg+V", "Ctrl+V",
                "Zeigt den Fortschritt der Zielerreichung in einem Dialogfenster\nZielverfolgung anzeigen",
                "view-statistics", M::kImage},
    CommandInfo{kPlanungsgrafik, "Planungs&grafiken anzeigen ...\tStrg+Shift+Z", "Ctrl+Shift+Z",
                "Zeigt eine Diagrammgrafik für die Monatsplanung\nPlanungsgrafiken anzeigen",
                "office-chart-line", M::kImage},
    // Settings
    CommandInfo{kToolBar, "&Symbolleiste ein-/ausblenden", "",
                "Blendet die Symbolleiste ein oder aus\nSymbolleiste ein-/ausblenden", "", M::kCheck},
    CommandInfo{kListRegister, "L&istenregister ein-/ausblenden", "",
                "Blendet den Listenregister ein oder aus\nListenregister ein-/ausblenden", "", M::kCheck},
    CommandInfo{kTotalsBar, "St&atistikleiste ein-/ausblenden", "",
                "Blendet die Statistikleiste ein oder aus\nStatistikleiste ein-/ausblenden", "",
                M::kCheck},
    CommandInfo{kStatusBar, "S&tatusleiste ein-/ausblenden", "",
                "Blendet die Statusleiste ein oder aus\nStatusleiste ein-/ausblenden", "", M::kCheck},
    CommandInfo{kAutoBkup, "Automatisches &Backup erstellen", "",
                "Erstellt bei Programmstart automatisch ein Backup der Datenbanken\n"
                "Automatisches Backup erstellen",
                "", M::kCheck},
    CommandInfo{kAutoMeld, "&Meldungslisten automatisch öffnen", "",
                "Öffnet nach dem Programmstart automatisch die Meldungslisten\n"
                "Meldungslisten automatisch öffnen",
                "", M::kCheck},
    CommandInfo{kAutoZiel, "&Zielverfolgung automatisch öffnen", "",
                "Öffnet nach dem Programmstart automatisch die Zielverfolgung\n"
                "Zielverfolgung automatisch öffnen",
                "", M::kCheck},
    CommandInfo{kGeschaeftsjahr, "&Geschäftsjahr festlegen ...\tStrg+Alt+F", "Ctrl+Alt+F",
                "Ändert den Beginn des Geschäftsjahres\nGeschäftsjahr festlegen", "view-calendar-month",
                M::kImage},
    CommandInfo{kSpaltenlayout, "Spalten&layout bearbeiten ...\tStrg+L", "Ctrl+L",
                "Ändert Sichtbarkeit und Reihenfolge der Spalten der aktiven Datenliste\n"
                "Spaltenlayout bearbeiten",
                "view-file-columns", M::kImage},
    CommandInfo{kRechnungslayout, "&Rechnungslayout bearbeiten ...\tStrg+Y", "Ctrl+Y",
                "Ändert die Eigenschaften der Kundenrechnungen\nRechnungslayout bearbeiten",
                "document-edit", M::kImage},
    // Information
    CommandInfo{kInfo, "&Informationen über PELK anzeigen ...", "",
                "Zeigt Programmname, Version und Hinweise zur Lizenz an\nInformationen über PELK anzeigen",
                "help-about", M::kImage},
    CommandInfo{kPerformanceIndikatoren, "&Performance Indikatoren anzeigen ...\tStrg+O", "Ctrl+O",
                "Zeigt Kennzahlen zur Entwicklung von Kunden, Produkten und Umsätzen\n"
                "Performance Indikatoren anzeigen",
                "office-chart-area", M::kImage},
    CommandInfo{kProGrpAnalyse, "Produkt&gruppenanalyse anzeigen ...\tStrg+Alt+O", "Ctrl+Alt+O",
                "Zeigt eine Analyse der Anteile von Produktgruppen an Gesamtgrößen\n"
                "Produktgruppenanalyse anzeigen",
                "office-chart-pie", M::kImage},
    CommandInfo{kDatenbankStatistik, "Datenbank&statistik anzeigen ...\tStrg+Q", "Ctrl+Q",
                "Zeigt eine Statistik über die Datenbanken\nDatenbankstatistik anzeigen", "server-database",
                M::kImage},
    CommandInfo{kHilfe, "Online&hilfe-Inhaltsverzeichnis anzeigen ...\tF1", "F1",
                "Öffnet die PELK-Hilfedatei und zeigt den Index der Onlinehilfe an\n"
                "Onlinehilfe-Inhaltsverzeichnis anzeigen",
                "help-contents", M::kImage},
    CommandInfo{kInternetseite, "Internetseite von PELK aufrufen ...\tStrg+Alt+W", "Ctrl+Alt+W",
                "Öffnet die Internetseite von PELK in einem Webbrowser\nInternetseite von PELK aufrufen",
                "globe", M::kImage},
};

using L = MenuLine;
constexpr L Cmd(int id) { return {L::kCommand, id, nullptr}; }
constexpr L Sep() { return {L::kSeparator, 0, nullptr}; }
constexpr L Popup(const char* caption, int imageOf = 0) { return {L::kPopup, imageOf, caption}; }
constexpr L End() { return {L::kEnd, 0, nullptr}; }

constexpr std::array kMainMenu = {
    Popup("&Datei"), Cmd(kTextdatei), Cmd(kSaveAll), Sep(), Cmd(kExport), Cmd(kImport), Sep(),
    Cmd(kNachricht), Sep(), Cmd(kSeitenansicht), Cmd(kDrucken), Cmd(kDruckereinrichtung), Sep(),
    Cmd(kAppExit), End(),

    Popup("&Bearbeiten"), Cmd(kKopieren), Sep(), Cmd(kSortieren), Cmd(kSuchen), Cmd(kExtrahieren),
    Sep(), Cmd(kDatenfilter), Cmd(kBeobachtungszeitraum), Sep(), Cmd(kMeldefunktionen), End(),

    Popup("&Kunden"), Cmd(kNeuerKunde), Cmd(kKundenkartei), Cmd(kTerminservicekarte),
    Cmd(kKundenanalyse), Sep(), Cmd(kKundenliste),
    Popup("K&inderliste erstellen", kKinderOhneNr), Cmd(kKinderOhneNr), Cmd(kKinderMitNr),
    Cmd(kAlleKinder), End(), Cmd(kGeburtstagsliste), Cmd(kKaufliste), Cmd(kTerminliste),
    Cmd(kUrlaubsliste), Sep(), Cmd(kKundenImport), End(),

    Popup("&Produkte"), Cmd(kNeuesProdukt), Cmd(kProduktkartei), Cmd(kNeueGruppe),
    Cmd(kGruppenkartei), Cmd(kTopKundenliste), Sep(), Cmd(kProduktliste), Cmd(kGruppenliste), Sep(),
    Cmd(kProduktImport), End(),

    Popup("&Umsätze"), Cmd(kNeuerUmsatz), Cmd(kUmsatzFortsetzen), Cmd(kUmsatzkartei), Sep(),
    Cmd(kUmsatzliste), Sep(),
    Popup("Kunden&rechnung drucken", kRechnung1), Cmd(kRechnung1), Cmd(kRechnung2), Cmd(kRechnung3),
    Cmd(kRechnung4), Cmd(kRechnung5), Cmd(kRechnung6), Cmd(kRechnung7), Cmd(kRechnung8), End(),
    Sep(), Cmd(kBestellungen), Cmd(kDemowaren), End(),

    Popup("&Zielplanung"), Cmd(kZielplanung), Cmd(kZielverfolgung), Cmd(kPlanungsgrafik), Sep(),
    Cmd(kZielplanliste), End(),

    Popup("&Einstellungen"), Cmd(kToolBar), Cmd(kListRegister), Cmd(kTotalsBar), Cmd(kStatusBar),
    Sep(), Cmd(kAutoBkup), Cmd(kAutoMeld), Cmd(kAutoZiel), Sep(), Cmd(kGeschaeftsjahr),
    Cmd(kSpaltenlayout), Cmd(kRechnungslayout), End(),

    Popup("&Informationen"), Cmd(kHilfe), Cmd(kInternetseite), Sep(), Cmd(kPerformanceIndikatoren),
    Cmd(kProGrpAnalyse), Cmd(kDatenbankStatistik), Sep(), Cmd(kInfo), End(),
};

// 0: a separator.
constexpr std::array kToolBarButtons = {
    kTextdatei, 0, kExport, kImport, 0, kNachricht, 0, kSeitenansicht, kDrucken,
    kDruckereinrichtung, 0, kSortieren, kSuchen, kExtrahieren, kDatenfilter,
    kBeobachtungszeitraum, 0, kMeldefunktionen, 0, kNeuerKunde, kNeuesProdukt, kNeueGruppe,
    kNeuerUmsatz, kUmsatzFortsetzen, 0, kKundenkartei, kProduktkartei, kGruppenkartei,
    kUmsatzkartei, 0, kKundenanalyse, kTerminservicekarte, kTopKundenliste, 0, kBestellungen,
    kDemowaren, 0, kRechnung1, kRechnung2, kRechnung3, 0, kZielplanung, 0, kSpaltenlayout,
    kRechnungslayout, 0, kPerformanceIndikatoren, kProGrpAnalyse, kDatenbankStatistik, 0, kHilfe,
};

}  // namespace

namespace CommandTable {

std::span<const CommandInfo> Commands() { return kCommands; }

const CommandInfo* Find(int id) {
  const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                  [id](const CommandInfo& command) { return command.id == id; });
  return found == kCommands.end() ? nullptr : &*found;
}

std::span<const MenuLine> MainMenu() { return kMainMenu; }

std::span<const int> ToolBar() { return kToolBarButtons; }

}  // namespace CommandTable
