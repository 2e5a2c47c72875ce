#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/CBestellPosition.h"
#include "records/CDatum.h"
#include "text/CStr.h"

class CArchive;

// One order to the supplier: the header (date, billing month, orderer, order
// number, delivery and payment kind, signature), the supplier and the
// delivery address, and up to 105 positions kept sorted by order number with
// no number twice, plus four totals of the positions.
//
// The same record is the order edited in the order dialog, the unfinished
// order kept in "pelkbest.dat" of the program directory, and a completed
// order kept as a ".bst" file in "bestellungen/".
class CBestellung {
 public:
  // Three blocks of 35 rows on the printed position list.
  static constexpr int kMaxPositions = 105;
  static constexpr int kSupplierLines = 4;
  static constexpr int kAddressLines = 3;
  static constexpr std::uint32_t kFileVersion = 257;

  // Reasons FindSlot and AddPosition refuse a position.
  static constexpr int kListFull = -1;
  static constexpr int kTooManyUnits = -2;
  static constexpr int kOtherDetails = -3;

  // Delivery codes and payment codes.
  enum Lieferart : std::int32_t { kVersand = 0, kAbholer = 1 };
  enum Zahlungsart : std::int32_t { kUeberweisung = 0, kAbbuchung = 1, kNaturalGuthaben = 2 };

  CBestellung();

  bool IsEqual(const CBestellung& other) const;
  bool operator!=(const CBestellung& other) const { return !IsEqual(other); }
  // The condition for saving a completed order and for printing it.
  bool IsValid() const;
  // Payment 0 or 1: a direct order; 2: a natural order.
  bool IsDirektOrder() const { return m_zahlungsart == kUeberweisung || m_zahlungsart == kAbbuchung; }
  bool IsNaturalOrder() const { return m_zahlungsart == kNaturalGuthaben; }

  // ---- positions
  // Where the position would go: the index of a position with its number it
  // merges into, count for a new number, or a negative reason.
  int FindSlot(const CBestellPosition& position) const;
  // Adds or merges; the position's index after sorting, or FindSlot's reason
  // (the order then unchanged). The totals are left to ComputeTotals.
  int AddPosition(const CBestellPosition& position);
  // Sorts by order number; the new index of the position at index (index
  // unchanged when it is not a used slot).
  int SortPositions(int index);
  void ComputeTotals();
  // The index of the first used position equal to the given one, else -1.
  int FindPosition(const CBestellPosition& position) const;
  // Removes the used position at index; later positions move up.
  bool RemovePosition(int index);
  // Replaces the used position at index, its amount recomputed; the order is
  // not sorted again (SortPositions).
  bool SetPosition(int index, const CBestellPosition& position);
  // A copy of the used position at index; a default position elsewhere.
  CBestellPosition GetPosition(int index) const;
  int GetCount() const { return m_count; }
  // Slots 0..count-1 are the used ones.
  const std::vector<CBestellPosition>& GetPositions() const { return m_positions; }

  // The start of a new order: the unfinished order's content with today's
  // date, this month's billing month and the next free order number of the
  // month.
  void StartNew();

  // ---- signature
  // The stored path with the marker turned into the program directory's
  // "signature/" folder; a file of that name in another case is found.
  CStr GetSignaturePath() const;
  // Stores a chosen path, the program directory's "signature/" folder
  // replaced by the marker.
  void SetSignaturePath(const CStr& path);
  const CStr& GetStoredSignaturePath() const { return m_signatur; }
  void ClearSignaturePath() { m_signatur.Empty(); }

  // ---- files
  // Fields of the file's body; loading refuses any version but 257, sorts
  // the positions and computes the totals.
  bool Serialize(CArchive& ar, std::uint32_t version);
  // Reads an order file, telling the user why when it fails; the record
  // stays unchanged then. Validated: an order that is not valid is refused.
  bool Load(const std::string& path, bool validate);
  // Writes the order by safe replace; validated: refuses an order that is
  // not valid before touching the file.
  bool Save(const std::string& path, bool validate) const;
  // Writes the unfinished order "pelkbest.dat", not validated.
  bool SavePending() const;
  // VK and BV of every position converted, amounts and totals computed anew.
  void ConvertCurrency(double mul, double div);

  // The unfinished order's path and the folder of completed orders.
  static std::string PendingPath();
  static std::string CompletedFolder();

  // ---- header
  const CDatum& GetBestellDatum() const { return m_datum; }
  void SetBestellDatum(const CDatum& value) { m_datum = value; }
  std::int32_t GetAbrechnungsMonat() const { return m_monat; }
  void SetAbrechnungsMonat(std::int32_t value) { m_monat = value; }
  const CStr& GetBestellerName() const { return m_besteller; }
  void SetBestellerName(const CStr& value) { m_besteller = value; }
  const CStr& GetPartnerNr() const { return m_partnerNr; }
  void SetPartnerNr(const CStr& value) { m_partnerNr = value; }
  const CStr& GetBestellerFax() const { return m_bestellerFax; }
  void SetBestellerFax(const CStr& value) { m_bestellerFax = value; }
  const CStr& GetOrderNr() const { return m_orderNr; }
  void SetOrderNr(const CStr& value) { m_orderNr = value; }
  std::int32_t GetLieferart() const { return m_lieferart; }
  void SetLieferart(std::int32_t value) { m_lieferart = value; }
  std::int32_t GetZahlungsart() const { return m_zahlungsart; }
  void SetZahlungsart(std::int32_t value) { m_zahlungsart = value; }
  const CStr& GetLieferant(int line) const { return m_lieferant.at(static_cast<std::size_t>(line)); }
  void SetLieferant(int line, const CStr& value) { m_lieferant.at(static_cast<std::size_t>(line)) = value; }
  const CStr& GetLieferantFax() const { return m_lieferantFax; }
  void SetLieferantFax(const CStr& value) { m_lieferantFax = value; }
  const CStr& GetLieferAdresse(int line) const { return m_adresse.at(static_cast<std::size_t>(line)); }
  void SetLieferAdresse(int line, const CStr& value) { m_adresse.at(static_cast<std::size_t>(line)) = value; }

  // ---- totals
  double GetSummeVK() const { return m_summeVK; }
  double GetSummeBV() const { return m_summeBV; }
  double GetSummePunkte() const { return m_summePunkte; }
  double GetGesamtBetrag() const { return m_gesamtBetrag; }

 private:
  void MergeInto(int index, const CBestellPosition& position);
  void TransferHeader(CArchive& ar);
  void TransferPositions(CArchive& ar, std::uint32_t version, bool& accepted);
  bool ReadFile(const std::string& path, CStr& currency);
  void TakeOtherCurrency(const std::string& path, bool validate, const CStr& currency);
  CStr NextFreeOrderNr(const CStr& prefix) const;

  CDatum m_datum;
  std::int32_t m_monat = 0;
  CStr m_besteller;
  CStr m_partnerNr;
  CStr m_bestellerFax;
  CStr m_orderNr;
  std::int32_t m_lieferart = kVersand;
  std::int32_t m_zahlungsart = kUeberweisung;
  CStr m_signatur;  // stored form, possibly beginning with the marker
  std::array<CStr, kSupplierLines> m_lieferant;
  CStr m_lieferantFax;
  std::array<CStr, kAddressLines> m_adresse;
  std::vector<CBestellPosition> m_positions;  // always kMaxPositions slots
  int m_count = 0;
  double m_summeVK = 0;
  double m_summeBV = 0;
  double m_summePunkte = 0;
  double m_gesamtBetrag = 0;
};
