#include "RechnungsLayoutRules.h"

#include <algorithm>

#include "RechnungsLayoutFields.h"

namespace rechnungs_layout_rules {

namespace {

namespace fields = rechnungs_layout_fields;

bool IsOffset(LayoutField field) { return field == LayoutField::kOffsetX || field == LayoutField::kOffsetY; }

std::int32_t Placed(int value, std::int32_t offset, bool absolute) {
  if (!absolute) value = value > offset ? value - offset : 0;
  return std::clamp(value, 0, CRechnungsLayout::kMaxPosition);
}

// "3. Rechnungslayout mit der Bezeichnung "Standard"", or "ohne Bezeichnung".
CStr Describe(const CRechnungsLayoutArray& layouts, int index) {
  const CStr name = layouts[index].GetName();
  const CStr number = CStr::Format("%d", index + 1) + CStr(". Rechnungslayout ");
  if (name.IsEmpty()) return number + CStr("ohne Bezeichnung");
  return number + CStr("mit der Bezeichnung \"") + name + CStr("\"");
}

}  // namespace

void PlaceField(CRechnungsLayout& layout, LayoutField field, int x, int y) {
  const fields::Slot slot = fields::SlotOf(layout, field);
  if (slot.x == nullptr) return;
  const bool absolute = IsOffset(field);
  const CRechnungsLayout::Point offset = layout.Offset;
  *slot.x = Placed(x, offset.x, absolute);
  *slot.y = Placed(y, offset.y, absolute);
}

std::vector<LayoutOffer> Offers(const CRechnungsLayoutArray& layouts, int from, int to, bool ctrl,
                                bool shift) {
  std::vector<LayoutOffer> offers;
  if (from == to) return offers;
  const CStr head = CStr("Möchten Sie das ") + Describe(layouts, from);
  if (ctrl) {
    offers.push_back({LayoutMove::kCopy,
                      head + CStr("\nüber das ") + Describe(layouts, to) + CStr(" kopieren?"),
                      CStr("Rechnungslayout kopieren ...")});
  }
  if (shift) {
    offers.push_back({LayoutMove::kSwap,
                      head + CStr("\nmit dem ") + Describe(layouts, to) + CStr(" vertauschen?"),
                      CStr("Rechnungslayout vertauschen ...")});
  }
  return offers;
}

void Apply(CRechnungsLayoutArray& layouts, LayoutMove move, int from, int to) {
  if (move == LayoutMove::kCopy) {
    layouts[to] = layouts[from];
  } else {
    layouts[from].Swap(layouts[to]);
  }
}

bool CanDelete(const CRechnungsLayout& layout) { return !layout.IsEmpty(); }

bool HasChanges(const CRechnungsLayoutArray& working, const CRechnungsLayoutArray& initial) {
  return working.IsChanged(initial);
}

LayoutSaveAnswer AfterSaveQuestion(PromptAnswer answer) {
  switch (answer) {
    case PromptAnswer::Cancel: return LayoutSaveAnswer::kStay;
    case PromptAnswer::No: return LayoutSaveAnswer::kRestore;
    default: return LayoutSaveAnswer::kSave;
  }
}

bool CloseAfter(LayoutSaveAnswer answer, CRechnungsLayoutArray& working,
                const CRechnungsLayoutArray& initial) {
  switch (answer) {
    case LayoutSaveAnswer::kStay: return false;
    case LayoutSaveAnswer::kSave: return working.Save();
    case LayoutSaveAnswer::kRestore: working = initial; return true;
  }
  return false;
}

}  // namespace rechnungs_layout_rules
