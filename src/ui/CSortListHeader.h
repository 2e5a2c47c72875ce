#pragma once

#include <QHeaderView>
#include <vector>

// The column header of a sortable list. Each column may carry a sort arrow
// drawn by the style on the right of its title; several columns may carry
// one at the same time (two columns bound to the same field).
class CSortListHeader : public QHeaderView {
 public:
  // What a column shows: no arrow, the arrow of an ascending sort (pointing
  // down) or of a descending one (pointing up).
  enum Arrow { kNoArrow = -1, kArrowUp = 0, kArrowDown = 1 };

  explicit CSortListHeader(QWidget* parent = nullptr);

  void SetArrow(int column, Arrow arrow);
  Arrow GetArrow(int column) const;

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

 private:
  std::vector<Arrow> arrows_;
};
