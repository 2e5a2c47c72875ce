#pragma once

#include <QAbstractListModel>
#include <vector>

#include "CUmsatzKundenListe.h"

// The sales card's customer drop-down list over its entries
// (CUmsatzKundenListe). The entries are made from the numbers when they are
// shown, so filling the list copies nothing per customer.
class CUmsatzKundenModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit CUmsatzKundenModel(QObject* parent = nullptr);

  const CUmsatzKundenListe& Entries() const { return entries_; }
  // The customer numbers, ascending; the extra number goes.
  void SetNumbers(std::vector<int> numbers);
  // The number after the others; 0 for none.
  void SetExtra(int number);

  // The number of characters of the longest entry.
  int LongestText() const { return entries_.LongestText(); }
  // The first row showing the number; -1 when none does.
  int RowOfNumber(int number) const { return entries_.RowOfNumber(number); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  CUmsatzKundenListe entries_;
};
