#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CArchive;

// The column layout of one list: which fields appear as columns, in which
// order, how wide and how aligned, and (on a print copy) on which page.
//
// The layout is one block of 237 signed 32-bit integers (948 bytes), copied
// and compared as a whole: the number of shown columns, then for each of the
// 59 slots its field number, its right edge (the sum of the widths of all
// slots up to and including it), its alignment and its print page. Slots
// 0 .. shown - 1 are the shown columns in display order; the slots after them
// up to n - 2 hold the hidden fields of the list (n = the list's field count),
// and the slots n - 1 .. 58 hold the numbers n .. 59, never shown.
class CColumnLayout {
 public:
  static constexpr int kSlotCount = 59;
  static constexpr int kElementCount = 1 + 4 * kSlotCount;  // 237
  static constexpr int kByteCount = 4 * kElementCount;      // 948

  // Alignments (the text-alignment flags the list view paints with).
  static constexpr int kAlignLeft = 0;
  static constexpr int kAlignRight = 2;
  static constexpr int kAlignCentre = 6;

  static constexpr int kMinWidth = 20;
  static constexpr int kMaxWidth = 960;

  // Layout files.
  static constexpr std::int32_t kFileVersion = 259;
  static constexpr const char* kFileMagic = "pelk-sply";

  // A fresh layout: slot i holds field i + 1, width 100, left aligned, print
  // page 0; nothing shown, so it is not valid until a default or a loaded
  // layout replaces it.
  CColumnLayout();
  // The default layout of the list kind.
  explicit CColumnLayout(int kind);

  // Every field of the list shown in field order, with its default width and
  // alignment.
  void SetDefault(int kind);

  // Field and alignment of the slot, its width (shifting the later slots),
  // print page 0.
  void SetColumn(int slot, int field, int width, int alignment);
  // The field's alignment in the kind's default layout; -1 when the field is
  // not one of the list's columns.
  static int GetDefaultAlign(int kind, int field);

  int GetShown() const { return data_[0]; }
  void SetShown(int shown) { data_[0] = shown; }
  int GetFieldId(int slot) const;
  int GetAlign(int slot) const;
  int GetPrintPage(int slot) const;
  int GetLeft(int slot) const;
  int GetRight(int slot) const;
  int GetWidth(int slot) const;
  // The right edge of the last shown column (0 when nothing is shown).
  int GetTotalWidth() const;

  // Sets the slot's width; the difference moves the right edges of this slot
  // and of every later slot.
  void SetWidth(int slot, int width);
  // Every right edge multiplied by the factor, truncated toward zero.
  void Scale(float factor);
  // Spreads the shown columns over print pages of the available width (a
  // column wider than a page is narrowed to it); the number of pages.
  int AssignPrintPages(int available);

  // 1 <= shown <= n - 1; every slot holds a field 1 .. 59 (below n in the
  // slots 0 .. n - 2) that no other slot holds, a width 20 .. 960 and an
  // alignment 0, 2 or 6.
  bool IsValid(int kind) const;

  // The profile value "<list code>_SpLay" of the section. A missing value or
  // one of another size gives the default layout; a value that fails the
  // validity rule is reported and gives the default layout as well.
  void LoadFromProfile(std::string_view section, int kind);
  // Stores the 948 bytes as they are.
  void SaveToProfile(std::string_view section, int kind) const;

  // The part of a layout file after its head: count (n - 1), shown, then
  // field and width of slots 0 .. count - 1. Loading applies each pair with
  // the field's default alignment and is false for another version than 259.
  // A count outside 1 .. n - 1 is damage: no pair is applied and the layout
  // is left without shown columns, which the validity rule refuses.
  // Archive failures throw CArchiveException.
  bool Serialize(CArchive& ar, int kind, int version);

  // Reads a layout file of the kind; on any refusal the user is told why,
  // this layout stays as it was and the result is false.
  bool LoadFromFile(const std::string& path, int kind);
  // Writes the layout file of the kind by safe replace; refuses an invalid
  // layout. False after the user was told why.
  bool SaveToFile(const std::string& path, int kind) const;

  // The 948 bytes of the profile value, little endian in element order.
  std::vector<unsigned char> ToBytes() const;
  // Takes exactly 948 bytes; false (layout unchanged) for any other size.
  bool FromBytes(const std::vector<unsigned char>& bytes);

  // The name of the profile value of the kind ("Kun_SpLay").
  static std::string ProfileValueName(int kind);
  // The extension of the kind's layout files: "lay" and the kind ("lay0").
  static std::string FileExtension(int kind);
  // The folder of the layout files in the program directory ("<dir>/layouts/").
  static std::string LayoutFolder(const std::string& programDirectory);

  bool operator==(const CColumnLayout& other) const { return data_ == other.data_; }
  bool operator!=(const CColumnLayout& other) const { return !(*this == other); }

 private:
  static constexpr int kFieldBase = 1;
  static constexpr int kRightBase = kFieldBase + kSlotCount;
  static constexpr int kAlignBase = kRightBase + kSlotCount;
  static constexpr int kPageBase = kAlignBase + kSlotCount;

  enum class FileResult { kLoaded, kWrongFile, kIncompatible, kDamaged };

  static const CColumnLayout& DefaultOf(int kind);
  static CColumnLayout BuildDefault(int kind);
  static int FieldCount(int kind);
  static std::size_t At(int base, int slot);

  // The shown count limited to the slots there are.
  int ShownSlots() const;
  std::int64_t WidthOf(int slot) const;
  bool HasValidSlots(int fieldCount) const;
  FileResult ReadFile(CArchive& ar, int kind);

  std::array<std::int32_t, kElementCount> data_{};
};
