#include "CPelkView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "lists/CColumnLayout.h"
#include "lists/CommandTable.h"
#include "CPelkDoc.h"
#include "EmptyListPicture.h"
#include "GridCell.h"
#include "desktop/QtText.h"
#include "desktop/QtTextMeasurer.h"
#include "records/GlobalConstants.h"
#include "ui/ProgramColumnScale.h"

namespace {

constexpr int kScreenFontPoints = 10;
constexpr int kRowNumberPadding = 9;
constexpr int kMinRowNumberDigits = 1000;  // the row-number column fits at least "1000"
constexpr int kCellMargin = 6;

}  // namespace

const std::vector<CPelkView::MenuEntry>& CPelkView::ContextMenuEntries() {
  static const std::vector<MenuEntry> entries = {
      {CommandId::kKundenkartei, "Mit Kundenkartei arbeiten ...\tStrg+K"},
      {CommandId::kProduktkartei, "Mit Produktkartei arbeiten ...\tStrg+P"},
      {CommandId::kGruppenkartei, "Mit Produktgruppenkartei arbeiten ...\tStrg+G"},
      {CommandId::kUmsatzkartei, "Mit Umsatzdatenkartei arbeiten ...\tStrg+U"},
      {0, nullptr},
      {CommandId::kKundenanalyse, "Kundenanalyse anzeigen ...\tStrg+A"},
      {0, nullptr},
      {CommandId::kTerminservicekarte, "Mit Terminservicekarte arbeiten ...\tStrg+T"},
      {0, nullptr},
      {CommandId::kZielplanung, "Mit Zielplanung arbeiten ...\tStrg+Z"},
      {0, nullptr},
      {CommandId::kTopKundenliste, "Topkundenliste anzeigen ...\tStrg+H"},
      {0, nullptr},
      {CommandId::kSortieren, "Datenliste sortieren ...\tStrg+R"},
      {CommandId::kSuchen, "Daten suchen ...\tStrg+F"},
      {CommandId::kExtrahieren, "Daten extrahieren ...\tStrg+E"},
      {0, nullptr},
      {CommandId::kDatenfilter, "Datenfilter ändern ...\tStrg+I"},
      {CommandId::kBeobachtungszeitraum, "Beobachtungszeiträume ändern ...\tStrg+Alt+Z"},
  };
  return entries;
}

CPelkView::CPelkView(CPelkDoc& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), screenFont_("Arial") {
  screenFont_.setPointSize(kScreenFontPoints);
  rowHeight_ = std::max(QFontMetrics(screenFont_, this).lineSpacing(), 1);
  // Painting covers the whole client area: nothing is erased first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(1);
  document_.AddViewListener([view = QPointer<CPelkView>(this)](bool selectRow, bool reset) {
    if (view) view->OnDocumentUpdate(selectRow, reset);
  });
}

CPelkView::~CPelkView() = default;

// --- the document's list -------------------------------------------------

int CPelkView::Kind() const { return std::clamp(document_.ListKind, 0, kRecordTypeCount - 1); }
int CPelkView::Count() const { return std::max(document_.Lists[Kind()].RowCount, 0); }
int& CPelkView::Current() { return document_.Lists[Kind()].CurRow; }
int& CPelkView::RangeEnd() { return document_.Lists[Kind()].RangeEnd; }
CColumnLayout& CPelkView::Layout() { return document_.Lists[Kind()].Layout; }

CColumnLayout CPelkView::ShownLayout() const {
  CColumnLayout shown = document_.Lists[Kind()].Layout;
  shown.Scale(static_cast<float>(ProgramColumnScale().GetFactor()));
  return shown;
}

CStr CPelkView::CellText(int row, int field) const { return document_.GetCellText(row, field); }

void CPelkView::OnDocumentUpdate(bool selectRow, bool resetHorizontal) {
  if (selectRow) EnsureRowVisible(Current());
  if (resetHorizontal) ResetHorzScroll();
  Repaint();
}

