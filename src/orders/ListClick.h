#pragma once

// The mouse button of a click in one of the orders' lists, as the dialogs
// tell it to their core.
enum class ListButton { kLeft, kRight, kOther };

// Whether a click acts on the clicked row (a double click with the left or
// the right button); any other click only marks it.
constexpr bool ActsOnRow(ListButton button, bool doubleClick) {
  return doubleClick && button != ListButton::kOther;
}
