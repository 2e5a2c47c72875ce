#pragma once

#include <QAbstractListModel>
#include <vector>

// The entries of the sales card's customer drop-down list: the customer
// numbers given, in their ascending order, and after them at most one more
// number (the shown sale's own customer where the data filter leaves it
// out). The entries are made from the numbers when they are shown, so
// filling the list copies nothing per customer, and a number's row is found
// without a walk over the entries.
class CUmsatzKundenModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit CUmsatzKundenModel(QObject* parent = nullptr);

  // The customer numbers, ascending; the extra number goes.
  void SetNumbers(std::vector<int> numbers);
  const std::vector<int>& Numbers() const { return numbers_; }
  // The number after the others; 0 for none.
  void SetExtra(int number);

  // The number of characters of the longest entry.
  int LongestText() const;
  // The first row showing the number; -1 when none does.
  int RowOfNumber(int number) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  int NumberAt(int row) const;

  std::vector<int> numbers_;
  int extra_ = 0;
};
