#include "database/slots/TerminDayIndex.h"

#include <algorithm>
#include <climits>

TerminDayIndex::TerminDayIndex(const CTerminArray& termine) {
  entries_.reserve(static_cast<std::size_t>(termine.GetCount()));
  for (int i = 0; i < termine.GetCount(); ++i) {
    const CDatum& datum = termine.At(i).GetDatum();
    if (datum.IsValid()) entries_.push_back(Key(termine.At(i).GetKundenNr(), datum, i));
  }
  std::sort(entries_.begin(), entries_.end());
}

TerminDayIndex::Entry TerminDayIndex::Key(int kundenNr, const CDatum& date, int index) {
  return {kundenNr, date.GetDatePart().GetValue(), index};
}

int TerminDayIndex::FindIn(const Entry* first, const Entry* last, const Entry& key) {
  const Entry* it = std::lower_bound(first, last, key);
  if (it == last || it->kundenNr != key.kundenNr || it->day != key.day) return -1;
  return it->index;
}

int TerminDayIndex::Find(int kundenNr, const CDatum& date) const {
  if (!date.IsValid()) return -1;
  return FindIn(entries_.data(), entries_.data() + entries_.size(), Key(kundenNr, date, INT_MIN));
}

int TerminDayIndex::Cursor::Find(int kundenNr, const CDatum& date) {
  if (!date.IsValid()) return -1;
  if (!known_ || kundenNr != kundenNr_) {
    const auto byKunde = [](const Entry& a, const Entry& b) { return a.kundenNr < b.kundenNr; };
    const Entry* all = index_.entries_.data();
    const auto [first, last] = std::equal_range(all, all + index_.entries_.size(),
                                                Entry{kundenNr, 0.0, 0}, byKunde);
    first_ = first;
    last_ = last;
    kundenNr_ = kundenNr;
    known_ = true;
  }
  return FindIn(first_, last_, Key(kundenNr, date, INT_MIN));
}
