#pragma once

#include <utility>
#include <vector>

#include "text/CStr.h"

// One row of a card's performance-indicator table: its title and the cell
// texts, one per column (field c + 1 is column c). The rows keep the order
// they were made in: every field compares them by that order.
class CIndikatorZeile {
 public:
  CIndikatorZeile() = default;
  CIndikatorZeile(int order, std::vector<CStr> texts) : order_(order), texts_(std::move(texts)) {}

  // The text of column field - 1; empty for any other field.
  CStr GetFieldText(int field) const;
  int CompareField(const CIndikatorZeile& other, int field) const;
  bool IsEqual(const CIndikatorZeile& other) const;

 private:
  int order_ = 0;
  std::vector<CStr> texts_;
};
