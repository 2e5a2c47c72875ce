#include "GroupedTextTable.h"

int GroupedTextTable::FirstItem(int group) const {
  int first = 0;
  for (int g = 0; g < group && g < GroupCount(); ++g) first += RunLength(g);
  return first;
}

int GroupedTextTable::GroupOf(int item) const {
  if (item < 0) return -1;
  int end = 0;
  for (int g = 0; g < GroupCount(); ++g) {
    end += RunLength(g);
    if (item < end) return g;
  }
  return -1;
}
