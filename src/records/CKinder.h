#pragma once

#include <cstdint>
#include <span>

#include "CDatum.h"
#include "text/CStr.h"
#include "RecordFields.h"
#include "RecordType.h"

class CArchive;

// A child of a customer. The head (the parent's number, status, salutation and
// names) and the partner fields are copies of the parent's customer record;
// a child that is a customer itself takes its names, birthday and remarks from
// its own customer record, and only its two numbers are stored.
class CKunde;

class CKinder {
 public:
  static constexpr int kRecordType = kKinder;
  static constexpr int kFieldCount = 17;
  static constexpr int kCurrentVersion = 257;
  static constexpr int kOldestVersion = 257;

  CKinder() = default;

  // ---- record interface
  bool IsEqual(const CKinder& other) const { return FieldTextsEqual(*this, other); }
  bool Serialize(CArchive& ar, int version);
  bool IsValid() const;

  // Fills the child's own-customer fields from its customer record: names,
  // birthday, and the birth name as remarks.
  void SetFromKunde(const CKunde& kunde);
  // A new child of the customer: the parent's number, status, salutation and
  // names and its partner data; no own customer number, age 0, nothing else.
  void InitForKunde(const CKunde& kunde);
  // First and last name with a blank between, without blanks at both ends.
  CStr GetFullName() const;
  void ConvertCurrency(double, double) {}
  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CKinder& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }

  static std::span<const FieldDef<CKinder>> FieldDefs();
  CStr CustomFieldText(int field) const;
  int CustomCompare(const CKinder& other, int field) const;
  SortCode CustomSortCode(int field) const;
  bool CustomMatch(int field, int op, const CStr& text) const;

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

  int GetPartnerNr() const { return m_partnerNr; }
  void SetPartnerNr(int value) { m_partnerNr = value; }
  std::int8_t GetPartnerAnrede() const { return m_partnerAnrede; }
  void SetPartnerAnrede(std::int8_t value) { m_partnerAnrede = value; }
  const CStr& GetPartnerVorname() const { return m_partnerVorname; }
  void SetPartnerVorname(const CStr& value) { m_partnerVorname = value; }
  const CStr& GetPartnerNachname() const { return m_partnerNachname; }
  void SetPartnerNachname(const CStr& value) { m_partnerNachname = value; }

  // 0 when the child is no customer, else the number of its own customer record.
  int GetKindKundenNr() const { return m_kindKundenNr; }
  void SetKindKundenNr(int value) { m_kindKundenNr = value; }
  const CStr& GetKindVorname() const { return m_kindVorname; }
  void SetKindVorname(const CStr& value) { m_kindVorname = value; }
  const CStr& GetKindNachname() const { return m_kindNachname; }
  void SetKindNachname(const CStr& value) { m_kindNachname = value; }
  const CDatum& GetGeburtsdatum() const { return m_geburtsdatum; }
  void SetGeburtsdatum(const CDatum& value) { m_geburtsdatum = value; }
  // Completed years; -1 for a birthday that is not valid (shown empty).
  int GetAlter() const { return m_alter; }
  void SetAlter(int value) { m_alter = value; }
  const CStr& GetSternzeichen() const { return m_sternzeichen; }
  void SetSternzeichen(const CStr& value) { m_sternzeichen = value; }
  const CStr& GetBemerkungen() const { return m_bemerkungen; }
  void SetBemerkungen(const CStr& value) { m_bemerkungen = value; }

 private:
  std::int32_t m_kundenNr = 0;
  std::int32_t m_kundenStatus = 0;
  std::int8_t m_anrede = 2;
  CStr m_vorname;
  CStr m_nachname;
  std::int32_t m_partnerNr = 0;
  std::int8_t m_partnerAnrede = 2;
  CStr m_partnerVorname;
  CStr m_partnerNachname;
  std::int32_t m_kindKundenNr = 0;
  CStr m_kindVorname;
  CStr m_kindNachname;
  CDatum m_geburtsdatum;
  std::int32_t m_alter = 0;
  CStr m_sternzeichen;
  CStr m_bemerkungen;
};
