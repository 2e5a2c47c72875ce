#pragma once

#include <vector>

#include "text/CStr.h"

// One row of a database statistics list: its title and counter texts, one
// per column (field c + 1 is column c). The rows keep the order they were
// made in: every field compares them by that order.
class CStatistikZeile {
 public:
  CStatistikZeile() = default;
  CStatistikZeile(int order, std::vector<CStr> texts) : order_(order), texts_(std::move(texts)) {}

  // The text of column field - 1; empty for any other field.
  CStr GetFieldText(int field) const;
  // By the order of making, whatever the field.
  int CompareField(const CStatistikZeile& other, int field) const;
  bool IsEqual(const CStatistikZeile& other) const;

  int GetOrder() const { return order_; }
  const std::vector<CStr>& GetTexts() const { return texts_; }

 private:
  int order_ = 0;
  std::vector<CStr> texts_;
};
