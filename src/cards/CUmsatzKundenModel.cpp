#include "CUmsatzKundenModel.h"

#include <algorithm>
#include <utility>

CUmsatzKundenModel::CUmsatzKundenModel(QObject* parent) : QAbstractListModel(parent) {}

void CUmsatzKundenModel::SetNumbers(std::vector<int> numbers) {
  beginResetModel();
  numbers_ = std::move(numbers);
  extra_ = 0;
  endResetModel();
}

void CUmsatzKundenModel::SetExtra(int number) {
  if (number == extra_) return;
  const int row = static_cast<int>(numbers_.size());
  if (extra_ != 0) {
    beginRemoveRows(QModelIndex(), row, row);
    extra_ = 0;
    endRemoveRows();
  }
  if (number != 0) {
    beginInsertRows(QModelIndex(), row, row);
    extra_ = number;
    endInsertRows();
  }
}

int CUmsatzKundenModel::LongestText() const {
  // The entries are ascending, so the longest is the first or the last.
  qsizetype longest = 0;
  for (int number : {numbers_.empty() ? 0 : numbers_.front(), numbers_.empty() ? 0 : numbers_.back(), extra_}) {
    longest = std::max(longest, QString::number(number).size());
  }
  return static_cast<int>(longest);
}

int CUmsatzKundenModel::RowOfNumber(int number) const {
  const auto it = std::lower_bound(numbers_.begin(), numbers_.end(), number);
  if (it != numbers_.end() && *it == number) return static_cast<int>(it - numbers_.begin());
  return extra_ != 0 && extra_ == number ? static_cast<int>(numbers_.size()) : -1;
}

int CUmsatzKundenModel::NumberAt(int row) const {
  if (row < static_cast<int>(numbers_.size())) return numbers_[static_cast<std::size_t>(row)];
  return extra_;
}

int CUmsatzKundenModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return static_cast<int>(numbers_.size()) + (extra_ != 0 ? 1 : 0);
}

QVariant CUmsatzKundenModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return QString::number(NumberAt(index.row()));
}
