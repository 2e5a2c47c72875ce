#pragma once

#include <cstdint>
#include <span>

#include "CDatum.h"
#include "text/CStr.h"
#include "RecordFields.h"
#include "RecordType.h"

class CArchive;
class CKunde;

// A vacation of a customer: departure and return, destination and remarks.
// The head (status, salutation and names of the customer) is filled from the
// customer record.
class CUrlaub {
 public:
  static constexpr int kRecordType = kUrlaub;
  static constexpr int kFieldCount = 10;
  static constexpr int kCurrentVersion = 256;
  static constexpr int kOldestVersion = 256;

  CUrlaub() = default;
  // A new vacation of the customer: its number, status, salutation and names,
  // no dates, empty texts.
  static CUrlaub CUrlaub_ForKunde(const CKunde& kunde);

  // ---- record interface
  bool IsEqual(const CUrlaub& other) const { return FieldTextsEqual(*this, other); }
  bool Serialize(CArchive& ar, int version);
  bool IsValid() const;
  void ConvertCurrency(double, double) {}
  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CUrlaub& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }

  static std::span<const FieldDef<CUrlaub>> FieldDefs();

  // ---- members
  int GetKundenNr() const { return m_kundenNr; }
  void SetKundenNr(int value) { m_kundenNr = value; }
  int GetKundenStatus() const { return m_kundenStatus; }
  void SetKundenStatus(int value) { m_kundenStatus = value; }
  std::int8_t GetAnrede() const { return m_anrede; }
  void SetAnrede(std::int8_t value) { m_anrede = value; }
  const CStr& GetVorname() const { return m_vorname; }
  void SetVorname(const CStr& value) { m_vorname = value; }
  const CStr& GetNachname() const { return m_nachname; }
  void SetNachname(const CStr& value) { m_nachname = value; }

  const CDatum& GetAbreise() const { return m_abreise; }
  void SetAbreise(const CDatum& value) { m_abreise = value; }
  const CDatum& GetRueckkunft() const { return m_rueckkunft; }
  void SetRueckkunft(const CDatum& value) { m_rueckkunft = value; }
  const CStr& GetReiseziel() const { return m_reiseziel; }
  void SetReiseziel(const CStr& value) { m_reiseziel = value; }
  const CStr& GetBemerkungen() const { return m_bemerkungen; }
  void SetBemerkungen(const CStr& value) { m_bemerkungen = value; }

 private:
  std::int32_t m_kundenNr = 0;
  std::int32_t m_kundenStatus = 0;
  std::int8_t m_anrede = 2;
  CStr m_vorname;
  CStr m_nachname;
  CDatum m_abreise;
  CDatum m_rueckkunft;
  CStr m_reiseziel;
  CStr m_bemerkungen;
};
