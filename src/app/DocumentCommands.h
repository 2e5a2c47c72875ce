#pragma once

#include <span>

class CPelkDoc;
class CPelkFrame;
class QWidget;

// The commands of the menus, toolbar and keys that the document and the
// application handle, given to the main window at start-up. The window
// enables each as its rule in the state function says.
//
// The list printout and its preview, the list as text, the clipboard and the
// e-mail draft (kDrucken, kSeitenansicht, kTextdatei, kKopieren, kNachricht)
// are registered by their own code; the four bar toggles and the exit are the
// window's own.
void RegisterDocumentCommands(CPelkFrame& frame, CPelkDoc& doc);

namespace document_commands {

// The commands that show a list, each with its list kind.
struct ListCommand {
  int id;
  int kind;
};
std::span<const ListCommand> ListCommands();

// The help page the help command opens.
inline constexpr const char* kHelpIndexTopic = "/startseite.htm";

// Writes all eight databases now, after the integrity check; the list stays.
void OnSaveAll(CPelkDoc& doc);
// Shows the list of the kind with all its rows under the data filter,
// replacing a search or extraction result shown before.
void OnShowList(CPelkDoc& doc, int kind);
// One of the three children lists (kKinderOhneNr, kKinderMitNr, kAlleKinder):
// the data filter's children mode becomes the command's (in memory only;
// every start begins with children without a customer number) and the
// children list is shown.
void OnKinderliste(CPelkDoc& doc, int commandId);
// The start options: set becomes unset and unset set. They are written to
// the profile when the program ends and take effect at the next start.
void ToggleOption(bool& option);
// Opens the program's web page in the desktop's browser.
void OnInternetseite();

}  // namespace document_commands
