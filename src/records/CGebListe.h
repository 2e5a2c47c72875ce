#pragma once

#include <cstdint>
#include <span>

#include "CDatum.h"
#include "text/CStr.h"
#include "RecordFields.h"
#include "RecordType.h"

// One row of the birthday list: a customer, or a partner held in a customer
// record. Built afresh from the customers whenever the list is shown; never
// stored. The birthday sorts by month and day first, so the list runs
// through the calendar year.
class CGebListe {
 public:
  static constexpr int kRecordType = kGebListe;
  static constexpr int kFieldCount = 10;

  // Field numbers.
  enum Field : int {
    kFieldKundenNr = 1,
    kFieldStatus,
    kFieldAnrede,
    kFieldVorname,
    kFieldNachname,
    kFieldGeburtsDatum,
    kFieldAlter,
    kFieldSternzeichen,
    kFieldBemerkungen,
  };

  static std::span<const FieldDef<CGebListe>> FieldDefs();

  // Equal when every field shows the same text.
  bool IsEqual(const CGebListe& other) const { return FieldTextsEqual(*this, other); }
  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CGebListe& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }

  std::int32_t GetKundenNr() const { return m_kundenNr; }
  void SetKundenNr(std::int32_t value) { m_kundenNr = value; }
  std::int32_t GetStatus() const { return m_status; }
  void SetStatus(std::int32_t value) { m_status = value; }
  std::int8_t GetAnrede() const { return m_anrede; }
  void SetAnrede(std::int8_t value) { m_anrede = value; }
  const CStr& GetVorname() const { return m_vorname; }
  void SetVorname(const CStr& value) { m_vorname = value; }
  const CStr& GetNachname() const { return m_nachname; }
  void SetNachname(const CStr& value) { m_nachname = value; }
  const CDatum& GetGeburtsDatum() const { return m_geburtsDatum; }
  void SetGeburtsDatum(const CDatum& value) { m_geburtsDatum = value; }
  std::int32_t GetAlter() const { return m_alter; }
  void SetAlter(std::int32_t value) { m_alter = value; }
  const CStr& GetSternzeichen() const { return m_sternzeichen; }
  void SetSternzeichen(const CStr& value) { m_sternzeichen = value; }
  const CStr& GetBemerkungen() const { return m_bemerkungen; }
  void SetBemerkungen(const CStr& value) { m_bemerkungen = value; }

 private:
  std::int32_t m_kundenNr = 0;
  std::int32_t m_status = 0;
  std::int8_t m_anrede = 2;  // 2 = none
  CStr m_vorname;
  CStr m_nachname;
  CDatum m_geburtsDatum;
  std::int32_t m_alter = 0;
  CStr m_sternzeichen;
  CStr m_bemerkungen;  // "Partner von ..." on a partner's row
};
