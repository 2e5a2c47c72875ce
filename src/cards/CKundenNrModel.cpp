#include "CKundenNrModel.h"

#include <algorithm>

CKundenNrModel::CKundenNrModel(QObject* parent) : QAbstractListModel(parent) {}

void CKundenNrModel::SetNumbers(std::vector<int> numbers) {
  beginResetModel();
  numbers_ = std::move(numbers);
  excludedIndexes_.clear();
  endResetModel();
}

void CKundenNrModel::SetExcluded(const std::vector<int>& excluded) {
  std::vector<int> indexes;
  for (int number : excluded) {
    const auto it = std::lower_bound(numbers_.begin(), numbers_.end(), number);
    if (it != numbers_.end() && *it == number) {
      indexes.push_back(static_cast<int>(it - numbers_.begin()));
    }
  }
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  if (indexes == excludedIndexes_) return;
  beginResetModel();
  excludedIndexes_ = std::move(indexes);
  endResetModel();
}

int CKundenNrModel::IndexOfRow(int row) const {
  int index = row - 1;
  for (int excluded : excludedIndexes_) {
    if (excluded > index) break;
    ++index;
  }
  return index;
}

int CKundenNrModel::NumberAt(int row) const {
  if (row < 1 || row >= rowCount()) return 0;
  return numbers_[static_cast<std::size_t>(IndexOfRow(row))];
}

int CKundenNrModel::RowOfNumber(int number) const {
  if (number == 0) return 0;
  const auto it = std::lower_bound(numbers_.begin(), numbers_.end(), number);
  if (it == numbers_.end() || *it != number) return -1;
  const int index = static_cast<int>(it - numbers_.begin());
  const auto excludedBefore =
      std::lower_bound(excludedIndexes_.begin(), excludedIndexes_.end(), index);
  if (excludedBefore != excludedIndexes_.end() && *excludedBefore == index) return -1;
  return 1 + index - static_cast<int>(excludedBefore - excludedIndexes_.begin());
}

int CKundenNrModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return 1 + static_cast<int>(numbers_.size() - excludedIndexes_.size());
}

QVariant CKundenNrModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  if (index.row() == 0) return QStringLiteral("Keine");
  return QString::number(NumberAt(index.row()));
}
