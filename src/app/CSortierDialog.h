#pragma once

#include <memory>

#include "records/CSortKeys.h"
#include "ui/CBasisDialog.h"

class CPelkDoc;

namespace Ui {
class CSortierDialog;
}

// "Daten sortieren ...": up to three sort keys of a list, each with its
// direction. The dialog edits its own copy; "Neuer Standard" stores the keys
// as the list's default sort in the profile.
class CSortierDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 209;

  // A key outside the list's fields is shown as "(Kein)".
  CSortierDialog(const CSortKeys& keys, int kind, QWidget* parent = nullptr);
  ~CSortierDialog() override;

  const CSortKeys& GetSortKeys() const { return keys_; }

  // The sort command: edits the sort keys of the document's shown list and on
  // OK re-sorts the rows the list holds. True on OK.
  static bool Run(CPelkDoc& doc, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void ApplyRules();
  void OnKeyChanged();
  void OnNewDefault();
  bool HasKey() const;

  std::unique_ptr<Ui::CSortierDialog> ui_;
  CSortKeys keys_;
  int kind_;
  bool exchanging_ = false;
};
