#pragma once

#include <array>
#include <cstdint>

// How the exact sort codes of the three keys of many records fit side by
// side into one number of one or two words per record, with the record's
// index in its lowest bits. Each key's codes are taken less the smallest of
// them and without the low bits that all of them share: the numbers then
// order, the index bits left out, exactly as the codes do key by key, and
// equal keys give equal numbers. The layout is found in two steps: every
// record's codes are added, then the layout is fixed for the largest index.
class PackedKeyLayout {
 public:
  static constexpr int kKeys = 3;
  using Codes = std::array<std::uint64_t, kKeys>;

  // A number of two words, the high one first.
  struct Packed {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
  };

  // Takes one record's codes into the keys' ranges.
  void Add(const Codes& codes);
  // Fixes the layout for indexes up to maxIndex. False when the keys and
  // the index need more than two words.
  bool Fix(std::uint32_t maxIndex);

  // Whether the numbers take one word (the low one) or two.
  bool FitsOneWord() const { return bits_ <= 64; }
  // The bits of the low word that hold the index.
  std::uint64_t IndexMask() const { return indexMask_; }
  // The number of a record with these codes at this index.
  Packed Pack(const Codes& codes, std::uint32_t index) const;

 private:
  struct KeyRange {
    std::uint64_t first = 0;    // the code of the first record
    std::uint64_t least = ~std::uint64_t{0};
    std::uint64_t most = 0;
    std::uint64_t differs = 0;  // bits in which some code differs from the first
    int shift = 0;              // the low bits every code shares
    int width = 0;              // the bits that remain
  };

  std::array<KeyRange, kKeys> keys_{};
  bool any_ = false;
  int indexBits_ = 0;
  int bits_ = 0;
  std::uint64_t indexMask_ = 0;
};