// --- scrolling -----------------------------------------------------------

void CPelkView::Repaint() { viewport()->update(); }

int CPelkView::GetVisibleRows() const {
  return viewport()->height() / rowHeight_ - kHeaderRows + 1;
}

// Page keys and page clicks move by the visible rows less two, but by at
// least one row in a window of fewer than three rows.
int CPelkView::PageStep() const { return std::max(GetVisibleRows() - 2, 1); }

int CPelkView::GetRowNumberWidth() const {
  const QString widest = QString::number(std::max(Count(), kMinRowNumberDigits));
  return QFontMetrics(screenFont_, viewport()).horizontalAdvance(widest) + kRowNumberPadding;
}

void CPelkView::ClampScroll() {
  const int count = Count();
  const int shown = std::max(document_.Lists[Kind()].Layout.GetShown(), 0);
  firstRow_ = std::clamp(firstRow_, 0, std::max(count - 1, 0));
  firstColumn_ = count == 0 ? 0 : std::clamp(firstColumn_, 0, std::max(shown - 1, 0));
}

void CPelkView::SyncScrollBars() {
  const int count = Count();
  const int shown = std::max(Layout().GetShown(), 0);
  syncingScrollBars_ = true;
  QScrollBar* vertical = verticalScrollBar();
  vertical->setRange(0, std::max(count - 1, 0));
  vertical->setPageStep(PageStep());
  vertical->setValue(firstRow_);
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, count == 0 ? 0 : std::max(shown - 1, 0));
  horizontal->setPageStep(kColumnPage);
  horizontal->setValue(firstColumn_);
  syncingScrollBars_ = false;
}

// The scroll bars moved by the user (thumb tracking takes the full position).
void CPelkView::scrollContentsBy(int /*dx*/, int /*dy*/) {
  if (syncingScrollBars_) return;
  firstRow_ = verticalScrollBar()->value();
  firstColumn_ = horizontalScrollBar()->value();
  Repaint();
}

void CPelkView::EnsureRowVisible(int row) {
  if (row < 0) {
    firstRow_ = 0;
  } else if (row < firstRow_) {
    firstRow_ = row;
  } else {
    // The last, partly visible position does not count; a window without a
    // whole row shows the row at the top.
    const int wholeRows = std::max(GetVisibleRows() - 1, 1);
    if (row > firstRow_ + wholeRows - 1) firstRow_ = row - wholeRows + 1;
  }
  Repaint();
}

void CPelkView::ResetHorzScroll() {
  firstColumn_ = 0;
  Repaint();
}

void CPelkView::wheelEvent(QWheelEvent* event) {
  const int rows = wheel_.Add(event->angleDelta().y(), QApplication::wheelScrollLines());
  if (rows != 0) {
    firstRow_ -= rows;
    ClampScroll();
    Repaint();
  }
  event->accept();
}

// --- painting ------------------------------------------------------------

CPelkView::Columns CPelkView::PlaceColumns() const {
  Columns columns;
  columns.layout = ShownLayout();
  columns.rowNumberWidth = GetRowNumberWidth();
  columns.offset = columns.layout.GetLeft(firstColumn_) - columns.rowNumberWidth;
  columns.rightLimit = viewport()->width() + columns.offset;
  return columns;
}

int CPelkView::EndColumn(const Columns& columns) const {
  const CColumnLayout& layout = columns.layout;
  int column = firstColumn_;
  while (column < layout.GetShown() && layout.GetLeft(column) <= columns.rightLimit) ++column;
  return column;
}

void CPelkView::paintEvent(QPaintEvent* /*event*/) {
  ClampScroll();
  SyncScrollBars();
  QPainter painter(viewport());
  painter.setFont(screenFont_);
  const QtTextMeasurer measurer(screenFont_);
  const Columns columns = PlaceColumns();
  lastPaint_ = {};
  PaintHeader(painter, measurer, columns);
  for (int position = 0; position < GetVisibleRows(); ++position) {
    PaintRow(painter, measurer, columns, position);
  }
  if (Count() == 0) PaintEmptyPicture(painter);
}

