#include "CUmsatzKundenListe.h"

#include <algorithm>
#include <string>
#include <utility>

void CUmsatzKundenListe::SetNumbers(std::vector<int> numbers) {
  numbers_ = std::move(numbers);
  extra_ = 0;
}

int CUmsatzKundenListe::ExtraFor(int kundenNr) const {
  const bool listed = std::binary_search(numbers_.begin(), numbers_.end(), kundenNr);
  return kundenNr > 0 && !listed ? kundenNr : 0;
}

int CUmsatzKundenListe::Count() const {
  return static_cast<int>(numbers_.size()) + (extra_ != 0 ? 1 : 0);
}

int CUmsatzKundenListe::NumberAt(int row) const {
  if (row < 0 || row >= Count()) return 0;
  if (row < static_cast<int>(numbers_.size())) return numbers_[static_cast<std::size_t>(row)];
  return extra_;
}

int CUmsatzKundenListe::RowOfNumber(int number) const {
  const auto it = std::lower_bound(numbers_.begin(), numbers_.end(), number);
  if (it != numbers_.end() && *it == number) return static_cast<int>(it - numbers_.begin());
  return extra_ != 0 && extra_ == number ? static_cast<int>(numbers_.size()) : -1;
}

int CUmsatzKundenListe::LongestText() const {
  // The entries are ascending, so the longest is the first or the last.
  std::size_t longest = 0;
  const int first = numbers_.empty() ? 0 : numbers_.front();
  const int last = numbers_.empty() ? 0 : numbers_.back();
  for (int number : {first, last, extra_}) {
    longest = std::max(longest, std::to_string(number).size());
  }
  return static_cast<int>(longest);
}
