#pragma once

#include "platform/Clock.h"

// The system clock in local time.
class QtClock : public Clock {
 public:
  LocalTime Now() const override;
};
