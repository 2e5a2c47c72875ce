#include "CSortListCtrl.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <numeric>

#include "CBasisDialog.h"
#include "CRefusalSign.h"
#include "ProgramColumnScale.h"
#include "ScreenFit.h"
#include "desktop/QtText.h"
#include "records/ProfileValues.h"

namespace {

constexpr std::string_view kWidthName = "_Width";
constexpr std::string_view kOrderName = "_Order";

bool IsPermutation(const std::vector<int>& order) {
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i] != static_cast<int>(i)) return false;
  }
  return true;
}

// A typed character that searches the list: printable, without Ctrl or Alt.
bool IsTypeAheadKey(const QKeyEvent* event) {
  const QString text = event->text();
  if (text.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return false;
  }
  return text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F;
}

}  // namespace

CSortListCtrl::CSortListCtrl(QWidget* parent)
    : QTableView(parent), model_(new CSortListModel(this)), header_(new CSortListHeader(this)) {
  setHorizontalHeader(header_);
  setModel(model_);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  InitListStyle();
  connect(header_, &QHeaderView::sectionClicked, this, &CSortListCtrl::ColumnClicked);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (batch_ == 0) emit ItemChanged();
  });
}

CSortListCtrl::~CSortListCtrl() = default;

int CSortListCtrl::InsertColumn(int column, const CStr& title, Qt::Alignment alignment,
                                int width) {
  const int inserted = model_->InsertColumn(column, title, alignment);
  referenceWidths_.insert(referenceWidths_.begin() + inserted, width);
  SetReferenceWidth(inserted, width);
  return inserted;
}

int CSortListCtrl::GetColumnCount() const { return model_->columnCount(); }

void CSortListCtrl::SetReferenceWidth(int column, int width) {
  referenceWidths_[static_cast<std::size_t>(column)] = width;
  setColumnWidth(column, ProgramColumnScale().ToScreen(width));
  ShowColumnsWhole();
}

// A window sizes itself to its lists as it opens; this is for the lists
// that get their columns later (a tab that shows another list in it).
void CSortListCtrl::ShowColumnsWhole() {
  if (growPending_ || !isVisible()) return;
  growPending_ = true;
  QTimer::singleShot(0, this, [this] {
    growPending_ = false;
    screen_fit::GrowToShowLists(window());
  });
}

// A column the user widened or narrowed is stored at its new width; the
// others keep the reference width they were given, exactly.
int CSortListCtrl::GetColumnReferenceWidth(int column) const {
  if (column < 0 || column >= static_cast<int>(referenceWidths_.size())) return 0;
  const CColumnScale& scale = ProgramColumnScale();
  const int given = referenceWidths_[static_cast<std::size_t>(column)];
  const int shown = columnWidth(column);
  return shown == scale.ToScreen(given) ? given : scale.ToReference(shown);
}

void CSortListCtrl::DeleteAllColumns() {
  BeginBatch();
  mark_ = -1;
  pendingTopRow_ = -1;
  model_->RemoveAllColumns();
  referenceWidths_.clear();
  EndBatch();
}

void CSortListCtrl::SetColumnFields(std::initializer_list<int> fields) {
  SetColumnFields(std::span<const int>(fields.begin(), fields.size()));
}

void CSortListCtrl::SetColumnFields(std::span<const int> fields) {
  std::vector<int> bound;
  for (int field : fields) {
    if (field == -1) break;
    bound.push_back(field);
  }
  model_->SetFields(std::move(bound));
}

void CSortListCtrl::SetSingleSelection(bool single) {
  setSelectionMode(single ? QAbstractItemView::SingleSelection
                          : QAbstractItemView::ExtendedSelection);
}

// Hovering never selects a row and a row is chosen by a click, as in every list.
void CSortListCtrl::InitListStyle() {
  setShowGrid(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  header_->setSectionsMovable(true);
  header_->setSectionsClickable(true);
}

// The colour is found once, from the palette at the first call.
void CSortListCtrl::SetTintedBkColor() {
  static const QColor tint = ShiftColor(QApplication::palette().color(QPalette::Button), 18);
  QPalette own = palette();
  own.setColor(QPalette::Base, tint);
  setPalette(own);
}

void CSortListCtrl::UpdateSortArrows() {
  const std::vector<int>& fields = model_->GetFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    CSortListHeader::Arrow arrow = CSortListHeader::kNoArrow;
    if (fields[i] == sortKeys_.key[0]) {
      arrow = sortKeys_.dir[0] == 1 ? CSortListHeader::kArrowDown : CSortListHeader::kArrowUp;
    }
    header_->SetArrow(static_cast<int>(i), arrow);
  }
}

