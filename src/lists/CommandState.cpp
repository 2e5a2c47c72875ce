#include "CommandState.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "CListDocument.h"
#include "CommandTable.h"
#include "records/GlobalConstants.h"
#include "records/RecordType.h"
#include "database/slots/RecordKinds.h"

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

// ---------------------------------------------------------------------------
// Enable rules. K is the list shown; N(k) the rows of list k as last built,
// R(k) its current row (-1: none); F(k) the rows list k would have under the
// data filter (counted once per change of data or filter).

int K(const CListDocument& doc) { return doc.ListKind; }

using record_kinds::IsKind;

int N(const CListDocument& doc, int kind) { return IsKind(kind) ? doc.Lists[kind].RowCount : 0; }

int R(const CListDocument& doc, int kind) {
  if (!IsKind(kind)) return -1;
  const CListState& list = doc.Lists[kind];
  return list.CurRow >= 0 && list.CurRow < list.RowCount ? list.CurRow : -1;
}

int F(const CListDocument& doc, int kind) { return doc.Counts.ListCount(doc.Databases, kind); }

// Capacity rules: whether the database may take one more record.
bool KundenRoom(const CListDocument& d) { return !d.Databases.Kunden.IsFull(); }
bool ProdukteRoom(const CListDocument& d) { return !d.Databases.Produkte.IsFull(); }
bool UmsaetzeRoom(const CListDocument& d) { return !d.Databases.Umsaetze.IsFull(); }
bool GruppenRoom(const CListDocument& d) { return !d.Databases.Gruppen.IsFull(); }

bool HasRows(const CListDocument& d) { return N(d, K(d)) > 0; }
bool HasSeveralRows(const CListDocument& d) { return N(d, K(d)) > 1; }
bool HasCurrentRow(const CListDocument& d) { return R(d, K(d)) >= 0; }
bool HasFilteredRows(const CListDocument& d) { return F(d, K(d)) > 0; }
bool HasCustomers(const CListDocument& d) { return F(d, kKunde) > 0; }
bool HasProducts(const CListDocument& d) { return F(d, kProdukt) > 0; }
bool HasGroups(const CListDocument& d) { return F(d, kGruppe) > 0; }
bool HasSales(const CListDocument& d) { return F(d, kUmsatz) > 0; }
bool OnSalesRow(const CListDocument& d) { return K(d) == kUmsatz && R(d, kUmsatz) >= 0; }
bool OnPlanRow(const CListDocument& d) { return K(d) == kZielPlan && R(d, kZielPlan) >= 0; }
bool NoReminderWindow(const CListDocument& d) { return !d.IsReminderWindowOpen(); }
bool HasCurrentPlan(const CListDocument& d) { return d.Counts.CurrentPlanCount(d.Databases) > 0; }
bool SeveralGroupsStored(const CListDocument& d) { return d.Databases.Gruppen.GetCount() > 1; }

bool CanAddProduct(const CListDocument& d) {
  return ProdukteRoom(d) && d.Databases.Gruppen.GetCount() >= 1;
}
bool CanAddSale(const CListDocument& d) {
  return UmsaetzeRoom(d) && HasCustomers(d) && d.Databases.Produkte.GetCount() >= 1;
}
bool CanContinueSales(const CListDocument& d) { return OnSalesRow(d) && UmsaetzeRoom(d); }

// The current product or product group had customers in the first
// observation period ("Kundenanzahl BZR1"), when that list is shown with a
// current row.
bool CurrentRowHasCustomers(const CListDocument& d) {
  const int kind = K(d);
  const int row = R(d, kind);
  const auto customersIn = [row](const auto& rows) {
    return row >= 0 && row < static_cast<int>(rows.size()) &&
           rows[static_cast<std::size_t>(row)].GetKundenBzr1() > 0;
  };
  if (kind == kProdukt) return customersIn(d.Rows.Get<kProdukt>());
  if (kind == kGruppe) return customersIn(d.Rows.Get<kGruppe>());
  return false;
}

