#include "CommandEntries.h"

#include <algorithm>
#include <array>

#include "lists/CommandTable.h"

namespace {

using Filled = bool (*)(const CommandEntries& entries);

template <auto Member>
bool IsFilled(const CommandEntries& entries) {
  return static_cast<bool>(entries.*Member);
}

struct CommandEntry {
  int commandId;
  Filled filled;
};

using E = CommandEntries;
namespace C = CommandId;

// Each command that runs through an entry, with its entry.
constexpr std::array kCommandEntries = {
    CommandEntry{C::kMeldefunktionen, &IsFilled<&E::OnMeldefunktionen>},
    CommandEntry{C::kNeuerKunde, &IsFilled<&E::OpenKundenKarte>},
    CommandEntry{C::kKundenkartei, &IsFilled<&E::OpenKundenKarte>},
    CommandEntry{C::kKundenImport, &IsFilled<&E::OnImportKunden>},
    CommandEntry{C::kKundenanalyse, &IsFilled<&E::OnKundenanalyse>},
    CommandEntry{C::kTerminservicekarte, &IsFilled<&E::OnTerminservicekarte>},
    CommandEntry{C::kNeuesProdukt, &IsFilled<&E::OpenProduktKarte>},
    CommandEntry{C::kProduktkartei, &IsFilled<&E::OpenProduktKarte>},
    CommandEntry{C::kProduktImport, &IsFilled<&E::OnImportProdukte>},
    CommandEntry{C::kNeueGruppe, &IsFilled<&E::OpenGruppenKarte>},
    CommandEntry{C::kGruppenkartei, &IsFilled<&E::OpenGruppenKarte>},
    CommandEntry{C::kTopKundenliste, &IsFilled<&E::OnTopKundenliste>},
    CommandEntry{C::kNeuerUmsatz, &IsFilled<&E::OpenUmsatzKarte>},
    CommandEntry{C::kUmsatzFortsetzen, &IsFilled<&E::OpenUmsatzKarte>},
    CommandEntry{C::kUmsatzkartei, &IsFilled<&E::OpenUmsatzKarte>},
    CommandEntry{C::kBestellungen, &IsFilled<&E::OnBestellungen>},
    CommandEntry{C::kDemowaren, &IsFilled<&E::DemowarenDialog>},
    CommandEntry{C::kZielplanung, &IsFilled<&E::OnZielplanung>},
    CommandEntry{C::kZielverfolgung, &IsFilled<&E::OnZielverfolgung>},
    CommandEntry{C::kPlanungsgrafik, &IsFilled<&E::OnPlanungsgrafik>},
    CommandEntry{C::kRechnungslayout, &IsFilled<&E::OnRechnungslayout>},
    CommandEntry{C::kPerformanceIndikatoren, &IsFilled<&E::OnPerformanceIndikatoren>},
    CommandEntry{C::kProGrpAnalyse, &IsFilled<&E::OnProGrpAnalyse>},
    CommandEntry{C::kDatenbankStatistik, &IsFilled<&E::OnDatenbankStatistik>},
};

const CommandEntry* FindEntry(int commandId) {
  const auto found =
      std::find_if(kCommandEntries.begin(), kCommandEntries.end(),
                   [commandId](const CommandEntry& entry) { return entry.commandId == commandId; });
  return found == kCommandEntries.end() ? nullptr : &*found;
}

}  // namespace

bool CommandEntries::Provides(int commandId) const {
  const CommandEntry* entry = FindEntry(commandId);
  return entry == nullptr || entry->filled(*this);
}

bool CommandEntries::HasEntry(int commandId) { return FindEntry(commandId) != nullptr; }
