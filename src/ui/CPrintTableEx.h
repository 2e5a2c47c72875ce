#pragma once

#include <array>
#include <vector>

#include "text/CStr.h"
#include "text/CStringArrayEx.h"

// A check table for CPrintDC: up to 15 groups, each a group text and entries
// that carry a filled (marked) or empty circle.
class CPrintTableEx {
 public:
  static constexpr int kMaxGroups = 15;

  // The group count is taken within 1 .. 15.
  CPrintTableEx(int groups, const CStr& heading);

  // Group i's text; a group outside the table is ignored.
  void SetColumn(int group, const CStr& text);
  // Appends an entry to group i; a non-zero mark marks it.
  void AddCell(int group, const CStr& text, unsigned char mark);

  const CStr& GetHeading() const { return heading_; }
  int GetGroupCount() const { return groups_; }
  const CStr& GetGroupText(int group) const { return texts_[group]; }
  int GetEntryCount(int group) const { return static_cast<int>(entries_[group].size()); }
  const CStr& GetEntry(int group, int index) const { return entries_[group][index]; }
  bool IsMarked(int group, int index) const { return marks_[group][index] != 0; }

 private:
  bool IsGroup(int group) const { return group >= 0 && group < groups_; }

  CStr heading_;
  int groups_;
  std::array<CStr, kMaxGroups> texts_;
  std::array<CStringArrayEx, kMaxGroups> entries_;
  std::array<std::vector<unsigned char>, kMaxGroups> marks_;
};