bool KinderModus(const CListDocument& d, int mode) {
  return d.Databases.DatFilter.GetKinderModus() == mode;
}
bool KinderOhneNr(const CListDocument& d) { return KinderModus(d, 0); }
bool KinderMitNr(const CListDocument& d) { return KinderModus(d, 1); }
bool AlleKinder(const CListDocument& d) { return KinderModus(d, 2); }
bool AutoBkupSet(const CListDocument& d) { return d.AutoBkup; }
bool AutoMeldSet(const CListDocument& d) { return d.AutoMeld; }
bool AutoZielSet(const CListDocument& d) { return d.AutoZiel; }

using Rule = bool (*)(const CListDocument&);

struct CommandRule {
  int id;
  Rule enabled;  // null: always enabled
  Rule checked;  // null: no mark
};

constexpr std::array kRules = {
    // File
    CommandRule{CommandId::kTextdatei, HasRows, nullptr},
    CommandRule{CommandId::kSeitenansicht, HasRows, nullptr},
    CommandRule{CommandId::kDrucken, HasRows, nullptr},
    // Edit
    CommandRule{CommandId::kKopieren, HasCurrentRow, nullptr},
    CommandRule{CommandId::kSortieren, HasSeveralRows, nullptr},
    CommandRule{CommandId::kSuchen, HasFilteredRows, nullptr},
    CommandRule{CommandId::kExtrahieren, HasFilteredRows, nullptr},
    CommandRule{CommandId::kMeldefunktionen, NoReminderWindow, nullptr},
    // Customers
    CommandRule{CommandId::kNeuerKunde, KundenRoom, nullptr},
    CommandRule{CommandId::kKundenkartei, HasCustomers, nullptr},
    CommandRule{CommandId::kKundenImport, KundenRoom, nullptr},
    CommandRule{CommandId::kKundenanalyse, HasCustomers, nullptr},
    CommandRule{CommandId::kKinderOhneNr, nullptr, KinderOhneNr},
    CommandRule{CommandId::kKinderMitNr, nullptr, KinderMitNr},
    CommandRule{CommandId::kAlleKinder, nullptr, AlleKinder},
    CommandRule{CommandId::kTerminservicekarte, HasCustomers, nullptr},
    // Products
    CommandRule{CommandId::kNeuesProdukt, CanAddProduct, nullptr},
    CommandRule{CommandId::kProduktkartei, HasProducts, nullptr},
    CommandRule{CommandId::kProduktImport, ProdukteRoom, nullptr},
    CommandRule{CommandId::kNeueGruppe, GruppenRoom, nullptr},
    CommandRule{CommandId::kGruppenkartei, HasGroups, nullptr},
    CommandRule{CommandId::kTopKundenliste, CurrentRowHasCustomers, nullptr},
    // Sales
    CommandRule{CommandId::kNeuerUmsatz, CanAddSale, nullptr},
    CommandRule{CommandId::kUmsatzFortsetzen, CanContinueSales, nullptr},
    CommandRule{CommandId::kUmsatzkartei, HasSales, nullptr},
    CommandRule{CommandId::kBestellungen, nullptr, nullptr},
    CommandRule{CommandId::kDemowaren, HasProducts, nullptr},
    // The invoices (kRechnung1 to kRechnung8 share this entry; InvoiceState
    // adds the conditions of each one's layout and its caption).
    CommandRule{CommandId::kRechnung1, OnSalesRow, nullptr},
    // Target planning
    CommandRule{CommandId::kZielplanung, nullptr, nullptr},
    CommandRule{CommandId::kZielverfolgung, HasCurrentPlan, nullptr},
    CommandRule{CommandId::kPlanungsgrafik, OnPlanRow, nullptr},
    // Settings
    CommandRule{CommandId::kAutoBkup, nullptr, AutoBkupSet},
    CommandRule{CommandId::kAutoMeld, nullptr, AutoMeldSet},
    CommandRule{CommandId::kAutoZiel, nullptr, AutoZielSet},
    CommandRule{CommandId::kRechnungslayout, nullptr, nullptr},
    // Information
    CommandRule{CommandId::kPerformanceIndikatoren, nullptr, nullptr},
    CommandRule{CommandId::kProGrpAnalyse, SeveralGroupsStored, nullptr},
    CommandRule{CommandId::kDatenbankStatistik, nullptr, nullptr},
};

