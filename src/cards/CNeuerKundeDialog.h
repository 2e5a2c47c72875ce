#pragma once

#include <memory>

#include "ui/CBasisDialog.h"

namespace Ui {
class CNeuerKundeDialog;
}

// Asks which new customer card to open: an empty one, one for the partner
// of the shown customer or one for its marked child. Only the choices of
// the mask can be chosen.
class CNeuerKundeDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 199;
  static constexpr int kFirstChoice = 2000;
  static constexpr int kChoiceCount = 3;

  // Bit i of the mask enables choice i; the empty card (bit 0) is always
  // offered and chosen at first.
  explicit CNeuerKundeDialog(int mask, QWidget* parent = nullptr);
  ~CNeuerKundeDialog() override;

  // The chosen index after OK.
  int GetChoice() const { return choice_; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::unique_ptr<Ui::CNeuerKundeDialog> ui_;
  int mask_;
  int choice_ = 0;
};
