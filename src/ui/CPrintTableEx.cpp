#include "CPrintTableEx.h"

#include <algorithm>

CPrintTableEx::CPrintTableEx(int groups, const CStr& heading)
    : heading_(heading), groups_(std::clamp(groups, 1, kMaxGroups)) {}

void CPrintTableEx::SetColumn(int group, const CStr& text) {
  if (IsGroup(group)) texts_[group] = text;
}

void CPrintTableEx::AddCell(int group, const CStr& text, unsigned char mark) {
  if (!IsGroup(group)) return;
  entries_[group].push_back(text);
  marks_[group].push_back(mark);
}
