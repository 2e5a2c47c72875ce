#include "CUmsatzKundenModel.h"

#include <utility>

CUmsatzKundenModel::CUmsatzKundenModel(QObject* parent) : QAbstractListModel(parent) {}

void CUmsatzKundenModel::SetNumbers(std::vector<int> numbers) {
  beginResetModel();
  entries_.SetNumbers(std::move(numbers));
  endResetModel();
}

void CUmsatzKundenModel::SetExtra(int number) {
  if (number == entries_.Extra()) return;
  const int row = static_cast<int>(entries_.Numbers().size());
  if (entries_.Extra() != 0) {
    beginRemoveRows(QModelIndex(), row, row);
    entries_.SetExtra(0);
    endRemoveRows();
  }
  if (number != 0) {
    beginInsertRows(QModelIndex(), row, row);
    entries_.SetExtra(number);
    endInsertRows();
  }
}

int CUmsatzKundenModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return entries_.Count();
}

QVariant CUmsatzKundenModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return QString::number(entries_.NumberAt(index.row()));
}
