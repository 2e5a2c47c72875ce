#pragma once

#include <array>

// The titles of the two planning charts: the month values and the running sums.
inline constexpr std::array<const char*, 2> PlanChartModes{"Plan- und Istwerte",
                                                           "Aufsummierte Plan- und Istwerte"};
