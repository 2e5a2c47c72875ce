#pragma once

#include <array>
#include <cstdint>

#include "CArchive.h"
#include "text/CStr.h"

// The answers of a customer's skin analysis: the make-up consultation flags,
// the skin-picture analysis flags and the note of the skin-picture analysis.
class CKundeSkinData {
 public:
  static constexpr int kCurrentVersion = 261;
  static constexpr int kOldestVersion = 257;
  static constexpr int kWordCount = 3;
  static constexpr int kMakeupFlagCount = 78;
  static constexpr int kHautbildFlagCount = 66;

  bool IsEqual(const CKundeSkinData& other) const { return *this == other; }
  friend bool operator==(const CKundeSkinData&, const CKundeSkinData&) = default;

  // Storing writes the current layout; loading refuses a version outside
  // kOldestVersion..kCurrentVersion before reading anything.
  bool Serialize(CArchive& ar, int version);

  // Make-up consultation flags 0..77 in three words.
  bool GetMakeupFlag(int i) const;
  void SetMakeupFlag(int i, bool on);
  std::uint32_t GetMakeupWord(int i) const;
  void SetMakeupWord(int i, std::uint32_t value);

  // Skin-picture analysis flags 0..65 in three words.
  bool GetHautbildFlag(int i) const;
  void SetHautbildFlag(int i, bool on);
  std::uint32_t GetHautbildWord(int i) const;
  void SetHautbildWord(int i, std::uint32_t value);

  const CStr& GetNotiz() const { return m_notiz; }
  void SetNotiz(const CStr& text) { m_notiz = text; }

 private:
  std::array<std::uint32_t, kWordCount> m_makeup{};
  std::array<std::uint32_t, kWordCount> m_hautbild{};
  CStr m_notiz;
};
