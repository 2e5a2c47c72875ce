#include "CommandTable.h"

#include <algorithm>
#include <array>

namespace {

using M = CommandMark;

constexpr std::array kCommands = {
    // File
    CommandInfo{32780, "Datenliste als Textdatei &speichern ...\tStrg+S", "Ctrl+S",
                "Speichert die aktive Datenliste im Textformat\nDatenliste als Textdatei speichern",
                "document-save-as", M::kImage},
    CommandInfo{32781, "Datenbanken s&peichern\tStrg+Alt+S", "Ctrl+Alt+S",
                "Erzwingt das sofortige Speichern aller acht Datenbanken\nDatenbanken speichern",
                "document-save-all", M::kImage},
    CommandInfo{32782, "Datenbanken e&xportieren ...\tStrg+Shift+X", "Ctrl+Shift+X",
                "Exportiert die Datenbanken auf einen beliebigen Datenträger\nDatenbanken exportieren",
                "document-export", M::kImage},
    CommandInfo{32783, "Datenbanken &importieren ...\tStrg+Shift+I", "Ctrl+Shift+I",
                "Importiert Datenbanken von einem beliebigen Datenträger\nDatenbanken importieren",
                "document-import", M::kImage},
    CommandInfo{32785, "Neue &Nachricht verfassen ...\tStrg+N", "Ctrl+N",
                "Erstellt eine neue E-Mail Nachricht für die Kunden\nNeue Nachricht verfassen",
                "mail-message-new", M::kImage},
    CommandInfo{57609, "Seiten&ansicht zeigen ...\tStrg+Alt+V", "Ctrl+Alt+V",
                "Zeigt die aktive Datenliste als ganze Seiten an\nSeitenansicht zeigen",
                "document-print-preview", M::kImage},
    CommandInfo{57607, "Datenliste &drucken...\tStrg+D", "Ctrl+D",
                "Druckt die aktive Datenliste auf einem Drucker oder Fax\nDatenliste drucken",
                "document-print", M::kImage},
    CommandInfo{57606, "Drucker&einrichtung ...\tStrg+Alt+D", "Ctrl+Alt+D",
                "Ändert den Drucker und die Druckereinstellungen\nDruckereinrichtung", "printer",
                M::kImage},
    // Alt+F4 is the window system's own key for closing the window.
    CommandInfo{57665, "Programm &beenden\tAlt+F4", "", "Schließt diese Anwendung\nProgramm beenden",
                "application-exit", M::kImage},
    // Edit
    CommandInfo{32790, "Daten in Zwischenablage &kopieren\tStrg+C", "Ctrl+C",
                "Kopiert die markierten Daten in die Zwischenablage\nDaten in Zwischenablage kopieren",
                "edit-copy", M::kImage},
    CommandInfo{32791, "Datenliste s&ortieren ...\tStrg+R", "Ctrl+R",
                "Sortiert die aktive Datenliste nach verschiedenen Kriterien\nDatenliste sortieren",
                "view-sort-ascending", M::kImage},
    CommandInfo{32792, "Daten &suchen ...\tStrg+F", "Ctrl+F",
                "Sucht Begriffe in der aktiven Datenliste\nDaten suchen", "edit-find", M::kImage},
    CommandInfo{32793, "Daten &extrahieren ...\tStrg+E", "Ctrl+E",
                "Sucht Daten mit Hilfe logischer Operationen in der aktiven Datenliste\nDaten extrahieren",
                "system-search", M::kImage},
    CommandInfo{32794, "&Datenfilter ändern ...\tStrg+I", "Ctrl+I",
                "Ändert den Datenfilter zur Einschränkung der Datenmenge\nDatenfilter ändern",
                "view-filter", M::kImage},
    CommandInfo{32795, "Beobachtungs&zeiträume ändern ...\tStrg+Alt+Z", "Ctrl+Alt+Z",
                "Ändert die Beobachtungszeiträume für statistische Auswertungen\n"
                "Beobachtungszeiträume ändern",
                "view-calendar-timeline", M::kImage},
    CommandInfo{32796, "Mit &Meldefunktionen arbeiten ...\tStrg+M", "Ctrl+M",
                "Zeigt die Meldungslisten der eingestellten Meldefunktionen\nMit Meldefunktionen arbeiten",
                "appointment-reminder", M::kImage},
    // Customers
    CommandInfo{32800, "&Neuen Kunden anlegen ...\tStrg+Alt+K", "Ctrl+Alt+K",
                "Legt eine neue Karteikarte für einen Kunden oder Potential an\nNeuen Kunden anlegen",
                "contact-new", M::kImage},
    CommandInfo{32801, "Mit Kunden&kartei arbeiten ...\tStrg+K", "Ctrl+K",
                "Öffnet die Kartei zur Bearbeitung von Kundendaten\nMit Kundenkartei arbeiten",
                "view-pim-contacts", M::kImage},
    CommandInfo{32802, "Kunden&liste erstellen\tF3", "F3",
                "Erstellt eine Liste mit Kundendaten\nKundenliste erstellen", "view-list-text",
                M::kImage},
    CommandInfo{32803, "Kundendaten &importieren ...\tStrg+Alt+J", "Ctrl+Alt+J",
                "Importiert Kunden aus einer fremden Kundendatenbank\nKundendaten importieren",
                "list-add-user", M::kImage},
    CommandInfo{32804, "Kunden&analyse anzeigen ...\tStrg+A", "Ctrl+A",
                "Öffnet ein Fenster mit der grafischen Kundenanalyse\nKundenanalyse anzeigen",
                "office-chart-bar", M::kImage},
    // The children variants show a radio dot; the image of the first one goes
    // to their popup and to nothing else.
    CommandInfo{32805, "Kinder &ohne Kundennummer\tF4", "F4",
                "Erstellt eine Liste mit Kindern ohne eigener Kundennummer\n"
                "Liste mit Kindern ohne Kundennummer erstellen",
                "", M::kRadio},
    CommandInfo{32806, "Kinder &mit Kundennummer\tShift+F4", "Shift+F4",
                "Erstellt eine Liste mit Kindern mit eigener Kundennummer\n"
                "Liste mit Kindern mit Kundennummer erstellen",
                "", M::kRadio},
    CommandInfo{32807, "&Alle Kinder\tStrg+F4", "Ctrl+F4",
                "Erstellt eine Liste mit allen Kindern\nListe mit allen Kindern erstellen", "",
                M::kRadio},
    CommandInfo{32808, "&Geburtstagsliste erstellen\tF5", "F5",
                "Erstellt eine Geburtstagsliste für Kunden und deren Partner\nGeburtstagsliste erstellen",
                "view-calendar-birthday", M::kImage},
    CommandInfo{32809, "Liste &vermittelter Produkte erstellen\tF6", "F6",
                "Erstellt eine Liste mit Produkten die an Kunden vermittelt wurden\n"
                "Liste vermittelter Produkte erstellen",
                "view-list-tree", M::kImage},
    CommandInfo{32810, "Mit Termin&servicekarte arbeiten ...\tStrg+T", "Ctrl+T",
                "Öffnet die Terminservicekarte für einen Kunden\nMit Terminservicekarte arbeiten",
                "appointment-new", M::kImage},
    CommandInfo{32811, "&Terminliste erstellen\tF7", "F7",
                "Erstellt eine Liste mit Termindaten\nTerminliste erstellen", "view-calendar-list",
                M::kImage},
    CommandInfo{32812, "Kunden&urlaubsliste erstellen\tF8", "F8",
                "Erstellt eine Liste mit Urlaubsdaten der Kunden\nKundenurlaubsliste erstellen",
                "view-calendar-holiday", M::kImage},
    // Products
    CommandInfo{32820, "&Neues Produkt anlegen ...\tStrg+Alt+P", "Ctrl+Alt+P",
                "Legt eine neue Karteikarte für ein Produkt an\nNeues Produkt anlegen", "document-new",
                M::kImage},
    CommandInfo{32821, "Mit Produkt&kartei arbeiten ...\tStrg+P", "Ctrl+P",
                "Öffnet die Kartei zur Bearbeitung von Produktdaten\nMit Produktkartei arbeiten",
                "document-properties", M::kImage},
    CommandInfo{32822, "Produkt&liste erstellen\tF9", "F9",
                "Erstellt eine Liste mit Produktdaten\nProduktliste erstellen", "view-list-details",
                M::kImage},
    CommandInfo{32823, "Produktdaten &importieren ...\tStrg+J", "Ctrl+J",
                "Importiert Produkte aus einer fremden Produktdatenbank\nProduktdaten importieren",
                "document-import", M::kImage},
    CommandInfo{32824, "Neue Produktgruppe &anlegen ...\tStrg+Alt+G", "Ctrl+Alt+G",
                "Legt eine neue Karteikarte für eine Produktgruppe an\nNeue Produktgruppe anlegen",
                "folder-new", M::kImage},
    CommandInfo{32825, "Mit Produkt&gruppenkartei arbeiten ...\tStrg+G", "Ctrl+G",
                "Öffnet die Kartei zur Bearbeitung von Produktgruppendaten\n"
                "Mit Produktgruppenkartei arbeiten",
                "folder", M::kImage},
    CommandInfo{32826, "Produktgruppenliste &erstellen\tF10", "F10",
                "Erstellt eine Liste mit Produktgruppendaten\nProduktgruppenliste erstellen",
                "view-list-icons", M::kImage},
    CommandInfo{32827, "&Topkundenliste anzeigen ...\tStrg+H", "Ctrl+H",
                "Zeigt die besten Kunden zu einem Produkt oder einer Produktgruppe\n"
                "Topkundenliste anzeigen",
                "rating", M::kImage},
    // Sales
    CommandInfo{32830, "&Neue Umsatzdaten erfassen ...\tStrg+Alt+U", "Ctrl+Alt+U",
                "Legt eine neue Karteikarte für Umsatzdaten an\nNeue Umsatzdaten erfassen", "list-add",
                M::kImage},
    CommandInfo{32831, "Umsatzdateneingabe &fortsetzen ...\tStrg+Shift+U", "Ctrl+Shift+U",
                "Setzt die Eingabe von Umsatzdaten mit dem aktiven Kunden fort\n"
                "Umsatzdateneingabe fortsetzen",
                "go-next", M::kImage},
    CommandInfo{32832, "Mit Umsatzdaten&kartei arbeiten ...\tStrg+U", "Ctrl+U",
                "Öffnet die Kartei zur Bearbeitung von Umsatzdaten\nMit Umsatzdatenkartei arbeiten",
                "taxes-finances", M::kImage},
    CommandInfo{32833, "Umsatzdaten&liste erstellen\tF11", "F11",
                "Erstellt eine Liste mit Umsatzdaten\nUmsatzdatenliste erstellen", "view-financial-list",
                M::kImage},
    CommandInfo{32834, "&Bestellungen bearbeiten ...\tStrg+B", "Ctrl+B",
                "Ermöglicht manuelle Bearbeitung von Bestellungen für Produkte\nBestellungen bearbeiten",
                "", M::kImage},
    CommandInfo{32835, "&Demowarenbestand bearbeiten ...\tStrg+W", "Ctrl+W",
                "Ermöglicht manuelle Bearbeitung des Demowarenbestandes\nDemowarenbestand bearbeiten",
                "package-x-generic", M::kImage},
    CommandInfo{32840, "Rechnungslayout 1 ...\tStrg+1", "Ctrl+1",
                "Druckt eine Kundenrechnung mit dem 1. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 1 drucken",
                "", M::kImage},
    CommandInfo{32841, "Rechnungslayout 2 ...\tStrg+2", "Ctrl+2",
                "Druckt eine Kundenrechnung mit dem 2. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 2 drucken",
                "", M::kImage},
    CommandInfo{32842, "Rechnungslayout 3 ...\tStrg+3", "Ctrl+3",
                "Druckt eine Kundenrechnung mit dem 3. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 3 drucken",
                "", M::kImage},
    CommandInfo{32843, "Rechnungslayout 4 ...\tStrg+4", "Ctrl+4",
                "Druckt eine Kundenrechnung mit dem 4. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 4 drucken",
                "", M::kImage},
    CommandInfo{32844, "Rechnungslayout 5 ...\tStrg+5", "Ctrl+5",
                "Druckt eine Kundenrechnung mit dem 5. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 5 drucken",
                "", M::kImage},
    CommandInfo{32845, "Rechnungslayout 6 ...\tStrg+6", "Ctrl+6",
                "Druckt eine Kundenrechnung mit dem 6. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 6 drucken",
                "", M::kImage},
    CommandInfo{32846, "Rechnungslayout 7 ...\tStrg+7", "Ctrl+7",
                "Druckt eine Kundenrechnung mit dem 7. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 7 drucken",
                "", M::kImage},
    CommandInfo{32847, "Rechnungslayout 8 ...\tStrg+8", "Ctrl+8",
                "Druckt eine Kundenrechnung mit dem 8. Rechnungslayout\n"
                "Kundenrechnung mit Rechnungslayout 8 drucken",
                "", M::kImage},
    // Target planning
    CommandInfo{32851, "Mit &Zielplanung arbeiten ...\tStrg+Z", "Ctrl+Z",
                "Ermöglicht die Festlegung und Bearbeitung von Zielen und Planungen\n"
                "Mit Zielplanung arbeiten",
                "flag", M::kImage},
    CommandInfo{32850, "Ziel&planliste erstellen\tF12", "F12",
                "Erstellt eine Liste mit Zielplandaten\nZielplanliste erstellen", "format-list-ordered",
                M::kImage},
    CommandInfo{32852, "Ziel&verfolgung anzeigen ...\tStrg+V", "Ctrl+V",
                "Zeigt den Fortschritt der Zielerreichung in einem Dialogfenster\nZielverfolgung anzeigen",
                "view-statistics", M::kImage},
    CommandInfo{32853, "Planungs&grafiken anzeigen ...\tStrg+Shift+Z", "Ctrl+Shift+Z",
                "Zeigt eine Diagrammgrafik für die Monatsplanung\nPlanungsgrafiken anzeigen",
                "office-chart-line", M::kImage},
    // Settings
    CommandInfo{59392, "&Symbolleiste ein-/ausblenden", "",
                "Blendet die Symbolleiste ein oder aus\nSymbolleiste ein-/ausblenden", "", M::kCheck},
    CommandInfo{32860, "L&istenregister ein-/ausblenden", "",
                "Blendet den Listenregister ein oder aus\nListenregister ein-/ausblenden", "", M::kCheck},
    CommandInfo{32861, "St&atistikleiste ein-/ausblenden", "",
                "Blendet die Statistikleiste ein oder aus\nStatistikleiste ein-/ausblenden", "",
                M::kCheck},
    CommandInfo{59393, "S&tatusleiste ein-/ausblenden", "",
                "Blendet die Statusleiste ein oder aus\nStatusleiste ein-/ausblenden", "", M::kCheck},
    CommandInfo{32862, "Automatisches &Backup erstellen", "",
                "Erstellt bei Programmstart automatisch ein Backup der Datenbanken\n"
                "Automatisches Backup erstellen",
                "", M::kCheck},
    CommandInfo{32863, "&Meldungslisten automatisch öffnen", "",
                "Öffnet nach dem Programmstart automatisch die Meldungslisten\n"
                "Meldungslisten automatisch öffnen",
                "", M::kCheck},
    CommandInfo{32864, "&Zielverfolgung automatisch öffnen", "",
                "Öffnet nach dem Programmstart automatisch die Zielverfolgung\n"
                "Zielverfolgung automatisch öffnen",
                "", M::kCheck},
    CommandInfo{32865, "&Geschäftsjahr festlegen ...\tStrg+Alt+F", "Ctrl+Alt+F",
                "Ändert den Beginn des Geschäftsjahres\nGeschäftsjahr festlegen", "view-calendar-month",
                M::kImage},
    CommandInfo{32866, "Spalten&layout bearbeiten ...\tStrg+L", "Ctrl+L",
                "Ändert Sichtbarkeit und Reihenfolge der Spalten der aktiven Datenliste\n"
                "Spaltenlayout bearbeiten",
                "view-file-columns", M::kImage},
    CommandInfo{32867, "&Rechnungslayout bearbeiten ...\tStrg+Y", "Ctrl+Y",
                "Ändert die Eigenschaften der Kundenrechnungen\nRechnungslayout bearbeiten",
                "document-edit", M::kImage},
    // Information
    CommandInfo{57664, "&Informationen über PELK anzeigen ...", "",
                "Zeigt Programmname, Version und Hinweise zur Lizenz an\nInformationen über PELK anzeigen",
                "help-about", M::kImage},
    CommandInfo{32870, "&Performance Indikatoren anzeigen ...\tStrg+O", "Ctrl+O",
                "Zeigt Kennzahlen zur Entwicklung von Kunden, Produkten und Umsätzen\n"
                "Performance Indikatoren anzeigen",
                "office-chart-area", M::kImage},
    CommandInfo{32871, "Produkt&gruppenanalyse anzeigen ...\tStrg+Alt+O", "Ctrl+Alt+O",
                "Zeigt eine Analyse der Anteile von Produktgruppen an Gesamtgrößen\n"
                "Produktgruppenanalyse anzeigen",
                "office-chart-pie", M::kImage},
    CommandInfo{32872, "Datenbank&statistik anzeigen ...\tStrg+Q", "Ctrl+Q",
                "Zeigt eine Statistik über die Datenbanken\nDatenbankstatistik anzeigen", "server-database",
                M::kImage},
    CommandInfo{32873, "Online&hilfe-Inhaltsverzeichnis anzeigen ...\tF1", "F1",
                "Öffnet die PELK-Hilfedatei und zeigt den Index der Onlinehilfe an\n"
                "Onlinehilfe-Inhaltsverzeichnis anzeigen",
                "help-contents", M::kImage},
    CommandInfo{32874, "Internetseite von PELK aufrufen ...\tStrg+Alt+W", "Ctrl+Alt+W",
                "Öffnet die Internetseite von PELK in einem Webbrowser\nInternetseite von PELK aufrufen",
                "globe", M::kImage},
};

using L = MenuLine;
constexpr L Cmd(int id) { return {L::kCommand, id, nullptr}; }
constexpr L Sep() { return {L::kSeparator, 0, nullptr}; }
constexpr L Popup(const char* caption, int imageOf = 0) { return {L::kPopup, imageOf, caption}; }
constexpr L End() { return {L::kEnd, 0, nullptr}; }

constexpr std::array kMainMenu = {
    Popup("&Datei"), Cmd(32780), Cmd(32781), Sep(), Cmd(32782), Cmd(32783), Sep(), Cmd(32785), Sep(),
    Cmd(57609), Cmd(57607), Cmd(57606), Sep(), Cmd(57665), End(),

    Popup("&Bearbeiten"), Cmd(32790), Sep(), Cmd(32791), Cmd(32792), Cmd(32793), Sep(), Cmd(32794),
    Cmd(32795), Sep(), Cmd(32796), End(),

    Popup("&Kunden"), Cmd(32800), Cmd(32801), Cmd(32810), Cmd(32804), Sep(), Cmd(32802),
    Popup("K&inderliste erstellen", CommandId::kKinderOhneNr), Cmd(32805), Cmd(32806), Cmd(32807),
    End(), Cmd(32808), Cmd(32809), Cmd(32811), Cmd(32812), Sep(), Cmd(32803), End(),

    Popup("&Produkte"), Cmd(32820), Cmd(32821), Cmd(32824), Cmd(32825), Cmd(32827), Sep(),
    Cmd(32822), Cmd(32826), Sep(), Cmd(32823), End(),

    Popup("&Umsätze"), Cmd(32830), Cmd(32831), Cmd(32832), Sep(), Cmd(32833), Sep(),
    Popup("Kunden&rechnung drucken"), Cmd(32840), Cmd(32841), Cmd(32842), Cmd(32843), Cmd(32844),
    Cmd(32845), Cmd(32846), Cmd(32847), End(), Sep(), Cmd(32834), Cmd(32835), End(),

    Popup("&Zielplanung"), Cmd(32851), Cmd(32852), Cmd(32853), Sep(), Cmd(32850), End(),

    Popup("&Einstellungen"), Cmd(59392), Cmd(32860), Cmd(32861), Cmd(59393), Sep(), Cmd(32862),
    Cmd(32863), Cmd(32864), Sep(), Cmd(32865), Cmd(32866), Cmd(32867), End(),

    Popup("&Informationen"), Cmd(32873), Cmd(32874), Sep(), Cmd(32870), Cmd(32871), Cmd(32872),
    Sep(), Cmd(57664), End(),
};

constexpr std::array kToolBar = {
    32780, 0,     32782, 32783, 0,     32785, 0,     57609, 57607, 57606, 0,     32791, 32792,
    32793, 32794, 32795, 0,     32796, 0,     32800, 32820, 32824, 32830, 32831, 0,     32801,
    32821, 32825, 32832, 0,     32804, 32810, 32827, 0,     32834, 32835, 0,     32840, 32841,
    32842, 0,     32851, 0,     32866, 32867, 0,     32870, 32871, 32872, 0,     32873,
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

std::span<const int> ToolBar() { return kToolBar; }

}  // namespace CommandTable
