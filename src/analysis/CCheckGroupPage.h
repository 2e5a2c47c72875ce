#pragma once

#include <QString>
#include <vector>

#include "records/GroupedTextTable.h"
#include "ui/CBasisPropertyPage.h"

class QCheckBox;
class QGridLayout;

// A page of check boxes made from a table: one group box per caption holding
// the check boxes of its run of items; the box of item i ("itemCheck" + i)
// shows item text i. The page keeps one check state per item; the boxes
// show them from the first showing on and give them back when collected.
class CCheckGroupPage : public CBasisPropertyPage {
  Q_OBJECT

 public:
  CCheckGroupPage(int templateId, const QString& tabCaption, const GroupedTextTable& table,
                  int columns, QWidget* parent = nullptr);

  const QString& GetTabCaption() const { return tabCaption_; }
  int GetCheckCount() const { return static_cast<int>(checks_.size()); }
  // The check states as members; SetCheck also shows it once the page was shown.
  bool GetCheck(int i) const { return checks_.at(static_cast<std::size_t>(i)) != 0; }
  void SetCheck(int i, bool on);
  // Reads the boxes back into the members when the page has been shown; a
  // page never shown keeps what it was given.
  void Collect();
  bool WasShown() const { return shown_; }
  // The check box of item i; null for an item of no group.
  QCheckBox* GetCheckBox(int i) const { return boxes_.at(static_cast<std::size_t>(i)); }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  // The grid of the group boxes; a derived page adds rows below them.
  QGridLayout* Grid() const { return grid_; }
  int GroupRows() const { return groupRows_; }

 private:
  void AddGroups(const GroupedTextTable& table, int columns);

  QString tabCaption_;
  std::vector<int> checks_;
  std::vector<QCheckBox*> boxes_;
  QGridLayout* grid_ = nullptr;
  int groupRows_ = 0;
  bool shown_ = false;
};
