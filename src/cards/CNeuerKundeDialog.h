#pragma once

#include <array>
#include <memory>

#include "KundenKarteRules.h"
#include "ui/CBasisDialog.h"

class QRadioButton;

namespace Ui {
class CNeuerKundeDialog;
}

// Asks which new customer card to open: an empty one, one for the partner
// of the shown customer or one for its marked child. Only the choices
// offered (see kunden_karte_rules::IsChoiceOffered) can be chosen.
class CNeuerKundeDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 199;
  static constexpr int kChoiceCount = kunden_karte_rules::kChoiceCount;

  // The offers as kunden_karte_rules::NewCardChoices gives them; the empty
  // card is always offered and chosen at first.
  explicit CNeuerKundeDialog(int offers, QWidget* parent = nullptr);
  ~CNeuerKundeDialog() override;

  // The chosen index after OK.
  int GetChoice() const { return choice_; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // The radio buttons of the choices, in the order of their indexes.
  std::array<QRadioButton*, kunden_karte_rules::kChoiceCount> ChoiceRadios() const;

  std::unique_ptr<Ui::CNeuerKundeDialog> ui_;
  int offers_;
  int choice_ = kunden_karte_rules::kChoiceEmpty;
};
