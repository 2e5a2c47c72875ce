#pragma once

#include <array>
#include <memory>
#include <vector>

#include "records/CDatFilter.h"
#include "ui/CBasisDialog.h"

class CPelkDoc;
class QCheckBox;
class QRadioButton;

namespace Ui {
class CDatenFilterDialog;
}

// "Datenfilter ändern ...": which statuses of customers, products, product
// groups, appointments and target plans the lists show, and which years of
// data. "Neuer Standard" stores the masks and the age selector in the profile.
class CDatenFilterDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 189;

  explicit CDatenFilterDialog(const CDatFilter& filter, QWidget* parent = nullptr);
  ~CDatenFilterDialog() override;

  const CDatFilter& GetFilter() const { return filter_; }

  // The data-filter command: edits the database set's filter and on OK
  // rebuilds the shown list in its mode under the new filter. True on OK.
  static bool Run(CPelkDoc& doc, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  // The check boxes of each mask of the filter, in the order of kMasks;
  // box i of a mask stands for bit i.
  static constexpr std::size_t kMaskCount = 5;
  using MaskBoxes = std::vector<QCheckBox*>;
  MaskBoxes CreateCustomerBoxes();
  std::array<QRadioButton*, CDatFilter::kSelectorCount> AgeRadios() const;
  void ApplyRules();
  void OnBoxClicked();
  void OnNewDefault();
  bool EveryMaskSet() const;

  std::unique_ptr<Ui::CDatenFilterDialog> ui_;
  std::array<MaskBoxes, kMaskCount> maskBoxes_;
  CDatFilter filter_;
};
