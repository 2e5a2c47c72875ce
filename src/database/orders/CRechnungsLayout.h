#pragma once

#include <array>
#include <cstdint>

#include "text/CStr.h"

class CArchive;

// One invoice layout: where on the sheet each item of an invoice goes. All
// positions are hundredths of a millimetre, x to the right and y downwards,
// measured from the paper's top-left corner plus the layout's offset. A box
// printed right-aligned (units, VAT rate, total and the three sums) has its
// right edge at x; every other box its left edge.
//
// A plain record: the name and the three texts are zero-filled to their full
// size whenever they are set, so two layouts compare equal exactly when
// their bytes do. The all-zero layout is the empty one.
struct CRechnungsLayout {
  static constexpr int kNameSize = 40;
  static constexpr int kTextSize = 120;
  static constexpr int kTextCount = 3;
  // The limits a file may hold: what the editor's two and five digits can.
  static constexpr std::int32_t kMaxLines = 99;
  static constexpr std::int32_t kMaxPosition = 99999;
  // The record versions read (257, 258) and the one written.
  static constexpr int kOldestVersion = 257;
  static constexpr int kVersion = 259;

  struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Point&) const = default;
  };
  // A field with a maximum width, shortened to it when printed.
  struct Box {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    bool operator==(const Box&) const = default;
  };
  struct Text {
    std::array<char, kTextSize> text{};
    Point pos;
    bool operator==(const Text&) const = default;
  };

  // The name; a longer one is cut to kNameSize - 1 characters.
  CStr GetName() const;
  void SetName(const CStr& name);
  // Text 0..2; a longer one is cut to kTextSize - 1 characters.
  CStr GetText(int index) const;
  void SetText(int index, const CStr& text);

  bool IsEmpty() const;
  void Clear() { *this = CRechnungsLayout(); }
  void Swap(CRechnungsLayout& other) noexcept;
  bool operator==(const CRechnungsLayout&) const = default;

  // Storing writes the record of version 259. Loading reads a record of
  // version 257 to 259 (fields the version lacks keep their values) and
  // returns false for any other version. A value outside its limits is a
  // damaged record: CArchiveException kDamaged.
  bool Serialize(CArchive& ar, int version);

  std::array<char, kNameSize> Name{};
  Point Offset;
  Box KundenName;
  Box Strasse;
  Box Telefon;
  Box Wohnort;  // postcode and town
  Point TerminDatum;
  Point KaufDatum;
  std::int32_t Zeilen = 0;  // lines of the position list, 0..99
  std::int32_t ZeilenAbstand = 0;
  // The first position row; row r lies r line spacings lower.
  Point Einheiten;
  Box Artikel;
  Point MwstSatz;
  Point Gesamtbetrag;
  // The three sums: the VAT amount, the net sum and the gross sum.
  Point MwstBetrag;
  Point Nettosumme;
  Point Bruttosumme;
  std::array<Text, kTextCount> Texte{};

 private:
  // Throws kDamaged when a value lies outside its limits.
  void CheckLimits() const;
};
