#pragma once

#include <cstdint>
#include <vector>

#include "database/orders/CRechnungsLayout.h"

// The editor controls of an invoice layout and the layout values behind
// them: controls 1200 (name) to 1244, in layout order.
namespace rechnungs_layout_fields {

inline constexpr int kName = 1200;
inline constexpr int kOffsetX = 1201;
inline constexpr int kOffsetY = 1202;
inline constexpr int kLines = 1219;
inline constexpr int kSpacing = 1220;
inline constexpr int kFirstText = 1236;  // text n at kFirstText + 3 n, its x and y after it
inline constexpr int kLast = 1244;

// One editor control: the number it edits (null for the name and the three
// texts) and the position that a click into the preview sets while the
// control has the focus (null for the name, the lines and the spacing).
struct Slot {
  int id = 0;
  std::int32_t* value = nullptr;
  std::int32_t* x = nullptr;
  std::int32_t* y = nullptr;
};

// Every control from 1200 to 1244 with its values in the layout.
std::vector<Slot> Slots(CRechnungsLayout& layout);

// The slot of the control with the id, an empty one (id 0) for any other id.
Slot SlotOf(CRechnungsLayout& layout, int id);

}  // namespace rechnungs_layout_fields
