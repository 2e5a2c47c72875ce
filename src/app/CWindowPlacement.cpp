#include "CWindowPlacement.h"

#include <algorithm>
#include <cstdint>

#include "platform/Platform.h"
#include "platform/Profile.h"

namespace {

// One side of the rectangle: its start and length within the area's start and
// length. Sizes are computed in 64 bits, so no stored value can overflow.
void Fit(int& start, int& end, int areaStart, int areaLength, int minLength) {
  const std::int64_t wanted = std::int64_t{end} - start;
  const std::int64_t length =
      std::min<std::int64_t>(std::max<std::int64_t>(wanted, minLength), std::max(areaLength, 0));
  const std::int64_t last = std::int64_t{areaStart} + areaLength - length;
  const std::int64_t from = std::clamp<std::int64_t>(start, areaStart, std::max<std::int64_t>(last, areaStart));
  start = static_cast<int>(from);
  end = static_cast<int>(from + length);
}

}  // namespace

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

CWindowPlacement CWindowPlacement::ForOpening(const Area& visible, int minWidth,
                                              int minHeight) const {
  CWindowPlacement opening = *this;
  opening.showCmd = showCmd == kShowMaximized ? kShowMaximized : kShowNormal;
  opening.flags = 0;
  Fit(opening.left, opening.right, visible.x, visible.width, minWidth);
  Fit(opening.top, opening.bottom, visible.y, visible.height, minHeight);
  return opening;
}
