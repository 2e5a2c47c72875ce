#pragma once

// How a figure of the target tracking stands against its tolerance: on
// course (green), behind the plan by more than the tolerance (yellow), or
// ahead of it by more (red).
enum class ToleranceLevel { kGreen, kYellow, kRed };

// The target tracking's decisions that need none of its controls: the level
// of a figure and the range of the tolerances.
namespace ziel_verfolgung_rules {

// The level of a figure from its shortfall and its deviation in percent:
// green when the shortfall is exactly 0, red when ahead of the plan by more
// than the tolerance, yellow when behind it by more, else green.
ToleranceLevel LevelOf(double shortfall, double deviation, int tolerance);

// A tolerance the user set, within 1..25.
int ClampTolerance(int tolerance);

}  // namespace ziel_verfolgung_rules