void CPelkView::PaintHeader(QPainter& painter, const TextMeasurer& measurer,
                            const Columns& columns) {
  const GlobalConstants& constants = GlobalConstants::Get();
  const CColumnLayout& layout = columns.layout;
  const int height = kHeaderRows * rowHeight_;
  DrawCell(painter, measurer, 0, 0, columns.rowNumberWidth, height, CColumnLayout::kAlignRight,
           constants.FieldHeader(Kind(), 0), rowHeight_, false);
  const int end = EndColumn(columns);
  for (int column = firstColumn_; column < end; ++column) {
    DrawCell(painter, measurer, layout.GetLeft(column) - columns.offset, 0,
             layout.GetWidth(column), height, layout.GetAlign(column),
             constants.FieldHeader(Kind(), layout.GetFieldId(column)), rowHeight_, true);
  }
  const int total = layout.GetTotalWidth();
  if (total <= columns.rightLimit) {
    DrawCell(painter, measurer, total - columns.offset, 0, columns.rightLimit - total + 1, height,
             CColumnLayout::kAlignLeft, CStr(), rowHeight_, false);
  }
}

void CPelkView::PaintRow(QPainter& painter, const TextMeasurer& measurer, const Columns& columns,
                         int position) {
  const CColumnLayout& layout = columns.layout;
  const int row = firstRow_ + position;
  const int top = (position + kHeaderRows) * rowHeight_;
  DrawCell(painter, measurer, 0, top, columns.rowNumberWidth, rowHeight_,
           CColumnLayout::kAlignRight, CStr::CStr_FromInt(row + 1, "%d"), rowHeight_, false);
  const int current = Current();
  const QColor background = GridColors::RowBackground(row, current, RangeEnd());
  const QColor text = row == current ? GridColors::kCurrentText : GridColors::kText;
  const bool hasData = row < Count();
  const int end = EndColumn(columns);
  for (int column = firstColumn_; column < end; ++column) {
    const QRect cell(layout.GetLeft(column) - columns.offset, top, layout.GetWidth(column),
                     rowHeight_);
    painter.fillRect(cell, background);
    if (hasData) {
      CStr shown;
      CellText(row, layout.GetFieldId(column)).Ellipsize(measurer, cell.width(), kCellMargin, shown);
      painter.setClipRect(cell);
      painter.setPen(text);
      DrawAnchoredText(painter, AnchorX(cell.left(), cell.width(), layout.GetAlign(column)), top,
                       layout.GetAlign(column), shown);
      painter.setClipping(false);
      ++lastPaint_.cells;
    }
    painter.setPen(GridColors::kGridPen);
    painter.drawLine(cell.right(), top, cell.right(), top + rowHeight_ - 1);
  }
  if (hasData) ++lastPaint_.dataRows;
  const int rest = layout.GetTotalWidth() - columns.offset;
  if (layout.GetTotalWidth() <= columns.rightLimit) {
    painter.fillRect(rest, top, viewport()->width() - rest + 1, rowHeight_, background);
  }
}

void CPelkView::PaintEmptyPicture(QPainter& painter) const {
  const int x = (viewport()->width() - EmptyListPicture::kWidth) / 2;
  const int y = static_cast<int>(kHeaderRows * rowHeight_ * kPictureTop);
  painter.drawImage(x, y, EmptyListPicture::Get());
}

// --- cursor and mouse ----------------------------------------------------

void CPelkView::SetCursorKind(ViewCursors::Kind kind) {
  cursorKind_ = kind;
  viewport()->setCursor(ViewCursors::Get(kind));
}

int CPelkView::BorderAt(QPoint point) const {
  if (Count() == 0 || point.y() >= kHeaderRows * rowHeight_) return -1;
  const Columns columns = PlaceColumns();
  for (int column = firstColumn_; column < columns.layout.GetShown(); ++column) {
    const int border = columns.layout.GetRight(column) - columns.offset;
    if (border - kBorderGrip < point.x() && point.x() < border + kBorderGrip) return column;
  }
  return -1;
}

