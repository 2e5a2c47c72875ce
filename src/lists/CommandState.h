#pragma once

#include <functional>
#include <map>

#include "text/CStr.h"

class CListDocument;

// The ids of the status-bar panes, in order after the message pane.
namespace StatusPane {
inline constexpr int kListName = 62384;
inline constexpr int kKundenFilter = 62385;
inline constexpr int kProduktFilter = 62386;
inline constexpr int kGruppenFilter = 62387;
inline constexpr int kTerminFilter = 62388;
inline constexpr int kZielPlanFilter = 62389;
inline constexpr int kDatenalter = 62390;
inline constexpr int kBzr1 = 62391;
inline constexpr int kBzr2 = 62392;
inline constexpr int kClock = 62393;
}  // namespace StatusPane

// The state of one command's menu item and toolbar button.
struct CommandState {
  bool enabled = false;
  bool checked = false;  // check mark or radio dot
  CStr caption;          // empty: the command table's caption
};

// A status-bar pane: a disabled pane shows no text.
struct PaneState {
  bool enabled = true;
  CStr text;
};

// Which of the frame's four bars are shown.
struct BarVisibility {
  bool toolBar = true;
  bool listRegister = true;
  bool totalsBar = true;
  bool statusBar = true;
};

// Everything the menus and bars show of the document at one moment.
struct FrameState {
  std::map<int, CommandState> commands;  // every command of the command table
  std::map<int, PaneState> panes;        // the panes 62384 to 62392
  int registerKind = -1;                 // the list kind whose register tab is selected

  // The state of a command; a disabled one for an id that is no command.
  const CommandState& Command(int id) const;
  const PaneState& Pane(int id) const;
};

// Whether a command can run: it has a handler and, for a command of a feature
// library, a filled entry. A command that cannot run stays disabled.
using HandlerCheck = std::function<bool(int commandId)>;

// Computes the state of every command and bar element from the document (null
// before it exists), the bars shown and the handlers there are. It only reads;
// the frame runs it after every change of the document, when a menu opens
// and after each command.
FrameState ComputeFrameState(const CListDocument* document, const BarVisibility& bars,
                             const HandlerCheck& hasHandler);
// The state of one command: a command is enabled when it can run and its
// enable rule holds for the document; the rule also gives its check or radio mark. The counts over
// whole databases that rules need are taken from the document's cache.
CommandState ComputeCommand(int id, const CListDocument* document, const BarVisibility& bars,
                            const HandlerCheck& hasHandler);
// Whether the command's enable rule holds for the document, whether or not
// the command can run.
bool CommandRuleHolds(int id, const CListDocument& document);

// Whether the part of the data filter that the filter indicator pane (62385
// to 62390) stands for applies to the list kind.
bool FilterAppliesToList(int paneId, int kind);