// Before the list is shown its height is not known: the row is scrolled to
// the top when it appears.
void CSortListCtrl::ScrollItemToTop(int row) {
  if (row < 0 || row >= GetItemCount()) return;
  if (!isVisible()) {
    pendingTopRow_ = row;
    return;
  }
  ScrollToTopNow(row);
}

void CSortListCtrl::ScrollToTopNow(int row) {
  pendingTopRow_ = -1;
  if (row < 0 || row >= GetItemCount()) return;
  updateGeometries();
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + rowViewportPosition(row));
}

// Without a mark no row is current, so that the first arrow key chooses the
// first row.
void CSortListCtrl::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  if (mark_ < 0) selectionModel()->clearCurrentIndex();
}

void CSortListCtrl::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  if (pendingTopRow_ >= 0) ScrollToTopNow(pendingTopRow_);
}

void CSortListCtrl::LoadLayout(std::string_view section, std::string_view prefix) {
  using namespace ProfileValues;
  const int n = header_->count();
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    SetReferenceWidth(i, ReadIntInRange(section, IndexedName(prefix, kWidthName, i),
                                        GetColumnReferenceWidth(i), 0, kMaxColumnWidth));
    order[static_cast<std::size_t>(i)] =
        ReadIntInRange(section, IndexedName(prefix, kOrderName, i), i, 0, n - 1);
  }
  if (!IsPermutation(order)) std::iota(order.begin(), order.end(), 0);
  ApplyColumnOrder(order);
  sortKeys_.Load(section, prefix);
}

// order[i] is the column shown at display position i.
void CSortListCtrl::ApplyColumnOrder(const std::vector<int>& order) {
  for (std::size_t position = 0; position < order.size(); ++position) {
    header_->moveSection(header_->visualIndex(order[position]), static_cast<int>(position));
  }
}

void CSortListCtrl::SaveLayout(std::string_view section, std::string_view prefix) const {
  using namespace ProfileValues;
  const int n = header_->count();
  for (int i = 0; i < n; ++i) {
    WriteInt(section, IndexedName(prefix, kWidthName, i), GetColumnReferenceWidth(i));
    WriteInt(section, IndexedName(prefix, kOrderName, i), header_->logicalIndex(i));
  }
  sortKeys_.Save(section, prefix);
}

void CSortListCtrl::SetImageList(std::vector<QPixmap> images,
                                 CSortListModel::ImageSource imageOf) {
  if (!images.empty()) setIconSize(images.front().size());
  model_->SetImages(std::move(images), std::move(imageOf));
  viewport()->update();
}

void CSortListCtrl::EndBatch() {
  if (--batch_ == 0) emit ItemChanged();
}

void CSortListCtrl::ShowRows(int count, CSortListModel::CellSource source) {
  mark_ = -1;
  pendingTopRow_ = -1;
  model_->Reset(count, std::move(source));
  InitListStyle();
  UpdateSortArrows();
}

// The rows stay; when the count differs from the last fill they are made anew.
void CSortListCtrl::ShowSortedRows(int count, CSortListModel::CellSource source) {
  if (count != GetItemCount()) {
    const int mark = mark_;
    ShowRows(count, std::move(source));
    mark_ = mark < count ? mark : -1;
  } else {
    model_->Refresh(std::move(source));
  }
  UpdateSortArrows();
}

void CSortListCtrl::SelectAfterFill(int row) {
  SelectRows(row >= 0 ? std::vector<int>{row} : std::vector<int>{}, row);
  ScrollItemToTop(row);
}

// The rows selected before go with their records; the first of them becomes
// the mark. Without one the mark follows its record.
void CSortListCtrl::SelectAfterSort(const std::vector<int>& before,
                                    const std::vector<int>& newIndex) {
  const auto moved = [&newIndex](int row) {
    return row >= 0 && row < static_cast<int>(newIndex.size())
               ? newIndex[static_cast<std::size_t>(row)]
               : -1;
  };
  std::vector<int> rows;
  for (int row : before) {
    if (moved(row) >= 0) rows.push_back(moved(row));
  }
  std::sort(rows.begin(), rows.end());
  const int mark = rows.empty() ? moved(mark_) : rows.front();
  SelectRows(rows, mark);
  if (!rows.empty()) ScrollItemToTop(mark);
}