int CPelkView::UpdateCursorAt(QPoint point, Qt::MouseButtons buttons,
                              Qt::KeyboardModifiers modifiers) {
  if (!viewport()->rect().contains(point)) {
    SetCursorKind(ViewCursors::Kind::kArrow);
    return -1;
  }
  ClampScroll();
  const int column = BorderAt(point);
  if (column >= 0) {
    SetCursorKind(ViewCursors::Kind::kColumnBorder);
    return column;
  }
  ViewCursors::Kind kind = ViewCursors::Kind::kArrow;
  if (buttons & Qt::LeftButton) {
    if (modifiers & Qt::ControlModifier) {
      kind = ViewCursors::Kind::kMoveRows;
    } else if (modifiers & Qt::ShiftModifier) {
      kind = ViewCursors::Kind::kExtend;
    }
  }
  SetCursorKind(kind);
  return -1;
}

int CPelkView::UpdateCursor(std::optional<QPoint> point) {
  const QPoint at = point.value_or(viewport()->mapFromGlobal(QCursor::pos()));
  return UpdateCursorAt(at, QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
}

bool CPelkView::SelectRowAt(QPoint point, Qt::KeyboardModifiers modifiers) {
  const int row = point.y() / rowHeight_ - kHeaderRows + firstRow_;
  if (row < firstRow_ || row > firstRow_ + GetVisibleRows() || row > Count() - 1) return false;
  int& current = Current();
  int& end = RangeEnd();
  if (modifiers & Qt::ControlModifier) {
    if (current < 0) {
      MarkSingle(row);
    } else {
      MoveMarkedRows(row);
    }
  } else if (modifiers & Qt::ShiftModifier) {
    if (current < 0 || row < current) {
      MarkSingle(row);
    } else {
      end = row;
    }
  } else {
    MarkSingle(row);
  }
  Repaint();
  return true;
}

void CPelkView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || Count() == 0) return;
  const QPoint point = event->position().toPoint();
  resizingColumn_ = UpdateCursorAt(point, event->buttons(), event->modifiers());
  lastMouse_ = point;
  SelectRowAt(point, event->modifiers());
}

void CPelkView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (!(event->buttons() & Qt::LeftButton)) {
    resizingColumn_ = -1;
    UpdateCursorAt(point, event->buttons(), event->modifiers());
    return;
  }
  if (Count() == 0) return;
  if (resizingColumn_ >= 0) {
    DragColumn(point);
  } else {
    UpdateCursorAt(point, event->buttons(), event->modifiers());
    SelectRowAt(point, event->modifiers());
  }
}

// The dragged border follows the mouse; the columns right of it move along.
// The layout changes in reference pixels: a move too short to change the
// width by one of them is kept and counts with the next one.
void CPelkView::DragColumn(QPoint point) {
  SetCursorKind(ViewCursors::Kind::kColumnBorder);
  const CColumnScale& scale = ProgramColumnScale();
  CColumnLayout& layout = Layout();
  const int before = layout.GetWidth(resizingColumn_);
  const int wanted = before + scale.ToReference(point.x() - lastMouse_.x());
  const int width = std::clamp(wanted, CColumnLayout::kMinWidth, CColumnLayout::kMaxWidth);
  layout.SetWidth(resizingColumn_, width);
  if (width == wanted) {
    lastMouse_.rx() += scale.ToScreen(width - before);
    lastMouse_.setY(point.y());
  } else {
    lastMouse_ = point;
  }
  Repaint();
}

void CPelkView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  UpdateCursorAt(event->position().toPoint(), event->buttons(), event->modifiers());
  resizingColumn_ = -1;
  MarkingDone();
}

void CPelkView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  OpenCurrentRecord();
}

// --- keys ----------------------------------------------------------------

