#include "database/slots/GruppeIndex.h"

#include <climits>

GruppeIndex::GruppeIndex(const CGruppeArray& gruppen)
    : table_(static_cast<std::size_t>(SHRT_MAX) - SHRT_MIN + 1, -1) {
  // Numbers held twice (only a damaged file has them) are answered as the
  // binary search answers them.
  for (int i = 0; i < gruppen.GetCount(); ++i) {
    const short nr = gruppen.At(i).GetGruppenNr();
    table_[Slot(nr)] = gruppen.FindByNumber(nr);
  }
}

std::size_t GruppeIndex::Slot(short gruppenNr) {
  return static_cast<std::size_t>(static_cast<int>(gruppenNr) - SHRT_MIN);
}