constexpr int kInvoiceCount = 8;

bool IsInvoice(int id) {
  return id >= CommandId::kRechnung1 && id < CommandId::kRechnung1 + kInvoiceCount;
}

const CommandRule* FindRule(int id) {
  if (IsInvoice(id)) id = CommandId::kRechnung1;
  const auto found = std::find_if(kRules.begin(), kRules.end(),
                                  [id](const CommandRule& rule) { return rule.id == id; });
  return found == kRules.end() ? nullptr : &*found;
}

// The marked sales rows fit the position list of invoice layout n and all
// belong to the first row's customer. The rows are counted before they are
// read, so no more than the layout's lines are ever walked.
bool InvoicePrintable(const CListDocument& d, int n) {
  if (!OnSalesRow(d)) return false;
  const ListState state = d.GetListState(kUmsatz);
  const auto& rows = d.Rows.Get<kUmsatz>();
  if (!state.HasMarkedRange(static_cast<int>(rows.size()))) return false;
  const int count = state.rangeEnd - state.curRow + 1;
  if (count > d.RechnungsLayouts[n].Zeilen) return false;
  const int kundenNr = rows[static_cast<std::size_t>(state.curRow)].GetKundenNr();
  for (int row = state.curRow + 1; row <= state.rangeEnd; ++row) {
    if (rows[static_cast<std::size_t>(row)].GetKundenNr() != kundenNr) return false;
  }
  return true;
}

// "<layout name> ...\tStrg+<n + 1>", "Rechnungslayout <n + 1>" for an unnamed layout.
CStr InvoiceCaption(const CListDocument& d, int n) {
  const CStr name = d.RechnungsLayouts[n].GetName();
  const CStr number = CStr::CStr_FromInt(n + 1, "%d");
  return (name.IsEmpty() ? CStr("Rechnungslayout ") + number : name) + CStr(" ...\tStrg+") + number;
}

void AddInvoiceState(int id, const CListDocument& d, CommandState& state) {
  const int n = id - CommandId::kRechnung1;
  state.caption = InvoiceCaption(d, n);
  state.enabled = state.enabled && InvoicePrintable(d, n);
}

void ComputePanes(const CListDocument& document, FrameState& state) {
  const int kind = document.ListKind;
  const bool knownKind = IsKind(kind);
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

CommandState ComputeCommand(int id, const CListDocument* document, const BarVisibility& bars,
                            const HandlerCheck& hasHandler) {
  CommandState state;
  if (IsBarToggle(id)) {
    state.enabled = true;
    state.checked = BarShown(bars, id);
    return state;
  }
  state.enabled = hasHandler && hasHandler(id);
  const CommandRule* rule = FindRule(id);
  if (rule == nullptr) return state;
  if (document == nullptr) {
    // Without a document only the commands that are always enabled are.
    if (rule->enabled != nullptr) state.enabled = false;
    return state;
  }
  if (state.enabled && rule->enabled != nullptr) state.enabled = rule->enabled(*document);
  if (rule->checked != nullptr) state.checked = rule->checked(*document);
  if (IsInvoice(id)) AddInvoiceState(id, *document, state);
  return state;
}

bool CommandRuleHolds(int id, const CListDocument& document) {
  if (IsInvoice(id)) return InvoicePrintable(document, id - CommandId::kRechnung1);
  const CommandRule* rule = FindRule(id);
  return rule == nullptr || rule->enabled == nullptr || rule->enabled(document);
}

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

FrameState ComputeFrameState(const CListDocument* document, const BarVisibility& bars,
                             const HandlerCheck& hasHandler) {
  FrameState state;
  for (const CommandInfo& command : CommandTable::Commands()) {
    state.commands[command.id] = ComputeCommand(command.id, document, bars, hasHandler);
  }
  if (document != nullptr) ComputePanes(*document, state);
  return state;
}

bool FilterAppliesToList(int paneId, int kind) {
  const FilterIndicator* indicator = FindIndicator(paneId);
  if (indicator == nullptr || !record_kinds::IsKind(kind)) return false;
  return (indicator->kinds & (1u << kind)) != 0;
}
