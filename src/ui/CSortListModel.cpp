#include "CSortListModel.h"

#include <algorithm>

#include "desktop/QtText.h"

namespace {

QVariant AlignmentValue(Qt::Alignment alignment) {
  return static_cast<int>((alignment | Qt::AlignVCenter).toInt());
}

}  // namespace

int CSortListModel::InsertColumn(int column, const CStr& title, Qt::Alignment alignment) {
  column = std::clamp(column, 0, static_cast<int>(columns_.size()));
  beginInsertColumns(QModelIndex(), column, column);
  columns_.insert(columns_.begin() + column, Column{ToQString(title), alignment});
  endInsertColumns();
  return column;
}

void CSortListModel::RemoveAllColumns() {
  beginResetModel();
  columns_.clear();
  fields_.clear();
  rows_ = 0;
  source_ = nullptr;
  endResetModel();
}

int CSortListModel::FieldOf(int column) const {
  if (column < 0 || column >= static_cast<int>(fields_.size())) return -1;
  return fields_[static_cast<std::size_t>(column)];
}

void CSortListModel::Reset(int rows, CellSource source) {
  beginResetModel();
  rows_ = std::max(rows, 0);
  source_ = std::move(source);
  endResetModel();
}

void CSortListModel::Refresh(CellSource source) {
  source_ = std::move(source);
  if (rows_ > 0 && !columns_.empty()) {
    emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1),
                     {Qt::DisplayRole, Qt::DecorationRole});
  }
}

CStr CSortListModel::CellText(int row, int column) const {
  const int field = FieldOf(column);
  if (field < 0 || row < 0 || row >= rows_ || !source_) return CStr();
  return source_(row, field);
}

void CSortListModel::SetImages(std::vector<QPixmap> images, ImageSource imageOf) {
  images_ = std::move(images);
  imageOf_ = std::move(imageOf);
}

QPixmap CSortListModel::ImageOf(int row) const {
  if (row < 0 || row >= rows_ || !imageOf_) return QPixmap();
  const int image = imageOf_(row);
  if (image < 0 || image >= static_cast<int>(images_.size())) return QPixmap();
  return images_[static_cast<std::size_t>(image)];
}

int CSortListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int CSortListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CSortListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(CellText(index.row(), index.column()));
    case Qt::TextAlignmentRole:
      return AlignmentValue(columns_[static_cast<std::size_t>(index.column())].alignment);
    case Qt::DecorationRole: {
      if (index.column() != 0) return QVariant();
      const QPixmap image = ImageOf(index.row());
      return image.isNull() ? QVariant() : QVariant(image);
    }
    default:
      return QVariant();
  }
}

QVariant CSortListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 ||
      section >= static_cast<int>(columns_.size())) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  const Column& column = columns_[static_cast<std::size_t>(section)];
  switch (role) {
    case Qt::DisplayRole:
      return column.title;
    case Qt::TextAlignmentRole:
      return AlignmentValue(column.alignment);
    default:
      return QVariant();
  }
}

Qt::ItemFlags CSortListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
