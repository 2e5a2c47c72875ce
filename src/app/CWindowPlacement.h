#pragma once

#include <string_view>

// A window's placement as the profile keeps it: "Flags", "ShowCmd" and the
// rectangle of its normal (restored) position "Left", "Top", "Right",
// "Bottom" (right and bottom exclusive).
class CWindowPlacement {
 public:
  // Show commands.
  static constexpr int kShowNormal = 1;
  static constexpr int kShowMinimized = 2;
  static constexpr int kShowMaximized = 3;
  // Flag: a minimised window goes back to maximised when restored.
  static constexpr int kRestoreToMaximized = 2;
  // The default rectangle lies this far inside each screen edge.
  static constexpr int kDefaultInset = 22;
  // A window's title bar lies above its rectangle: the default rectangle
  // leaves it this room, and a stored one must leave as much.
  static constexpr int kTitleBarRoom = kDefaultInset;

  // A visible screen area.
  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  // The values of the section; missing ones take their defaults for a screen
  // of the size (normal, 22 pixels inside each edge).
  static CWindowPlacement Load(std::string_view section, int screenWidth, int screenHeight);
  void Save(std::string_view section) const;

  // The placement a window opens with: maximised stays maximised, every other
  // state (minimised above all) opens normal. The stored rectangle, made at
  // least minWidth x minHeight, is used only where the window shows whole in
  // the visible area with its title bar (kTitleBarRoom pixels above the
  // rectangle); a rectangle partly or wholly off the area (a changed
  // monitor) or one with damaged values gives way to the default rectangle
  // of the area.
  CWindowPlacement ForOpening(const Area& visible, int minWidth, int minHeight) const;
  // Whether the rectangle, with its title bar, lies whole in the area.
  bool IsVisibleIn(const Area& visible) const;
  // The default rectangle of the area: kDefaultInset inside each edge, at
  // least minWidth x minHeight and never beyond the area's right and bottom.
  static CWindowPlacement DefaultIn(const Area& visible, int minWidth, int minHeight);

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }

  bool operator==(const CWindowPlacement& other) const = default;

  int flags = 0;
  int showCmd = kShowNormal;
  int left = kDefaultInset;
  int top = kDefaultInset;
  int right = 0;
  int bottom = 0;
};
