#include "CommandState.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "CPelkDoc.h"
#include "CommandTable.h"
#include "records/GlobalConstants.h"
#include "records/RecordType.h"

namespace {

constexpr unsigned Kinds(std::initializer_list<int> kinds) {
  unsigned bits = 0;
  for (const int kind : kinds) bits |= 1u << kind;
  return bits;
}

struct FilterIndicator {
  int pane;
  const char* text;
  unsigned kinds;  // one bit per list kind that this part of the data filter applies to
};

constexpr std::array<FilterIndicator, 6> kFilterIndicators = {{
    {StatusPane::kKundenFilter, "KU",
     Kinds({kKunde, kUmsatz, kGebListe, kKaufListe, kKinder, kTermin, kUrlaub})},
    {StatusPane::kProduktFilter, "PR", Kinds({kProdukt})},
    {StatusPane::kGruppenFilter, "GR", Kinds({kGruppe})},
    {StatusPane::kTerminFilter, "TE", Kinds({kTermin})},
    {StatusPane::kZielPlanFilter, "ZP", Kinds({kZielPlan})},
    {StatusPane::kDatenalter, "DA", Kinds({kUmsatz, kKaufListe, kTermin, kUrlaub})},
}};

const FilterIndicator* FindIndicator(int paneId) {
  const auto found = std::find_if(kFilterIndicators.begin(), kFilterIndicators.end(),
                                  [paneId](const FilterIndicator& f) { return f.pane == paneId; });
  return found == kFilterIndicators.end() ? nullptr : &*found;
}

constexpr const char* kPeriodFormat = "%d.%m.%y";

bool IsBarToggle(int id) {
  return id == CommandId::kToolBar || id == CommandId::kListRegister || id == CommandId::kTotalsBar ||
         id == CommandId::kStatusBar;
}

bool BarShown(const BarVisibility& bars, int id) {
  switch (id) {
    case CommandId::kToolBar: return bars.toolBar;
    case CommandId::kListRegister: return bars.listRegister;
    case CommandId::kTotalsBar: return bars.totalsBar;
    case CommandId::kStatusBar: return bars.statusBar;
    default: return false;
  }
}

CommandState ComputeCommand(int id, const BarVisibility& bars, const HandlerCheck& hasHandler) {
  CommandState state;
  if (IsBarToggle(id)) {
    state.enabled = true;
    state.checked = BarShown(bars, id);
    return state;
  }
  state.enabled = hasHandler && hasHandler(id);
  return state;
}

void ComputePanes(const CPelkDoc& document, FrameState& state) {
  const int kind = document.ListKind;
  const bool knownKind = kind >= 0 && kind < kRecordTypeCount;
  state.panes[StatusPane::kListName].text =
      knownKind ? GlobalConstants::Get().ListNames[static_cast<std::size_t>(kind)] : CStr();
  for (const FilterIndicator& indicator : kFilterIndicators) {
    PaneState& pane = state.panes[indicator.pane];
    pane.enabled = FilterAppliesToList(indicator.pane, kind);
    pane.text = pane.enabled ? CStr(indicator.text) : CStr();
  }
  state.panes[StatusPane::kBzr1].text = CStr("BZR1: ") + document.Databases.BZR1.GetText(kPeriodFormat);
  state.panes[StatusPane::kBzr2].text = CStr("BZR2: ") + document.Databases.BZR2.GetText(kPeriodFormat);
  state.registerKind = knownKind ? kind : -1;
}

}  // namespace

const CommandState& FrameState::Command(int id) const {
  static const CommandState kNone;
  const auto found = commands.find(id);
  return found == commands.end() ? kNone : found->second;
}

const PaneState& FrameState::Pane(int id) const {
  static const PaneState kNone{false, CStr()};
  const auto found = panes.find(id);
  return found == panes.end() ? kNone : found->second;
}

FrameState ComputeFrameState(const CPelkDoc* document, const BarVisibility& bars,
                             const HandlerCheck& hasHandler) {
  FrameState state;
  for (const CommandInfo& command : CommandTable::Commands()) {
    state.commands[command.id] = ComputeCommand(command.id, bars, hasHandler);
  }
  if (document != nullptr) ComputePanes(*document, state);
  return state;
}

CStr FilterIndicatorText(int paneId) {
  const FilterIndicator* indicator = FindIndicator(paneId);
  return indicator == nullptr ? CStr() : CStr(indicator->text);
}

bool FilterAppliesToList(int paneId, int kind) {
  const FilterIndicator* indicator = FindIndicator(paneId);
  if (indicator == nullptr || kind < 0 || kind >= kRecordTypeCount) return false;
  return (indicator->kinds & (1u << kind)) != 0;
}
