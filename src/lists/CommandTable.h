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
// The bar toggles the frame handles itself.
inline constexpr int kToolBar = 59392;
inline constexpr int kListRegister = 32860;
inline constexpr int kTotalsBar = 32861;
inline constexpr int kStatusBar = 59393;
// Ends the program by closing the main window.
inline constexpr int kAppExit = 57665;
// The three children-list variants, by children mode.
inline constexpr int kKinderOhneNr = 32805;
inline constexpr int kKinderMitNr = 32806;
inline constexpr int kAlleKinder = 32807;
// The first of the eight invoice commands (layouts 1 to 8).
inline constexpr int kRechnung1 = 32840;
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
