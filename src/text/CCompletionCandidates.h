#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "text/CStr.h"

// The earlier values an autocompleting edit offers. Each text is kept once
// with the number of times it was added, so a card over tens of thousands of
// records copies little. The completion of a typed text is the candidate
// beginning with it that was added most often (the first in byte order among
// equals); matching is case-sensitive. The texts are sorted once, at the
// first completion asked for; texts added after that are counted in at the
// next one.
class CCompletionCandidates {
 public:
  // Adds a candidate; an empty text is not taken.
  void Add(const CStr& text);
  bool IsEmpty() const { return counts_.empty(); }

  // The candidate to show for the text, empty when none begins with it.
  CStr FindCompletion(const CStr& text);

 private:
  void Prepare();

  struct BytesHash {
    std::size_t operator()(const CStr& text) const {
      return std::hash<std::string>()(text.Bytes());
    }
  };

  std::unordered_map<CStr, int, BytesHash> counts_;  // how often each text was added
  bool prepared_ = false;
  std::vector<CStr> sorted_;     // after Prepare: ascending, each text once
  std::vector<int> sortedCounts_;  // the count of each sorted text
};
