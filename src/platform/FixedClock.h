#pragma once

#include "Clock.h"

// A clock that stands still at a set moment.
class FixedClock : public Clock {
 public:
  FixedClock() = default;
  explicit FixedClock(const LocalTime& now) : now_(now) {}
  LocalTime Now() const override { return now_; }
  void Set(const LocalTime& now) { now_ = now; }

 private:
  LocalTime now_{2026, 1, 15, 10, 30, 0};
};
