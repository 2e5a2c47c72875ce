#pragma once

#include <cstdint>

// Operator codes of search, extraction and filter conditions.
enum CompareOperator : int {
  kOpNone = 0,
  kOpEqual = 1,
  kOpNotEqual = 2,
  kOpLess = 3,
  kOpLessEqual = 4,
  kOpGreater = 5,
  kOpGreaterEqual = 6,
  kOpContains = 7,  // handled by the list search and extraction on display texts
};

// Three-way comparisons: -1 when a < b, 1 when a > b, else 0.
int CompareInt(const int& a, const int& b);
int CompareShort(const std::int16_t& a, const std::int16_t& b);
int CompareChar(const std::int8_t& a, const std::int8_t& b);
int CompareUChar(const std::uint8_t& a, const std::uint8_t& b);
int CompareDouble(const double& a, const double& b);
int CompareFloat(const float& a, const float& b);

int MinInt(int a, int b);

// The test of operator codes 1..6; every other code yields false.
bool MatchInt(int a, int op, int b);
bool MatchDouble(double a, int op, double b);
