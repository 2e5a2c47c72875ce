#pragma once

// The smallest size of the main window, which windows of the size of the
// main window (the customer analysis) share.
namespace main_window {

inline constexpr int kMinWidth = 640;
inline constexpr int kMinHeight = 400;

}  // namespace main_window
