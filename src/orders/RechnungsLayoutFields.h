#pragma once

#include <cstdint>
#include <vector>

#include "database/orders/CRechnungsLayout.h"

// The fields of an invoice layout that the editor shows, one edit each, in
// layout order: the name, the offset, the address boxes, the dates, the
// lines and their spacing, the position columns, the sums and the three
// texts, each text followed by its position.
enum class LayoutField {
  kNone = -1,
  kName,
  kOffsetX,
  kOffsetY,
  kCustomerNameX,
  kCustomerNameY,
  kCustomerNameWidth,
  kStreetX,
  kStreetY,
  kStreetWidth,
  kPhoneX,
  kPhoneY,
  kPhoneWidth,
  kCityX,
  kCityY,
  kCityWidth,
  kAppointmentDateX,
  kAppointmentDateY,
  kPurchaseDateX,
  kPurchaseDateY,
  kLines,
  kSpacing,
  kUnitsX,
  kUnitsY,
  kArticleX,
  kArticleY,
  kArticleWidth,
  kVatRateX,
  kVatRateY,
  kTotalX,
  kTotalY,
  kVatAmountX,
  kVatAmountY,
  kNetSumX,
  kNetSumY,
  kGrossSumX,
  kGrossSumY,
  kText1,
  kText1X,
  kText1Y,
  kText2,
  kText2X,
  kText2Y,
  kText3,
  kText3X,
  kText3Y,
};

// The editor fields and the layout values behind them.
namespace rechnungs_layout_fields {

inline constexpr int kFieldCount = static_cast<int>(LayoutField::kText3Y) + 1;

// The field's place in layout order (-1 for none).
constexpr int IndexOf(LayoutField field) { return static_cast<int>(field); }
// The field at the place in layout order; none outside them.
constexpr LayoutField FieldAt(int index) {
  return index >= 0 && index < kFieldCount ? static_cast<LayoutField>(index) : LayoutField::kNone;
}
// The field `offset` places after `first` (kText1 + 3 gives kText2).
constexpr LayoutField FieldAfter(LayoutField first, int offset) { return FieldAt(IndexOf(first) + offset); }

// One editor field: the number it edits (null for the name and the three
// texts) and the position that a click into the preview sets while its edit
// has the focus (null for the name, the lines and the spacing).
struct Slot {
  LayoutField field = LayoutField::kNone;
  std::int32_t* value = nullptr;
  std::int32_t* x = nullptr;
  std::int32_t* y = nullptr;
};

// Every field with its values in the layout, in layout order.
std::vector<Slot> Slots(CRechnungsLayout& layout);

// The slot of the field, an empty one (kNone) for none.
Slot SlotOf(CRechnungsLayout& layout, LayoutField field);

}  // namespace rechnungs_layout_fields
