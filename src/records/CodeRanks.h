#pragma once

#include <cstdint>
#include <vector>

// The ranks of the distinct two-word codes of one key among many records:
// equal codes get equal ranks, and the ranks order as the codes do (both
// words compared in turn). A key whose codes take two words then takes one
// number of few bits, as small as the count of its distinct values allows.
// Found in two steps: every record's code is added, then the ranks are fixed.
class CodeRanks {
 public:
  struct Code {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
  };

  void Add(const Code& code);
  // Numbers the distinct codes in their order.
  void Fix();
  // The rank of a code that was added, after Fix.
  std::uint64_t RankOf(const Code& code) const;

 private:
  struct Entry {
    Code code;
    std::uint64_t rank = 0;
    bool used = false;
  };

  std::size_t SlotOf(const Code& code) const;
  void Grow();

  std::vector<Entry> table_ = std::vector<Entry>(64);
  std::size_t used_ = 0;
};
