#include "CGebListe.h"

#include <array>

#include "GlobalConstants.h"

std::span<const FieldDef<CGebListe>> CGebListe::FieldDefs() {
  static const std::array<FieldDef<CGebListe>, kFieldCount> defs = {{
      {FieldKind::None},
      {FieldKind::Number, &CGebListe::m_kundenNr},
      {FieldKind::StatusFlag, &CGebListe::m_status,
       FieldNames{GlobalConstants::Get().CustomerStatusNames.data(), 14}},
      {FieldKind::Salutation, &CGebListe::m_anrede},
      {FieldKind::Text, &CGebListe::m_vorname},
      {FieldKind::Text, &CGebListe::m_nachname},
      {FieldKind::Anniversary, &CGebListe::m_geburtsDatum},
      {FieldKind::Count, &CGebListe::m_alter},
      {FieldKind::Text, &CGebListe::m_sternzeichen},
      {FieldKind::Text, &CGebListe::m_bemerkungen},
  }};
  return defs;
}
