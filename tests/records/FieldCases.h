#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <span>

#include "text/CStr.h"

// The tables of field comparisons and conditions that the record tests share.

// Two copies of one record, each changed its own way, and the order of the
// first against the second in a field: -1, 0 or 1.
template <typename T>
struct CompareCase {
  int field;
  std::function<void(T&)> a;
  std::function<void(T&)> b;
  int expected;
};

// Each case compares its changed copies of base both ways: the second against
// the first gives the opposite order.
template <typename T>
void ExpectComparisons(const T& base, std::span<const CompareCase<T>> cases) {
  for (const CompareCase<T>& c : cases) {
    T a = base;
    T b = base;
    c.a(a);
    c.b(b);
    EXPECT_EQ(a.CompareField(b, c.field), c.expected) << "field " << c.field;
    EXPECT_EQ(b.CompareField(a, c.field), -c.expected) << "field " << c.field;
  }
}

// A condition on a field and whether each of N records matches it.
template <std::size_t N>
struct ConditionCase {
  int field;
  int op;
  const char* text;
  bool expected[N];
};

template <std::size_t N, typename T>
void ExpectConditions(const T* const (&records)[N], std::span<const ConditionCase<N>> cases) {
  for (const ConditionCase<N>& c : cases) {
    for (std::size_t i = 0; i < N; ++i) {
      EXPECT_EQ(records[i]->MatchesCondition(c.field, c.op, CStr(c.text)), c.expected[i])
          << "record " << i << " field " << c.field << " op " << c.op << " " << c.text;
    }
  }
}

template <typename T>
void ExpectConditions(const T& record, std::span<const ConditionCase<1>> cases) {
  const T* const records[] = {&record};
  ExpectConditions<1>(records, cases);
}

template <typename T>
void ExpectConditions(const T& first, const T& second, std::span<const ConditionCase<2>> cases) {
  const T* const records[] = {&first, &second};
  ExpectConditions<2>(records, cases);
}
