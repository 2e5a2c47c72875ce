#pragma once

#include <array>
#include <memory>

#include "ui/CBasisDialog.h"

class QCheckBox;

namespace Ui {
class CZielPlanDruckDialog;
}

// The choice of the planning kinds whose month tables the plan printout
// holds: one check box per kind, as a bit mask (bit i = kind i).
class CZielPlanDruckDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 221;

  // Box i starts ticked when bit i of the mask is set.
  explicit CZielPlanDruckDialog(int mask, QWidget* parent = nullptr);
  ~CZielPlanDruckDialog() override;

  // The ticked kinds as a mask.
  int GetMode() const;

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // The check boxes of kinds 0 to 3.
  std::array<QCheckBox*, 4> KindChecks() const;

  std::unique_ptr<Ui::CZielPlanDruckDialog> ui_;
  std::array<unsigned char, 4> flags_{};
};
