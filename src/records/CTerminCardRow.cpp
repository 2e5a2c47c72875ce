#include "CTerminCardRow.h"

#include <array>

#include "CTermin.h"
#include "GlobalConstants.h"

namespace {

constexpr int kDateColumn = 1;

}  // namespace

std::span<const FieldDef<CTerminCardRow>> CTerminCardRow::FieldDefs() {
  static const std::array<FieldDef<CTerminCardRow>, kColumnCount> defs = {{
      {FieldKind::None},
      {FieldKind::Custom, &CTerminCardRow::m_datum},  // date, with time unless planned
      {FieldKind::StatusFlag, &CTerminCardRow::m_status,
       FieldNames{GlobalConstants::Get().AppointmentStatusNames.data(), CTermin::kStatusCount}},
      {FieldKind::Count, &CTerminCardRow::m_anzahl},
      {FieldKind::ShortNumber, &CTerminCardRow::m_gruppenNr},
      {FieldKind::Text, &CTerminCardRow::m_gruppenName},
  }};
  return defs;
}

CStr CTerminCardRow::CustomFieldText(int column) const {
  return column == kDateColumn ? CTermin::FormatTerminDatum(m_datum, m_status) : CStr();
}

int CTerminCardRow::CustomCompare(const CTerminCardRow& other, int column) const {
  return column == kDateColumn ? KindCompare(FieldKind::DateTime, m_datum, other.m_datum) : 0;
}
