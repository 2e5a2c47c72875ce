#include "Comparison.h"

namespace {

template <typename T>
int ThreeWay(const T& a, const T& b) {
  if (a < b) return -1;
  if (a > b) return 1;
  return 0;
}

template <typename T>
bool MatchOperator(const T& a, int op, const T& b) {
  switch (op) {
    case kOpEqual: return a == b;
    case kOpNotEqual: return a != b;
    case kOpLess: return a < b;
    case kOpLessEqual: return a <= b;
    case kOpGreater: return a > b;
    case kOpGreaterEqual: return a >= b;
    default: return false;
  }
}

}  // namespace

int CompareInt(const int& a, const int& b) { return ThreeWay(a, b); }
int CompareShort(const std::int16_t& a, const std::int16_t& b) { return ThreeWay(a, b); }
int CompareChar(const std::int8_t& a, const std::int8_t& b) { return ThreeWay(a, b); }
int CompareUChar(const std::uint8_t& a, const std::uint8_t& b) { return ThreeWay(a, b); }
int CompareDouble(const double& a, const double& b) { return ThreeWay(a, b); }
int CompareFloat(const float& a, const float& b) { return ThreeWay(a, b); }

int MinInt(int a, int b) { return a < b ? a : b; }

bool MatchInt(int a, int op, int b) { return MatchOperator(a, op, b); }
bool MatchDouble(double a, int op, double b) { return MatchOperator(a, op, b); }
