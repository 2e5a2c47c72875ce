#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ViewCursors.h"
#include "WheelSteps.h"
#include "lists/CColumnLayout.h"
#include "text/CStr.h"

class CPelkDoc;
class QAction;
class QMenu;
class QPainter;
class TextMeasurer;

// The list view of the main window: the current list of the document drawn
// as a grid with two header rows of column titles, a row-number column and
// one column per shown column of the list's layout. Only the rows and
// columns in sight are painted. The user marks rows with the mouse and the
// keys, scrolls by rows and whole columns, drags column borders in the header
// to change widths (in the document's layout, until the program ends), opens
// the record of the current row with a double click or Enter and calls the
// list's context menu. The view keeps no list data: it reads and writes the
// document's current row, end of the marked range and layout. The layout's
// widths are reference pixels: the view shows them scaled by the program's
// column scale, and a dragged border changes the layout in reference pixels.
class CPelkView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int kHeaderRows = 2;
  // The top of the empty-list picture in header heights.
  static constexpr double kPictureTop = 2.7;
  // Columns moved by a page of the horizontal scroll bar.
  static constexpr int kColumnPage = 5;
  // Half the width of the zone around a column border that grabs it.
  static constexpr int kBorderGrip = 6;

  // A command of the context menu (0: a separator).
  struct MenuEntry {
    int commandId;
    const char* text;
  };
  static const std::vector<MenuEntry>& ContextMenuEntries();

  // Finds the main window's action of a command, nullptr when the command
  // does not exist (yet).
  using CommandLookup = std::function<QAction*(int commandId)>;

  // What the last paint drew: the rows whose texts were fetched and the cells
  // of those rows.
  struct PaintCounts {
    int dataRows = 0;
    int cells = 0;
  };

  // Registers with the document, which tells the view to show its list again.
  explicit CPelkView(CPelkDoc& document, QWidget* parent = nullptr);
  ~CPelkView() override;

  CPelkDoc* GetDocument() const { return &document_; }

  // Scrolls vertically so that the row is in sight; -1 scrolls to the top.
  void EnsureRowVisible(int row);
  // Scrolls back to the first column.
  void ResetHorzScroll();
  // The shown column whose right border lies under the point (default: the
  // mouse position), or -1; sets the cursor that fits the point, the mouse
  // buttons and the keys held.
  int UpdateCursor(std::optional<QPoint> point = std::nullopt);
  // Marks rows for a click or a drag at the point with the keys held; false
  // when the point is not on a row of the list.
  bool SelectRowAt(QPoint point, Qt::KeyboardModifiers modifiers);

  // The context menu as it opens: the main window's action of each command
  // that has one, a disabled entry for each that has none yet.
  void SetCommandLookup(CommandLookup lookup) { commandLookup_ = std::move(lookup); }
  std::unique_ptr<QMenu> CreateContextMenu();

  int GetRowHeight() const { return rowHeight_; }
  // Row positions below the header, the last partly visible one included.
  int GetVisibleRows() const;
  // The width of the row-number column of the current list.
  int GetRowNumberWidth() const;
  int GetFirstRow() const { return firstRow_; }
  int GetFirstColumn() const { return firstColumn_; }
  int GetResizingColumn() const { return resizingColumn_; }
  ViewCursors::Kind GetCursorKind() const { return cursorKind_; }
  PaintCounts GetLastPaintCounts() const { return lastPaint_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // The horizontal placement of the columns for the current first column.
  struct Columns {
    CColumnLayout layout;  // the list's layout in screen pixels
    int rowNumberWidth = 0;
    int offset = 0;      // screen x = layout position - offset
    int rightLimit = 0;  // the last layout position in sight
  };

  int Kind() const;
  int Count() const;
  int& Current();
  int& RangeEnd();
  CColumnLayout& Layout();
  // The list's layout with its widths in screen pixels.
  CColumnLayout ShownLayout() const;

  void OnDocumentUpdate(bool selectRow, bool resetHorizontal);
  void Repaint();
  void ClampScroll();
  void SyncScrollBars();
  int PageStep() const;
  Columns PlaceColumns() const;
  // The shown columns in sight, from the first visible one.
  int EndColumn(const Columns& columns) const;

  void PaintHeader(QPainter& painter, const TextMeasurer& measurer, const Columns& columns);
  void PaintRow(QPainter& painter, const TextMeasurer& measurer, const Columns& columns,
                int position);
  void PaintEmptyPicture(QPainter& painter) const;
  CStr CellText(int row, int field) const;

  int UpdateCursorAt(QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  int BorderAt(QPoint point) const;
  void SetCursorKind(ViewCursors::Kind kind);
  void DragColumn(QPoint point);

  // Keys; each returns false for a key it does not handle.
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers, int repeat);
  void StepUp(int step, Qt::KeyboardModifiers modifiers);
  void StepDown(int step, Qt::KeyboardModifiers modifiers);
  void MarkSingle(int row);
  void OpenCurrentRecord();
  // Moving and removing marked rows of the shown list; they do nothing until
  // the document's list engine offers them.
  void MoveMarkedRows(int targetRow);
  void RemoveMarkedRows();
  void MarkingDone();

  CPelkDoc& document_;
  QFont screenFont_;
  int rowHeight_ = 1;
  int firstRow_ = 0;
  int firstColumn_ = 0;
  int resizingColumn_ = -1;
  QPoint lastMouse_;
  WheelSteps wheel_;
  ViewCursors::Kind cursorKind_ = ViewCursors::Kind::kArrow;
  CommandLookup commandLookup_;
  PaintCounts lastPaint_;
  bool syncingScrollBars_ = false;
};
