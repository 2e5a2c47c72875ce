#pragma once

#include <array>
#include <string>

#include "database/orders/CRechnungsLayout.h"

class CArchive;

// The eight invoice layouts of the program (index 0..7 = layout 1..8), kept
// in the layout file "pelkprgn.dat" of the program directory. The document
// loads them at start; the layout editor works on copies and saves them.
class CRechnungsLayoutArray {
 public:
  static constexpr int kLayoutCount = 8;
  static constexpr const char* kFileName = "pelkprgn.dat";
  static constexpr const char* kFileMagic = "pelk-rely";

  // Eight empty layouts.
  CRechnungsLayoutArray() = default;

  // Reads the layout file into this array; true when it was read. A file of
  // an older version is offered for saving in the current one. On false a
  // message has said why and the array is as it was.
  bool Load();
  // Writes this array to the layout file by safe replace; on false a message
  // has said so and the old file is as it was.
  bool Save() const;

  // Whether the two arrays differ in any byte.
  bool IsChanged(const CRechnungsLayoutArray& other) const { return layouts_ != other.layouts_; }

  CRechnungsLayout& operator[](int index) { return layouts_.at(static_cast<std::size_t>(index)); }
  const CRechnungsLayout& operator[](int index) const {
    return layouts_.at(static_cast<std::size_t>(index));
  }

  // The layout file's path in the program directory.
  static std::string GetPath();

  // What the reader found in a file (kDamaged: one that ends early, holds a
  // value outside its limits or cannot be opened).
  enum class ReadResult { kRead, kWrongFile, kIncompatible, kDamaged };
  // Reads a whole layout file from the archive into this array (the version
  // in version); CArchiveException for a file that ends early or holds a
  // value outside its limits.
  ReadResult Read(CArchive& ar, int& version);
  // Writes the whole layout file.
  void Write(CArchive& ar) const;

 private:
  std::array<CRechnungsLayout, kLayoutCount> layouts_{};
};
