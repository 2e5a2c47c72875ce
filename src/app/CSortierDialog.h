#pragma once

#include <array>
#include <memory>
#include <optional>

#include "records/CSortKeys.h"
#include "ui/CBasisDialog.h"

class CPelkDoc;
class QComboBox;
class QRadioButton;

namespace Ui {
class CSortierDialog;
}

// "Daten sortieren ...": up to three sort keys of a list, each with its
// direction. The dialog edits its own copy; "Neuer Standard" makes the keys
// the list's new default, which the sort command stores in the profile.
class CSortierDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 209;

  // A key outside the list's fields is shown as "(Kein)".
  CSortierDialog(const CSortKeys& keys, int kind, QWidget* parent = nullptr);
  ~CSortierDialog() override;

  const CSortKeys& GetSortKeys() const { return keys_; }
  // The keys last made the new default, if "Neuer Standard" was confirmed.
  const std::optional<CSortKeys>& GetNewDefault() const { return newDefault_; }

  // The sort command: edits the sort keys of the document's shown list and on
  // OK re-sorts the rows the list holds; a new default is stored in the
  // profile whether the dialog ends with OK or not. True on OK.
  static bool Run(CPelkDoc& doc, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  // The controls of one sort key: its field and its direction.
  struct KeyControls {
    QComboBox* field;
    QRadioButton* ascending;
    QRadioButton* descending;
  };
  std::array<KeyControls, CSortKeys::kKeyCount> KeyRows() const;

  void ApplyRules();
  void OnKeyChanged();
  void OnNewDefault();
  bool HasKey() const;

  std::unique_ptr<Ui::CSortierDialog> ui_;
  CSortKeys keys_;
  std::optional<CSortKeys> newDefault_;
  int kind_;
  bool exchanging_ = false;
};
