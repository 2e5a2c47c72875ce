#include "CSortListHeader.h"

#include <QStyleOptionHeader>

CSortListHeader::CSortListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(true);
  setSectionsMovable(true);
  setHighlightSections(false);
  setStretchLastSection(false);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CSortListHeader::SetArrow(int column, Arrow arrow) {
  if (column < 0) return;
  if (column >= static_cast<int>(arrows_.size())) {
    arrows_.resize(static_cast<std::size_t>(column) + 1, kNoArrow);
  }
  if (arrows_[static_cast<std::size_t>(column)] == arrow) return;
  arrows_[static_cast<std::size_t>(column)] = arrow;
  viewport()->update();
}

CSortListHeader::Arrow CSortListHeader::GetArrow(int column) const {
  if (column < 0 || column >= static_cast<int>(arrows_.size())) return kNoArrow;
  return arrows_[static_cast<std::size_t>(column)];
}

// The style draws QStyleOptionHeader::SortDown for an ascending sort, as the
// header's own indicator does.
void CSortListHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  switch (GetArrow(logicalIndex)) {
    case kArrowDown:
      option->sortIndicator = QStyleOptionHeader::SortDown;
      break;
    case kArrowUp:
      option->sortIndicator = QStyleOptionHeader::SortUp;
      break;
    case kNoArrow:
      option->sortIndicator = QStyleOptionHeader::None;
      break;
  }
}
