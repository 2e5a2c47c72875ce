#pragma once

#include <QCursor>

// The mouse cursors of the list view, drawn by the program.
namespace ViewCursors {

enum class Kind {
  kArrow,         // over the grid, no button down
  kMoveRows,      // button down with Ctrl: an arrow with a vertical double arrow
  kExtend,        // button down with Shift: an arrow with a dashed rectangle
  kColumnBorder,  // over a column border in the header and while dragging it
};

const QCursor& Get(Kind kind);

}  // namespace ViewCursors
