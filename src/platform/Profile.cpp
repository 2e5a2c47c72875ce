#include "Profile.h"

int Profile::GetIntInRange(std::string_view section, std::string_view name, int defaultValue,
                           int low, int high) const {
  const int value = GetInt(section, name, defaultValue);
  return value < low || value > high ? defaultValue : value;
}
