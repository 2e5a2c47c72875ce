#pragma once

#include <cstdint>
#include <span>

#include "CDatum.h"
#include "text/CStr.h"
#include "RecordFields.h"

// One row of the lists of presented product groups on the customer card and
// the appointment service card: a group with the number of its presentations
// and the last of them. Columns: 1 date of the last presentation, 2 status of
// that appointment, 3 number of presentations, 4 group number, 5 group name.
class CTerminCardRow {
 public:
  static constexpr int kColumnCount = 6;

  CTerminCardRow() = default;

  // Three-way order of a column; 0 for any other column.
  int CompareField(const CTerminCardRow& other, int column) const {
    return CompareFieldOf(*this, other, column);
  }
  // The column's text; empty for column 0 and any other column.
  CStr GetFieldText(int column) const { return FieldTextOf(*this, column); }

  static std::span<const FieldDef<CTerminCardRow>> FieldDefs();
  CStr CustomFieldText(int column) const;
  int CustomCompare(const CTerminCardRow& other, int column) const;

  const CDatum& GetDatum() const { return m_datum; }
  void SetDatum(const CDatum& value) { m_datum = value; }
  // One of the appointment status flags (CTermin::kDone ...).
  int GetStatus() const { return m_status; }
  void SetStatus(int value) { m_status = value; }
  int GetAnzahl() const { return m_anzahl; }
  void SetAnzahl(int value) { m_anzahl = value; }
  std::int16_t GetGruppenNr() const { return m_gruppenNr; }
  void SetGruppenNr(std::int16_t value) { m_gruppenNr = value; }
  const CStr& GetGruppenName() const { return m_gruppenName; }
  void SetGruppenName(const CStr& value) { m_gruppenName = value; }

 private:
  CDatum m_datum;
  std::int32_t m_status = 0;
  std::int32_t m_anzahl = 0;
  std::int16_t m_gruppenNr = 0;
  CStr m_gruppenName;
};
