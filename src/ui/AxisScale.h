#pragma once

// The scale of a chart axis: major and minor steps, and the maximum raised
// to the next minor step after it plus one. The maximum is taken within
// 0 .. kAxisScaleLimit.
inline constexpr double kAxisScaleLimit = 2e9;
void CalcAxisScale(double& maximum, int& major, int& minor);
