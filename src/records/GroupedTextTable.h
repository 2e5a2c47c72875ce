#pragma once

#include <span>

#include "text/CStr.h"

// A read-only view of a table of captions, each owning the next run of items:
// the items of caption 0 come first, then those of caption 1, and so on. The
// analyses show their check boxes, tree items and printed check tables this way.
struct GroupedTextTable {
  std::span<const CStr> captions;
  std::span<const int> runs;  // items per caption, one entry per caption
  std::span<const CStr> items;

  int GroupCount() const { return static_cast<int>(captions.size()); }
  int ItemCount() const { return static_cast<int>(items.size()); }
  int RunLength(int group) const { return runs[static_cast<std::size_t>(group)]; }
  // The index of the first item of the group; ItemCount() for GroupCount().
  int FirstItem(int group) const;
  // The group that owns the item; -1 outside 0..ItemCount()-1.
  int GroupOf(int item) const;
};
