#include "CWindowPlacement.h"

#include <algorithm>
#include <cstdint>

#include "platform/Platform.h"
#include "platform/Profile.h"

CWindowPlacement CWindowPlacement::Load(std::string_view section, int screenWidth,
                                        int screenHeight) {
  const Profile& profile = Platform::GetProfile();
  CWindowPlacement placement;
  placement.flags = profile.GetInt(section, "Flags", 0);
  placement.showCmd = profile.GetInt(section, "ShowCmd", kShowNormal);
  placement.left = profile.GetInt(section, "Left", kDefaultInset);
  placement.top = profile.GetInt(section, "Top", kDefaultInset);
  placement.right = profile.GetInt(section, "Right", screenWidth - kDefaultInset);
  placement.bottom = profile.GetInt(section, "Bottom", screenHeight - kDefaultInset);
  return placement;
}

void CWindowPlacement::Save(std::string_view section) const {
  Profile& profile = Platform::GetProfile();
  profile.WriteInt(section, "Flags", flags);
  profile.WriteInt(section, "ShowCmd", showCmd);
  profile.WriteInt(section, "Left", left);
  profile.WriteInt(section, "Top", top);
  profile.WriteInt(section, "Right", right);
  profile.WriteInt(section, "Bottom", bottom);
}

bool CWindowPlacement::IsVisibleIn(const Area& visible) const {
  // In 64 bits: no stored value can overflow.
  const std::int64_t areaRight = std::int64_t{visible.x} + visible.width;
  const std::int64_t areaBottom = std::int64_t{visible.y} + visible.height;
  return left < right && top < bottom && left >= visible.x && right <= areaRight &&
         std::int64_t{top} - kTitleBarRoom >= visible.y && bottom <= areaBottom;
}

CWindowPlacement CWindowPlacement::DefaultIn(const Area& visible, int minWidth, int minHeight) {
  CWindowPlacement placement;
  placement.left = visible.x + kDefaultInset;
  placement.top = visible.y + kDefaultInset;
  placement.right = std::max(visible.x + visible.width - kDefaultInset, placement.left + minWidth);
  placement.bottom =
      std::max(visible.y + visible.height - kDefaultInset, placement.top + minHeight);
  return placement;
}

CWindowPlacement CWindowPlacement::ForOpening(const Area& visible, int minWidth,
                                              int minHeight) const {
  CWindowPlacement opening = *this;
  if (left < right && top < bottom) {
    // Grown to the least size the window takes, keeping its corner.
    opening.right = static_cast<int>(std::max<std::int64_t>(right, std::int64_t{left} + minWidth));
    opening.bottom = static_cast<int>(std::max<std::int64_t>(bottom, std::int64_t{top} + minHeight));
  }
  if (!opening.IsVisibleIn(visible)) opening = DefaultIn(visible, minWidth, minHeight);
  opening.showCmd = showCmd == kShowMaximized ? kShowMaximized : kShowNormal;
  opening.flags = 0;
  return opening;
}
