#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QTableView;
class QWidget;

// Every window of the program opens whole on its screen: never larger than
// the screen's available area less the room of the window manager's frame,
// centred over the window it belongs to, its content scrolling where it
// cannot fit.
namespace screen_fit {

// The room a window manager's frame takes: the title bar above the window,
// a border on each other side.
inline constexpr int kTitleBarRoom = 30;
inline constexpr int kBorderRoom = 4;

// The available area of the screen that the window (its parent's window
// when it has not been shown) is on, else of the primary screen.
QRect AvailableArea(const QWidget* window);
// The available area of the screen that holds the point, else of the
// primary screen.
QRect AreaAt(const QPoint& point);
// The largest client size whose framed window fits the area.
QSize ClientRoom(const QRect& area);
// The frame a window manager puts around the anchor's window (around any
// shown window without one): none before a window shows, or without a
// window manager.
QMargins FrameMargins(const QWidget* anchor);
// The top-left corner of the frame of a window whose client rectangle of the
// size is centred over the anchor rectangle, moved as little as needed to
// have the frame inside the area.
QPoint CentredInside(const QRect& anchor, const QSize& client, const QMargins& frame,
                     const QRect& area);
// The top-left corner of a frame of the size moved, as little as needed,
// into the area.
QPoint MovedInside(const QPoint& corner, const QSize& frame, const QRect& area);

// Moves the window's content (the items of its top layout) into a scroll
// area that fills the window; false when the window's layout is of a kind
// that cannot be moved (then nothing changed).
bool ScrollContent(QWidget* window);

// The height a list (a table without row headers) needs to show its header
// and that many rows, and the width that shows all its columns, each without
// a scroll bar.
int RowsHeight(const QTableView* list, int rows);
int ColumnsWidth(const QTableView* list);

// The width that shows every column of a list, with its vertical scroll bar
// when its rows need one at the height it has.
int WidthForColumns(const QTableView* list);
// Widens the lists of a window whose columns are wider than the list to
// show them, as far as the window's least width stays within the room's
// width: beyond it the lists scroll sideways. False when a list still
// cannot show all its columns.
bool WidenListsToColumns(QWidget* window, int roomWidth);

// Widens a window on screen whose lists got columns wider than they are, as
// WidenListsToColumns does before it opens: its centre kept where the
// screen allows, its frame inside the screen.
void GrowToShowLists(QWidget* window);

// Sizes and places a window that is about to open: the size it asks for
// (its own when it was resized, else its size hint), wider where its lists
// need it to show their columns and the screen has room (a window that asks
// for the screen's whole width already keeps it as it is), the content of the
// part given (the whole window without one) made to scroll when that does
// not fit the screen, the size limited to the screen; centred over the
// anchor (the screen's area without one) unless it was moved already, and
// kept inside the screen either way.
void FitWindow(QWidget* window, const QWidget* anchor, QWidget* scrolledPart = nullptr);
// Places a window of the size it has, as FitWindow places it: centred over
// the anchor (the screen's area without one) unless it was moved already,
// and kept inside the screen either way.
void PlaceWindow(QWidget* window, const QWidget* anchor);

}  // namespace screen_fit
