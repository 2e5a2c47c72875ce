#pragma once

#include <array>
#include <memory>

#include "ui/CBasisDialog.h"

class QCheckBox;

namespace Ui {
class CKundenDruckDialog;
}

// The choice of the sections of the customer card printout: one check box
// per section, as a bit mask (bit i = section i).
class CKundenDruckDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 198;
  static constexpr int kSectionCount = 9;

  // Box i starts ticked when bit i of the mask is set.
  explicit CKundenDruckDialog(int mask, QWidget* parent = nullptr);
  ~CKundenDruckDialog() override;

  // The ticked sections as a mask.
  int GetMask() const;

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // The check boxes of sections 0 to 8.
  std::array<QCheckBox*, kSectionCount> SectionChecks() const;

  std::unique_ptr<Ui::CKundenDruckDialog> ui_;
  std::array<unsigned char, kSectionCount> checks_{};
};
