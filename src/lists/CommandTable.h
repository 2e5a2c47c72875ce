#pragma once

#include <span>

// The program's commands as data: every command of the main menu, the
// toolbar and the keys, with its menu caption, key, prompt and image, and the
// layout of the main menu and of the toolbar. The frame builds its menus,
// toolbar and keys from these tables; the document's handlers and the state
// function refer to the commands by their ids.

// How a command's menu item shows its state.
enum class CommandMark {
  kImage,  // the command's image beside the caption
  kCheck,  // no image; a check mark while set
  kRadio,  // no image; a radio dot while set
};

struct CommandInfo {
  int id;
  const char* caption;  // the menu caption, with a tab and the key text after it
  const char* key;      // the key in Qt's portable notation, empty for none
  const char* prompt;   // the status-bar text, a line feed, and the tooltip
  const char* icon;     // the desktop icon theme's name; empty: the program draws its own
  CommandMark mark;
};

// One line of the main menu's layout, in the order of a menu template: a
// popup opens a level that its end closes.
struct MenuLine {
  enum Kind { kCommand, kSeparator, kPopup, kEnd };
  Kind kind;
  int id;               // kCommand: the command; kPopup: the command whose image it shows, or 0
  const char* caption;  // kPopup only
};

namespace CommandId {
// File
inline constexpr int kTextdatei = 32780;  // the shown list saved as a text file
inline constexpr int kSaveAll = 32781;
inline constexpr int kExport = 32782;
inline constexpr int kImport = 32783;
inline constexpr int kNachricht = 32785;  // an e-mail to the marked customers
inline constexpr int kSeitenansicht = 57609;
inline constexpr int kDrucken = 57607;
inline constexpr int kDruckereinrichtung = 57606;
// Ends the program by closing the main window.
inline constexpr int kAppExit = 57665;
// Edit
inline constexpr int kKopieren = 32790;
inline constexpr int kSortieren = 32791;
inline constexpr int kSuchen = 32792;
inline constexpr int kExtrahieren = 32793;
inline constexpr int kDatenfilter = 32794;
inline constexpr int kBeobachtungszeitraum = 32795;
inline constexpr int kMeldefunktionen = 32796;
// Customers
inline constexpr int kNeuerKunde = 32800;
inline constexpr int kKundenkartei = 32801;
inline constexpr int kKundenliste = 32802;
inline constexpr int kKundenImport = 32803;
inline constexpr int kKundenanalyse = 32804;
// The three children-list variants, by children mode.
inline constexpr int kKinderOhneNr = 32805;
inline constexpr int kKinderMitNr = 32806;
inline constexpr int kAlleKinder = 32807;
inline constexpr int kGeburtstagsliste = 32808;
inline constexpr int kKaufliste = 32809;  // the list of products sold to customers
inline constexpr int kTerminservicekarte = 32810;
inline constexpr int kTerminliste = 32811;
inline constexpr int kUrlaubsliste = 32812;
// Products and product groups
inline constexpr int kNeuesProdukt = 32820;
inline constexpr int kProduktkartei = 32821;
inline constexpr int kProduktliste = 32822;
inline constexpr int kProduktImport = 32823;
inline constexpr int kNeueGruppe = 32824;
inline constexpr int kGruppenkartei = 32825;
inline constexpr int kGruppenliste = 32826;
inline constexpr int kTopKundenliste = 32827;
// Sales
inline constexpr int kNeuerUmsatz = 32830;
inline constexpr int kUmsatzFortsetzen = 32831;
inline constexpr int kUmsatzkartei = 32832;
inline constexpr int kUmsatzliste = 32833;
inline constexpr int kBestellungen = 32834;
inline constexpr int kDemowaren = 32835;
// The eight invoice commands (layouts 1 to 8), consecutive ids.
inline constexpr int kRechnung1 = 32840;
inline constexpr int kRechnung2 = 32841;
inline constexpr int kRechnung3 = 32842;
inline constexpr int kRechnung4 = 32843;
inline constexpr int kRechnung5 = 32844;
inline constexpr int kRechnung6 = 32845;
inline constexpr int kRechnung7 = 32846;
inline constexpr int kRechnung8 = 32847;
inline constexpr int kRechnungCount = 8;
// Target planning
inline constexpr int kZielplanliste = 32850;
inline constexpr int kZielplanung = 32851;
inline constexpr int kZielverfolgung = 32852;
inline constexpr int kPlanungsgrafik = 32853;
// Settings. The bar toggles the frame handles itself.
inline constexpr int kToolBar = 59392;
inline constexpr int kListRegister = 32860;
inline constexpr int kTotalsBar = 32861;
inline constexpr int kStatusBar = 59393;
// The start options.
inline constexpr int kAutoBkup = 32862;
inline constexpr int kAutoMeld = 32863;
inline constexpr int kAutoZiel = 32864;
inline constexpr int kGeschaeftsjahr = 32865;
inline constexpr int kSpaltenlayout = 32866;
inline constexpr int kRechnungslayout = 32867;
// Information
inline constexpr int kInfo = 57664;
inline constexpr int kPerformanceIndikatoren = 32870;
inline constexpr int kProGrpAnalyse = 32871;
inline constexpr int kDatenbankStatistik = 32872;
inline constexpr int kHilfe = 32873;  // the help's index page
inline constexpr int kInternetseite = 32874;
}  // namespace CommandId

namespace CommandTable {

// Every command, each once.
std::span<const CommandInfo> Commands();
// The command with the id; null for an id that is no command.
const CommandInfo* Find(int id);
// The main menu: its popups with their items, in order.
std::span<const MenuLine> MainMenu();
// The toolbar's buttons in order; 0 stands for a separator.
std::span<const int> ToolBar();

}  // namespace CommandTable
