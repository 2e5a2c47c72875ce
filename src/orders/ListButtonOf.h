#pragma once

#include <Qt>

#include "ListClick.h"

// The orders' core's name of a mouse button clicked in a list.
inline ListButton ListButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return ListButton::kLeft;
  return button == Qt::RightButton ? ListButton::kRight : ListButton::kOther;
}
