#pragma once

#include <QAbstractTableModel>
#include <QPixmap>
#include <functional>
#include <vector>

#include "text/CStr.h"

// The rows of a sortable list as a table model. It holds no texts: a cell's
// text is asked of the cell source (row, field) when the view wants it, so
// only the rows on screen are ever formatted. Each column is bound to a
// record field; a column without a field shows nothing.
class CSortListModel : public QAbstractTableModel {
 public:
  using CellSource = std::function<CStr(int row, int field)>;
  // The index of a row's picture among the images.
  using ImageSource = std::function<int(int row)>;

  explicit CSortListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // A column at the index (clamped to the columns there are).
  int InsertColumn(int column, const CStr& title, Qt::Alignment alignment);
  // No columns, fields or rows.
  void RemoveAllColumns();
  void SetFields(std::vector<int> fields) { fields_ = std::move(fields); }
  const std::vector<int>& GetFields() const { return fields_; }
  // The field of a column, -1 when the column has none.
  int FieldOf(int column) const;

  // New rows: count rows whose texts come from the source.
  void Reset(int rows, CellSource source);
  // The same rows with new contents (after a sort).
  void Refresh(CellSource source);
  // Rows and source dropped.
  void Clear() { Reset(0, nullptr); }

  // A picture before the text of column 0 in every row: the image the source
  // names for the row; none for an index outside the images.
  void SetImages(std::vector<QPixmap> images, ImageSource imageOf);
  QPixmap ImageOf(int row) const;

  int GetRowCount() const { return rows_; }
  CStr CellText(int row, int column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  struct Column {
    QString title;
    Qt::Alignment alignment;
  };

  std::vector<Column> columns_;
  std::vector<int> fields_;
  int rows_ = 0;
  CellSource source_;
  std::vector<QPixmap> images_;
  ImageSource imageOf_;
};
