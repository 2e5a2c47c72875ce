#pragma once

#include <QTableView>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "CSortListHeader.h"
#include "CSortListModel.h"
#include "CWaitCursor.h"
#include "RowOrder.h"
#include "records/CSortKeys.h"
#include "text/CStr.h"

// The report list of every record list in the program's dialogs. Each
// column is bound to a record field; the rows show the records of the
// owner's array, sorted by up to three keys (key 0 marked by an arrow in the
// headers of its columns). A header click makes its column the first key, a
// typed character jumps to the next row whose text in the type-ahead column
// begins with it, and widths, column order and sort keys are kept in the
// profile per dialog and list.
//
// Row r always shows element r of the owner's array: filling and re-sorting
// sort that array in place. The list reads the array when it draws (only the
// rows on screen are formatted), so the array must stay alive and unchanged
// until the list is filled again or cleared.
//
// The selection mark is the row the user (or a fill) chose last; -1 when
// there is none. Clicks never leave the marked row unselected.
//
// Column widths are given and stored in reference pixels and shown scaled
// by the program's column scale (ProgramColumnScale), so that a column holds
// the texts it was laid out for in whatever font the desktop gives.
class CSortListCtrl : public QTableView {
  Q_OBJECT

 public:
  // The limit of a column width read from the profile, in reference pixels.
  static constexpr int kMaxColumnWidth = 4096;

  explicit CSortListCtrl(QWidget* parent = nullptr);
  ~CSortListCtrl() override;

  // ---- columns
  // A column at the index (title, Qt::AlignLeft/AlignRight/AlignHCenter,
  // width in reference pixels); the index it got.
  int InsertColumn(int column, const CStr& title, Qt::Alignment alignment, int width);
  int GetColumnCount() const;
  // The width of a column in reference pixels, as SaveLayout stores it.
  int GetColumnReferenceWidth(int column) const;
  // Removes every column with the rows; the list forgets the owner's array.
  void DeleteAllColumns();
  // The field of each column in column order; a -1 ends the list.
  void SetColumnFields(std::initializer_list<int> fields);
  void SetColumnFields(std::span<const int> fields);
  // The field of a column; -1 for a column without one.
  int GetColumnField(int column) const { return model_->FieldOf(column); }
  // The column searched by typing; -1 switches typing off.
  void SetTypeAheadColumn(int column) { typeAheadColumn_ = column; }
  int GetTypeAheadColumn() const { return typeAheadColumn_; }

  // The sort of the rows. Owners set the defaults before LoadLayout.
  CSortKeys& GetSortKeys() { return sortKeys_; }
  const CSortKeys& GetSortKeys() const { return sortKeys_; }

  // Several rows may be selected (Ctrl and Shift clicks), or only one.
  void SetSingleSelection(bool single);

  // ---- look
  // Grid lines, whole rows selected, columns movable by dragging their header.
  void InitListStyle();
  // The list background in the dialog face colour lightened by 18 per channel.
  void SetTintedBkColor();
  // The arrows of key 0 on the headers of the columns bound to its field.
  void UpdateSortArrows();
  CSortListHeader::Arrow GetSortArrow(int column) const { return header_->GetArrow(column); }
  // Pictures before the texts of column 0: row r shows image imageOf(r) (the
  // source reads the owner's array like the texts); none for an index
  // outside the images.
  void SetImageList(std::vector<QPixmap> images, CSortListModel::ImageSource imageOf);
  // The picture row r shows; null for none.
  QPixmap GetItemImage(int row) const { return model_->ImageOf(row); }
  // Scrolls vertically so that the row becomes the top row as far as the list
  // can scroll; nothing for a row outside the list.
  void ScrollItemToTop(int row);

  // ---- profile: prefix + "_Width[i]" (in reference pixels), "_Order[i]"
  // (column shown at display position i) and the sort keys, in the section.
  void LoadLayout(std::string_view section, std::string_view prefix);
  void SaveLayout(std::string_view section, std::string_view prefix) const;

  // ---- rows
  // Sorts the first count records by the sort keys and shows them; the record
  // that stood at index select (-1: none) is selected, marked and scrolled to
  // the top. With -1 no row is selected.
  template <typename T>
  void FillList(std::vector<T>& records, int count, int select);
  // Shows the first count records in the order of the array, whatever the
  // sort keys say (a list whose rows have an order of their own); the row
  // select (-1: none) is selected, marked and scrolled to the top.
  template <typename T>
  void FillListInOrder(std::vector<T>& records, int count, int select);
  // A header click on the column: its field becomes sort key 0 (the same
  // field flips its direction), the records are sorted again, and the rows
  // that were selected stay selected with their records.
  template <typename T>
  void SortByColumn(int column, std::vector<T>& records, int count);