void CPelkView::keyPressEvent(QKeyEvent* event) {
  if (Count() == 0) return;
  UpdateCursor();
  if (!HandleKey(event->key(), event->modifiers(), std::max(event->count(), 1))) {
    event->ignore();
  }
}

void CPelkView::keyReleaseEvent(QKeyEvent* /*event*/) {
  UpdateCursor();
  MarkingDone();
}

// The marked rows may have changed: the totals and the frame follow.
void CPelkView::MarkingDone() {
  document_.UpdateTotals();
  document_.UpdateViews(false, false);
}

bool CPelkView::HandleKey(int key, Qt::KeyboardModifiers modifiers, int repeat) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: OpenCurrentRecord(); break;
    case Qt::Key_Escape: MarkSingle(-1); break;
    case Qt::Key_Home: MarkSingle(0); break;
    case Qt::Key_End: MarkSingle(Count() - 1); break;
    case Qt::Key_Delete:
      if (ctrl) RemoveMarkedRows();
      break;
    case Qt::Key_Up: StepUp(repeat, modifiers); break;
    case Qt::Key_PageUp: StepUp(PageStep(), modifiers); break;
    case Qt::Key_Down: StepDown(repeat, modifiers); break;
    case Qt::Key_PageDown: StepDown(PageStep(), modifiers); break;
    default: return false;
  }
  EnsureRowVisible(modifiers & Qt::ShiftModifier ? RangeEnd() : Current());
  return true;
}

void CPelkView::MarkSingle(int row) {
  Current() = row;
  RangeEnd() = row;
}

// Ctrl moves the marked block; Shift moves the end of the marked range (the
// current row follows when the end passes above it); otherwise one row is
// marked, the last one when nothing was.
void CPelkView::StepUp(int step, Qt::KeyboardModifiers modifiers) {
  int& current = Current();
  int& end = RangeEnd();
  if (modifiers & Qt::ControlModifier) {
    if (current >= 0) MoveMarkedRows(current - step);
  } else if (modifiers & Qt::ShiftModifier) {
    if (end >= 0) {
      end = std::max(end - step, 0);
      current = std::min(current, end);
    }
  } else {
    MarkSingle(current < 0 ? Count() - 1 : std::max(current - step, 0));
  }
}

// As StepUp downwards; without a marked row the first one is marked.
void CPelkView::StepDown(int step, Qt::KeyboardModifiers modifiers) {
  int& current = Current();
  int& end = RangeEnd();
  if (modifiers & Qt::ControlModifier) {
    if (current >= 0) MoveMarkedRows(current + step);
  } else if (modifiers & Qt::ShiftModifier) {
    if (end >= 0) end = std::min(end + step, Count() - 1);
  } else {
    MarkSingle(current < 0 ? 0 : std::min(current + step, Count() - 1));
  }
}

void CPelkView::OpenCurrentRecord() {
  if (Count() == 0) return;
  document_.OpenCurrentRecord();
}

void CPelkView::MoveMarkedRows(int targetRow) {
  document_.MoveMarkedRows(targetRow);
  Repaint();
}

void CPelkView::RemoveMarkedRows() {
  document_.RemoveMarkedRows();
  Repaint();
}

// --- context menu --------------------------------------------------------

std::unique_ptr<QMenu> CPelkView::CreateContextMenu() {
  auto menu = std::make_unique<QMenu>(this);
  for (const MenuEntry& entry : ContextMenuEntries()) {
    if (entry.commandId == 0) {
      menu->addSeparator();
      continue;
    }
    if (QAction* action = commandLookup_ ? commandLookup_(entry.commandId) : nullptr) {
      menu->addAction(action);
      continue;
    }
    QAction* placeholder = menu->addAction(ToQString(CStr(entry.text)));
    placeholder->setData(entry.commandId);
    placeholder->setEnabled(false);
  }
  return menu;
}

void CPelkView::contextMenuEvent(QContextMenuEvent* event) {
  std::unique_ptr<QMenu> menu = CreateContextMenu();
  menu->exec(event->globalPos());
}
