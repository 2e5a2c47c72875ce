#pragma once

#include <cstdint>
#include <span>

#include "CArchive.h"
#include "CDateWindow.h"
#include "CDatum.h"
#include "CKundeHealthData.h"
#include "CKundeSkinData.h"
#include "text/CStr.h"
#include "RecordFields.h"
#include "RecordType.h"

// The customer record: the customer's own data, the partner (held here when
// the partner number is 0, else copied from the partner's record), contact
// dates, the derived appointment and vacation dates, the statistics of the
// two observation periods BZR1 and BZR2, and the skin and health analyses.
class CKunde {
 public:
  static constexpr int kRecordType = kKunde;
  static constexpr int kFieldCount = 60;
  static constexpr int kCurrentVersion = 261;
  static constexpr int kOldestVersion = 257;
  static constexpr int kStatusCount = 14;
  // The fields from this one on are the statistics of the observation periods.
  static constexpr int kFirstStatisticsField = 36;

  CKunde() = default;

  static std::span<const FieldDef<CKunde>> FieldDefs();

  // ---- record operations
  // Equal field texts of fields 1..59, and equal skin and health data.
  bool IsEqual(const CKunde& other) const;
  // Storing writes the version-261 layout and returns true. Loading refuses a
  // version outside 257..261 before reading a byte; otherwise it reads that
  // version's layout into a fresh record and takes it over only when all of
  // it was read (a failed read leaves this record as it was).
  bool Serialize(CArchive& ar, int version);
  bool IsValid() const;
  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CKunde& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }
  // No money amounts are stored in a customer.
  void ConvertCurrency(double, double) {}

  // ---- customer operations
  // "10517 / Frau Zedo Viduro geb. Rizid (03.05.1961)": number, salutation
  // and names, birth name and birthday, without trailing blanks.
  CStr GetDisplayName(bool withNumber, bool withBirth) const;
  // The partner's salutation and names, without trailing blanks.
  CStr GetPartnerName() const;
  // Sets the 24 statistics members (fields 36 to 59) to 0.
  void ClearStatistics();
  // Takes number, salutation, names and birthday of the partner's record.
  void CopyPartnerData(const CKunde& partner);

  // ---- stored customer data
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
  const CStr& GetGeburtsname() const { return m_geburtsname; }
  void SetGeburtsname(const CStr& value) { m_geburtsname = value; }
  const CStr& GetStrasse() const { return m_strasse; }
  void SetStrasse(const CStr& value) { m_strasse = value; }
  const CStr& GetPlz() const { return m_plz; }
  void SetPlz(const CStr& value) { m_plz = value; }
  const CStr& GetOrt() const { return m_ort; }
  void SetOrt(const CStr& value) { m_ort = value; }
  std::int8_t GetGeheimnummern() const { return m_geheimnummern; }
  void SetGeheimnummern(std::int8_t value) { m_geheimnummern = value; }
  const CStr& GetTelefon1() const { return m_telefon1; }
  void SetTelefon1(const CStr& value) { m_telefon1 = value; }
  const CStr& GetTelefon2() const { return m_telefon2; }
  void SetTelefon2(const CStr& value) { m_telefon2 = value; }
  const CStr& GetTelefon3() const { return m_telefon3; }
  void SetTelefon3(const CStr& value) { m_telefon3 = value; }
  const CStr& GetEmail() const { return m_email; }
  void SetEmail(const CStr& value) { m_email = value; }
  const CDatum& GetGeburtsdatum() const { return m_geburtsdatum; }
  void SetGeburtsdatum(const CDatum& value) { m_geburtsdatum = value; }
  const CStr& GetBeruf() const { return m_beruf; }
  void SetBeruf(const CStr& value) { m_beruf = value; }

  // ---- partner (fields 18 to 21 are derived when the partner number is not 0)
  std::int32_t GetPartnerNr() const { return m_partnerNr; }
  void SetPartnerNr(std::int32_t value) { m_partnerNr = value; }
  std::int8_t GetPartnerAnrede() const { return m_partnerAnrede; }
  void SetPartnerAnrede(std::int8_t value) { m_partnerAnrede = value; }
  const CStr& GetPartnerVorname() const { return m_partnerVorname; }
  void SetPartnerVorname(const CStr& value) { m_partnerVorname = value; }
  const CStr& GetPartnerNachname() const { return m_partnerNachname; }
  void SetPartnerNachname(const CStr& value) { m_partnerNachname = value; }
  const CDatum& GetPartnerGeburtsdatum() const { return m_partnerGeburtsdatum; }
  void SetPartnerGeburtsdatum(const CDatum& value) { m_partnerGeburtsdatum = value; }

  // ---- contact dates
  const CDatum& GetHochzeitsdatum() const { return m_hochzeitsdatum; }
  void SetHochzeitsdatum(const CDatum& value) { m_hochzeitsdatum = value; }
  const CStr& GetKontakt() const { return m_kontakt; }
  void SetKontakt(const CStr& value) { m_kontakt = value; }
  const CDatum& GetLetzterKontakt() const { return m_letzterKontakt; }
  void SetLetzterKontakt(const CDatum& value) { m_letzterKontakt = value; }
  const CDatum& GetNaechsterKontakt() const { return m_naechsterKontakt; }
  void SetNaechsterKontakt(const CDatum& value) { m_naechsterKontakt = value; }
  const CDatum& GetKundeSeit() const { return m_kundeSeit; }
  void SetKundeSeit(const CDatum& value) { m_kundeSeit = value; }

  // ---- derived appointment and vacation data
  const CDatum& GetLetzterTermin() const { return m_letzterTermin; }
  void SetLetzterTermin(const CDatum& value) { m_letzterTermin = value; }
  // The earliest fixed appointment (field 28).
  const CDatum& GetFixierterTermin() const { return m_fixierterTermin; }
  void SetFixierterTermin(const CDatum& value) { m_fixierterTermin = value; }
  // The earliest planned appointment (field 29).
  const CDatum& GetGeplanterTermin() const { return m_geplanterTermin; }
  void SetGeplanterTermin(const CDatum& value) { m_geplanterTermin = value; }
  const CDateWindow& GetLetzterUrlaub() const { return m_letzterUrlaub; }
  void SetLetzterUrlaub(const CDateWindow& value) { m_letzterUrlaub = value; }
  const CDateWindow& GetNaechsterUrlaub() const { return m_naechsterUrlaub; }
  void SetNaechsterUrlaub(const CDateWindow& value) { m_naechsterUrlaub = value; }

  // ---- business dates and remarks
  const CDatum& GetTaDatum() const { return m_taDatum; }
  void SetTaDatum(const CDatum& value) { m_taDatum = value; }
  const CDatum& GetGvDatum() const { return m_gvDatum; }
  void SetGvDatum(const CDatum& value) { m_gvDatum = value; }
  const CDatum& GetGpDatum() const { return m_gpDatum; }
  void SetGpDatum(const CDatum& value) { m_gpDatum = value; }
  const CStr& GetBemerkungen() const { return m_bemerkungen; }
  void SetBemerkungen(const CStr& value) { m_bemerkungen = value; }

  // ---- derived statistics of BZR1 and BZR2 (fields 36 to 59)
  double GetUmsatzBzr1() const { return m_umsatzBzr1; }
  void SetUmsatzBzr1(double value) { m_umsatzBzr1 = value; }
  double GetUmsatzBzr2() const { return m_umsatzBzr2; }
  void SetUmsatzBzr2(double value) { m_umsatzBzr2 = value; }
  double GetUmsatzDiff() const { return m_umsatzDiff; }
  void SetUmsatzDiff(double value) { m_umsatzDiff = value; }
  double GetUmsatzSteig() const { return m_umsatzSteig; }
  void SetUmsatzSteig(double value) { m_umsatzSteig = value; }
  double GetMonatsumsatzBzr1() const { return m_monatsumsatzBzr1; }
  void SetMonatsumsatzBzr1(double value) { m_monatsumsatzBzr1 = value; }
  double GetMonatsumsatzBzr2() const { return m_monatsumsatzBzr2; }
  void SetMonatsumsatzBzr2(double value) { m_monatsumsatzBzr2 = value; }
  double GetMonatsumsatzDiff() const { return m_monatsumsatzDiff; }
  void SetMonatsumsatzDiff(double value) { m_monatsumsatzDiff = value; }
  double GetMonatsumsatzSteig() const { return m_monatsumsatzSteig; }
  void SetMonatsumsatzSteig(double value) { m_monatsumsatzSteig = value; }
  std::int32_t GetTerminAnzahlBzr1() const { return m_terminAnzahlBzr1; }
  void SetTerminAnzahlBzr1(std::int32_t value) { m_terminAnzahlBzr1 = value; }
  std::int32_t GetTerminAnzahlBzr2() const { return m_terminAnzahlBzr2; }
  void SetTerminAnzahlBzr2(std::int32_t value) { m_terminAnzahlBzr2 = value; }
  std::int32_t GetTerminAnzahlDiff() const { return m_terminAnzahlDiff; }
  void SetTerminAnzahlDiff(std::int32_t value) { m_terminAnzahlDiff = value; }
  double GetTerminAnzahlSteig() const { return m_terminAnzahlSteig; }
  void SetTerminAnzahlSteig(double value) { m_terminAnzahlSteig = value; }
  double GetTerminUmsatzBzr1() const { return m_terminUmsatzBzr1; }
  void SetTerminUmsatzBzr1(double value) { m_terminUmsatzBzr1 = value; }
  double GetTerminUmsatzBzr2() const { return m_terminUmsatzBzr2; }
  void SetTerminUmsatzBzr2(double value) { m_terminUmsatzBzr2 = value; }
  double GetTerminUmsatzDiff() const { return m_terminUmsatzDiff; }
  void SetTerminUmsatzDiff(double value) { m_terminUmsatzDiff = value; }
  double GetTerminUmsatzSteig() const { return m_terminUmsatzSteig; }
  void SetTerminUmsatzSteig(double value) { m_terminUmsatzSteig = value; }
  double GetMittlTerminUmsatzBzr1() const { return m_mittlTerminUmsatzBzr1; }
  void SetMittlTerminUmsatzBzr1(double value) { m_mittlTerminUmsatzBzr1 = value; }
  double GetMittlTerminUmsatzBzr2() const { return m_mittlTerminUmsatzBzr2; }
  void SetMittlTerminUmsatzBzr2(double value) { m_mittlTerminUmsatzBzr2 = value; }
  double GetMittlTerminUmsatzDiff() const { return m_mittlTerminUmsatzDiff; }
  void SetMittlTerminUmsatzDiff(double value) { m_mittlTerminUmsatzDiff = value; }
  double GetMittlTerminUmsatzSteig() const { return m_mittlTerminUmsatzSteig; }
  void SetMittlTerminUmsatzSteig(double value) { m_mittlTerminUmsatzSteig = value; }
  float GetNachbestellAnteilBzr1() const { return m_nachbestellAnteilBzr1; }
  void SetNachbestellAnteilBzr1(float value) { m_nachbestellAnteilBzr1 = value; }
  float GetNachbestellAnteilBzr2() const { return m_nachbestellAnteilBzr2; }
  void SetNachbestellAnteilBzr2(float value) { m_nachbestellAnteilBzr2 = value; }
  float GetNachbestellAnteilDiff() const { return m_nachbestellAnteilDiff; }
  void SetNachbestellAnteilDiff(float value) { m_nachbestellAnteilDiff = value; }
  double GetNachbestellAnteilSteig() const { return m_nachbestellAnteilSteig; }
  void SetNachbestellAnteilSteig(double value) { m_nachbestellAnteilSteig = value; }

  // ---- analyses
  const CKundeSkinData& GetSkinData() const { return m_skinData; }
  CKundeSkinData& GetSkinData() { return m_skinData; }
  void SetSkinData(const CKundeSkinData& value) { m_skinData = value; }
  const CKundeHealthData& GetHealthData() const { return m_healthData; }
  CKundeHealthData& GetHealthData() { return m_healthData; }
  void SetHealthData(const CKundeHealthData& value) { m_healthData = value; }

 private:
  // Reads or writes the layout of the version, member by member.
  bool Transfer(CArchive& ar, int version);
  void TransferPartner(CArchive& ar, int version);

  std::int32_t m_kundenNr = 0;
  std::int32_t m_status = 0;
  std::int8_t m_anrede = 2;
  CStr m_vorname;
  CStr m_nachname;
  CStr m_geburtsname;
  CStr m_strasse;
  CStr m_plz;
  CStr m_ort;
  std::int8_t m_geheimnummern = 0;
  CStr m_telefon1;
  CStr m_telefon2;
  CStr m_telefon3;
  CStr m_email;
  CDatum m_geburtsdatum;
  CStr m_beruf;
  std::int32_t m_partnerNr = 0;
  std::int8_t m_partnerAnrede = 2;
  CStr m_partnerVorname;
  CStr m_partnerNachname;
  CDatum m_partnerGeburtsdatum;
  CDatum m_hochzeitsdatum;
  CStr m_kontakt;
  CDatum m_letzterKontakt;
  CDatum m_naechsterKontakt;
  CDatum m_kundeSeit;
  CDatum m_letzterTermin;
  CDatum m_fixierterTermin;
  CDatum m_geplanterTermin;
  CDateWindow m_letzterUrlaub;
  CDateWindow m_naechsterUrlaub;
  CDatum m_taDatum;
  CDatum m_gvDatum;
  CDatum m_gpDatum;
  CStr m_bemerkungen;

  double m_umsatzBzr1 = 0;
  double m_umsatzBzr2 = 0;
  double m_umsatzDiff = 0;
  double m_umsatzSteig = 0;
  double m_monatsumsatzBzr1 = 0;
  double m_monatsumsatzBzr2 = 0;
  double m_monatsumsatzDiff = 0;
  double m_monatsumsatzSteig = 0;
  std::int32_t m_terminAnzahlBzr1 = 0;
  std::int32_t m_terminAnzahlBzr2 = 0;
  std::int32_t m_terminAnzahlDiff = 0;
  double m_terminAnzahlSteig = 0;
  double m_terminUmsatzBzr1 = 0;
  double m_terminUmsatzBzr2 = 0;
  double m_terminUmsatzDiff = 0;
  double m_terminUmsatzSteig = 0;
  double m_mittlTerminUmsatzBzr1 = 0;
  double m_mittlTerminUmsatzBzr2 = 0;
  double m_mittlTerminUmsatzDiff = 0;
  double m_mittlTerminUmsatzSteig = 0;
  float m_nachbestellAnteilBzr1 = 0;
  float m_nachbestellAnteilBzr2 = 0;
  float m_nachbestellAnteilDiff = 0;
  double m_nachbestellAnteilSteig = 0;

  CKundeSkinData m_skinData;
  CKundeHealthData m_healthData;
};
