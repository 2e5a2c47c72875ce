#pragma once

#include <QAbstractListModel>
#include <vector>

// The entries of a customer-number drop-down list: "Keine" (row 0), then
// the customer numbers given, in their ascending order, without the numbers
// left out. The numbers are taken once (SetNumbers); leaving out a few of
// them (SetExcluded) costs no walk over all of them, so the list can follow
// each shown record at any database size.
class CKundenNrModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit CKundenNrModel(QObject* parent = nullptr);

  // The customer numbers, ascending (the order of the customer database).
  void SetNumbers(std::vector<int> numbers);
  // The numbers not to offer; numbers that are not among the entries are
  // ignored.
  void SetExcluded(const std::vector<int>& excluded);

  // The number of the row: 0 for "Keine" and for a row outside the list.
  int NumberAt(int row) const;
  // The row showing the number; 0 for the number 0, -1 when it is not shown.
  int RowOfNumber(int number) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  // The index into numbers_ of the entry after "Keine".
  int IndexOfRow(int row) const;

  std::vector<int> numbers_;
  std::vector<int> excludedIndexes_;  // ascending indexes into numbers_
};
