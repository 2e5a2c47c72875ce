#pragma once

#include <string_view>

// Up to three sort fields of a list with their directions. Key 0 is the
// primary key; field 0 ("(Kein)") means no key. Directions: +1 ascending,
// -1 descending.
class CSortKeys {
 public:
  static constexpr int kKeyCount = 3;

  CSortKeys();
  CSortKeys(int key0, int key1, int key2, int dir0, int dir1, int dir2);

  CSortKeys& Set(int key0, int key1, int key2, int dir0, int dir1, int dir2);
  // A click on the header of column `field`: the same primary column flips
  // its direction; another one becomes the primary key with `direction` and
  // pushes the old keys down (the old key 2 drops out).
  void SetPrimary(int field, int direction);

  // Values prefix + "_SortKey[i]" and prefix + "_SortDir[i]", key before
  // direction for i = 0..2. A missing or invalid value keeps the current one.
  void Load(std::string_view section, std::string_view prefix);
  void Save(std::string_view section, std::string_view prefix) const;

  bool operator==(const CSortKeys& other) const = default;

  int key[kKeyCount];
  int dir[kKeyCount];
};
