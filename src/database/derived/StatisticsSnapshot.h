#pragma once

#include <vector>

class CDatabaseData;

// The statistics fields of every customer, product and product group (the
// figures of the two observation periods and what is derived from them),
// kept to be put back after a statistics run over other periods: far less
// work than running the statistics again. Between taking and putting back,
// no record may be added, removed or moved.
class StatisticsSnapshot {
 public:
  explicit StatisticsSnapshot(const CDatabaseData& set);

  // Puts every kept figure back into its record.
  void Restore(CDatabaseData& set) const;

 private:
  std::vector<double> kunden_;
  std::vector<double> produkte_;
  std::vector<double> gruppen_;
};
