#pragma once

#include <array>
#include <memory>

#include "records/CExtraktParam.h"
#include "ui/CBasisDialog.h"

class CPelkDoc;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class CExtraktDialog;
}

// "Daten extrahieren ...": up to eight conditions (field, operator, reference
// text) on the records of a list. Rows with the same priority number standing
// next to each other form a group; the rows are linked by "UND" or "ODER".
// The extract command keeps the conditions of every OK in the profile for the
// next start.
class CExtraktDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 188;
  static constexpr int kMaxTextLength = 10000;

  // Values that the dialog cannot show fall back to their defaults: a field
  // outside the list or an unknown operator to "(Kein)", a link other than
  // 0 or 1 to "UND", and priorities that leave 0..7 or decrease from row to
  // row to the default numbering.
  CExtraktDialog(const CExtraktParam& params, int kind, QWidget* parent = nullptr);
  ~CExtraktDialog() override;

  const CExtraktParam& GetExtraktParam() const { return params_; }

  // The reset values: row r has priority r, no field, no operator, no text,
  // and every link is "UND".
  static CExtraktParam DefaultParams();

  // The extract command: edits the conditions of the document's shown list and
  // on OK shows the extraction result. True on OK.
  static bool Run(CPelkDoc& doc, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  // The controls of condition row r (made in code, named by role and row).
  struct RowControls {
    QComboBox* priority = nullptr;
    QPushButton* clear = nullptr;
    QComboBox* field = nullptr;
    QComboBox* op = nullptr;
    QLineEdit* text = nullptr;
  };
  // The radio buttons of link r, between rows r and r + 1.
  struct LinkControls {
    QRadioButton* andRadio = nullptr;
    QRadioButton* orRadio = nullptr;
  };

  void CreateRows();
  void CreateRowLabels(int row, int line);
  void CreateRowControls(int row, int line);
  void CreateLink(int link, int line);
  const RowControls& RowOf(int r) const { return rows_[static_cast<std::size_t>(r)]; }
  const LinkControls& LinkOf(int r) const { return links_[static_cast<std::size_t>(r)]; }
  void Sanitise();
  void RebuildPriorityCombo(int row);
  bool IsRowEmpty(int row) const;
  bool CanExtract() const;
  bool AcceptDateConditions();
  bool DiffersFromDefault() const;
  void ApplyRules();
  void OnChanged();
  void OnClearRow(int row);
  void OnReset();

  std::unique_ptr<Ui::CExtraktDialog> ui_;
  std::array<RowControls, CExtraktParam::kConditionCount> rows_{};
  std::array<LinkControls, CExtraktParam::kLinkCount> links_{};
  CExtraktParam params_;
  int kind_;
  bool exchanging_ = false;
};
