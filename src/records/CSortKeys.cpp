#include "CSortKeys.h"

#include "ProfileValues.h"

namespace {

constexpr std::string_view kKeyName = "_SortKey";
constexpr std::string_view kDirName = "_SortDir";

}  // namespace

CSortKeys::CSortKeys() : CSortKeys(0, 0, 0, 1, 1, 1) {}

CSortKeys::CSortKeys(int key0, int key1, int key2, int dir0, int dir1, int dir2) : key{}, dir{} {
  Set(key0, key1, key2, dir0, dir1, dir2);
}

CSortKeys& CSortKeys::Set(int key0, int key1, int key2, int dir0, int dir1, int dir2) {
  key[0] = key0;
  key[1] = key1;
  key[2] = key2;
  dir[0] = dir0;
  dir[1] = dir1;
  dir[2] = dir2;
  return *this;
}

void CSortKeys::SetPrimary(int field, int direction) {
  if (field == key[0]) {
    dir[0] = -dir[0];
    return;
  }
  Set(field, key[0], key[1], direction, dir[0], dir[1]);
}

void CSortKeys::Load(std::string_view section, std::string_view prefix) {
  using namespace ProfileValues;
  for (int i = 0; i < kKeyCount; ++i) {
    key[i] = ReadInt(section, IndexedName(prefix, kKeyName, i), key[i], IsFieldNumber);
    dir[i] = ReadInt(section, IndexedName(prefix, kDirName, i), dir[i], IsDirection);
  }
}

void CSortKeys::Save(std::string_view section, std::string_view prefix) const {
  using namespace ProfileValues;
  for (int i = 0; i < kKeyCount; ++i) {
    WriteInt(section, IndexedName(prefix, kKeyName, i), key[i]);
    WriteInt(section, IndexedName(prefix, kDirName, i), dir[i]);
  }
}