std::vector<int> CSortListCtrl::GetSelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void CSortListCtrl::SelectRows(const std::vector<int>& rows, int mark) {
  const int count = GetItemCount();
  const int lastColumn = std::max(GetColumnCount() - 1, 0);
  QItemSelection selection;
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t end = i;
    while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1) ++end;
    if (rows[i] >= 0 && rows[end] < count) {
      selection.select(model_->index(rows[i], 0), model_->index(rows[end], lastColumn));
    }
    i = end + 1;
  }
  BeginBatch();
  mark_ = mark >= 0 && mark < count ? mark : -1;
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (mark_ >= 0) {
    selectionModel()->setCurrentIndex(model_->index(mark_, 0), QItemSelectionModel::NoUpdate);
  } else {
    selectionModel()->clearCurrentIndex();
  }
  EndBatch();
}

// ---- typing

void CSortListCtrl::keyPressEvent(QKeyEvent* event) {
  if (IsTypeAheadKey(event)) {
    TypeAhead(event->text());
    return;
  }
  BeginBatch();
  QTableView::keyPressEvent(event);
  const QModelIndex current = currentIndex();
  if (current.isValid() && selectionModel()->isRowSelected(current.row(), QModelIndex())) {
    mark_ = current.row();
  }
  EndBatch();
}

// The next row after the mark whose text in the type-ahead column begins with
// the character, wrapping to the top; typing the same character again steps
// through the matching rows. Letters match in either case.
void CSortListCtrl::TypeAhead(const QString& typed) {
  bool lossy = false;
  CStr character = FromQString(typed, &lossy);
  if (typeAheadColumn_ < 0 || typeAheadColumn_ >= static_cast<int>(model_->GetFields().size())) {
    CRefusalSign::Show(this, QStringLiteral("Diese Liste sucht nicht nach Anfangsbuchstaben"));
    return;
  }
  if (lossy || character.IsEmpty()) {
    RefuseTypeAhead(typed);
    return;
  }
  const unsigned char wanted = character.MakeLower().GetAt(0);
  const int last = GetItemCount() - 1;
  int start = mark_ + 1;
  if (start > last) start = 0;
  int found = FindTypeAheadRow(wanted, start, last);
  if (found < 0 && start > 0) found = FindTypeAheadRow(wanted, 0, start - 1);
  if (found < 0) {
    RefuseTypeAhead(typed);
    return;
  }
  SelectRows({found}, found);
  scrollTo(model_->index(found, typeAheadColumn_), QAbstractItemView::EnsureVisible);
}

void CSortListCtrl::RefuseTypeAhead(const QString& typed) {
  CRefusalSign::Show(this, QStringLiteral("Keine Zeile beginnt mit „%1“").arg(typed));
}

int CSortListCtrl::FindTypeAheadRow(unsigned char wanted, int first, int last) const {
  for (int row = first; row <= last; ++row) {
    CStr first = GetItemText(row, typeAheadColumn_).Left(1);
    if (!first.IsEmpty() && first.MakeLower().GetAt(0) == wanted) return row;
  }
  return -1;
}

// ---- mouse

// A click is told when the button is released: the list's own handling of
// the release may still change the selection.
void CSortListCtrl::mousePressEvent(QMouseEvent* event) {
  BeginBatch();
  QTableView::mousePressEvent(event);
  MarkClickedRow(event->position().toPoint());
  SelectMarkedRow();
  EndBatch();
}

void CSortListCtrl::mouseReleaseEvent(QMouseEvent* event) {
  BeginBatch();
  QTableView::mouseReleaseEvent(event);
  SelectMarkedRow();
  EndBatch();
  emit ListClicked(event->button(), false);
}

void CSortListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  BeginBatch();
  QTableView::mouseDoubleClickEvent(event);
  MarkClickedRow(event->position().toPoint());
  SelectMarkedRow();
  EndBatch();
  emit ListClicked(event->button(), true);
}

// A click on a row marks it, unless a Ctrl click just took it out of the
// selection: then the mark stays where it was.
void CSortListCtrl::MarkClickedRow(const QPoint& position) {
  const QModelIndex hit = indexAt(position);
  if (hit.isValid() && selectionModel()->isRowSelected(hit.row(), QModelIndex())) {
    mark_ = hit.row();
  }
}

// The marked row stays selected whatever the click did; other rows keep
// what the click gave them. Without a mark nothing is selected here.
void CSortListCtrl::SelectMarkedRow() {
  if (mark_ < 0 || mark_ >= GetItemCount()) return;
  const QModelIndex index = model_->index(mark_, 0);
  selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}