  int GetItemCount() const { return model_->GetRowCount(); }
  CStr GetItemText(int row, int column) const { return model_->CellText(row, column); }
  int GetSelectionMark() const { return mark_; }
  // The selected rows in ascending order.
  std::vector<int> GetSelectedRows() const;
  // Selects the rows (ascending), the others not, and marks the row mark.
  void SelectRows(const std::vector<int>& rows, int mark);

 signals:
  // The selection changed.
  void ItemChanged();
  // A click or double click in the rows, after the list's own handling.
  void ListClicked(Qt::MouseButton button, bool doubleClick);
  // A click on the header of the column (its index as inserted).
  void ColumnClicked(int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  template <typename T>
  static CSortListModel::CellSource SourceOf(const std::vector<T>& records);
  template <typename T>
  std::vector<int> SortRecords(std::vector<T>& records, int count) const;

  void ShowRows(int count, CSortListModel::CellSource source);
  void ShowSortedRows(int count, CSortListModel::CellSource source);
  void SelectAfterFill(int row);
  void SelectAfterSort(const std::vector<int>& before, const std::vector<int>& newIndex);
  // Selection changes inside a fill, a sort or the handling of one key or
  // mouse event are told once, at its end, when the mark is up to date.
  void BeginBatch() { ++batch_; }
  void EndBatch();
  void TypeAhead(const QString& typed);
  int FindTypeAheadRow(unsigned char wanted, int first, int last) const;
  void RefuseTypeAhead(const QString& typed);
  void MarkClickedRow(const QPoint& position);
  void SelectMarkedRow();
  void ScrollToTopNow(int row);
  void ApplyColumnOrder(const std::vector<int>& order);
  void SetReferenceWidth(int column, int width);
  // Once the events of this turn have run, the window of a list on screen
  // widens to show the columns it got.
  void ShowColumnsWhole();

  CSortListModel* model_;
  CSortListHeader* header_;
  // The reference width of each column as last given or loaded; a column
  // still shown at its scaled width is stored with it unchanged.
  std::vector<int> referenceWidths_;
  int typeAheadColumn_ = -1;
  CSortKeys sortKeys_;
  int mark_ = -1;
  int pendingTopRow_ = -1;
  int batch_ = 0;
  bool growPending_ = false;
};

template <typename T>
CSortListModel::CellSource CSortListCtrl::SourceOf(const std::vector<T>& records) {
  return [rows = &records](int row, int field) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows->size()) return CStr();
    return (*rows)[static_cast<std::size_t>(row)].GetFieldText(field);
  };
}

// The records sorted by the list's keys; element i of the result is the
// index row i's record had before.
template <typename T>
std::vector<int> CSortListCtrl::SortRecords(std::vector<T>& records, int count) const {
  std::vector<int> order = row_order::SortedOrder(records, count, sortKeys_);
  row_order::ApplyOrder(records, order);
  return order;
}

template <typename T>
void CSortListCtrl::FillList(std::vector<T>& records, int count, int select) {
  CWaitCursor wait;
  count = row_order::UsedCount(records, count);
  if (select < 0 || select >= count) select = -1;
  const std::vector<int> order = SortRecords(records, count);
  if (select >= 0) select = row_order::Inverse(order)[static_cast<std::size_t>(select)];
  BeginBatch();
  ShowRows(count, SourceOf(records));
  SelectAfterFill(select);
  EndBatch();
}

template <typename T>
void CSortListCtrl::FillListInOrder(std::vector<T>& records, int count, int select) {
  count = row_order::UsedCount(records, count);
  if (select < 0 || select >= count) select = -1;
  BeginBatch();
  ShowRows(count, SourceOf(records));
  SelectAfterFill(select);
  EndBatch();
}

template <typename T>
void CSortListCtrl::SortByColumn(int column, std::vector<T>& records, int count) {
  const int field = GetColumnField(column);
  if (field < 0) return;
  CWaitCursor wait;
  count = row_order::UsedCount(records, count);
  const std::vector<int> selected = GetSelectedRows();
  BeginBatch();
  sortKeys_.SetPrimary(field, 1);
  const std::vector<int> order = SortRecords(records, count);
  ShowSortedRows(count, SourceOf(records));
  SelectAfterSort(selected, row_order::Inverse(order));
  EndBatch();
}
