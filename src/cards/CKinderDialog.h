#pragma once

#include <memory>
#include <vector>

#include "records/CKinder.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CDatabaseSet;
class CKundenNrModel;
class QComboBox;

namespace Ui {
class CKinderDialog;
}

// Edits one child of a customer: either its own names, birthday and
// remarks, or the customer it is itself (its own customer number), whose
// data it then takes. It stores nothing; after OK the opener takes the
// edited copy.
class CKinderDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 195;
  static constexpr int kMaxChars = 10000;
  static constexpr int kMaxRemarkChars = 10000000;

  // The customers the child may be: every customer but its parent and the
  // parent's partner that is no other child's own customer yet.
  CKinderDialog(const CDatabaseSet& set, const CKinder& kind, QWidget* parent = nullptr);
  ~CKinderDialog() override;

  const CKinder& GetKind() const { return kind_; }
  // The customer numbers offered, in database order.
  const std::vector<int>& GetCandidates() const { return candidates_; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void TakeCandidates();
  void AddNameCandidates();
  void UpdateControls(bool read);
  void OnFieldChanged();
  void OnCustomerChanged();
  void OnCustomerSearch();
  QComboBox* Combo() const;

  std::unique_ptr<Ui::CKinderDialog> ui_;

  const CDatabaseSet& set_;
  CKinder kind_;
  std::vector<int> candidates_;
  CKundenNrModel* numbers_;
  CTipCtrl tips_;
  bool showing_ = true;
};
