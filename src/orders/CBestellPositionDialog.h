#pragma once

#include <memory>

#include "records/CBestellPosition.h"
#include "text/CStr.h"
#include "ui/CBasisDialog.h"

class CBestellung;
class CDatabaseSet;
class CAutoEdit;
class CZahlEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class CBestellPositionDialog;
}

// Edits one order position, a new manual one or one of the order, on a copy
// that the caller takes back after OK. OK is enabled only for a valid
// position whose number, when changed, is no product's and no other
// position's; a taken number shows the warning image beside it.
class CBestellPositionDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 184;

  CBestellPositionDialog(const CDatabaseSet& database, const CBestellung& order,
                         const CBestellPosition& position, QWidget* parent = nullptr);
  ~CBestellPositionDialog() override;

  // The caption shown instead of the template's; empty keeps it.
  void SetTitle(const CStr& title) { title_ = title; }
  // The working copy: after OK the edited position.
  const CBestellPosition& GetPosition() const { return position_; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void ConnectChanges();
  // Reads the controls when asked, shows or hides the warning and enables OK.
  void UpdateOkButton(bool fromControls);

  std::unique_ptr<Ui::CBestellPositionDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    okButton_ = form.c1;
    orderNumberEdit_ = form.c1133;
    nameEdit_ = form.c1134;
    contentEdit_ = form.c1135;
    priceEdit_ = form.c1138;
    bvEdit_ = form.c1139;
    pointsEdit_ = form.c1140;
    unitsEdit_ = form.c1150;
    amountText_ = form.c1151;
    numberWarning_ = form.c1365;
    priceCurrency_ = form.c1366;
    bvCurrency_ = form.c1367;
    pointsCurrency_ = form.c1368;
  }
  QPushButton* okButton_ = nullptr;
  QLineEdit* orderNumberEdit_ = nullptr;
  QLineEdit* nameEdit_ = nullptr;
  CAutoEdit* contentEdit_ = nullptr;
  CZahlEdit* priceEdit_ = nullptr;
  CZahlEdit* bvEdit_ = nullptr;
  CZahlEdit* pointsEdit_ = nullptr;
  CZahlEdit* unitsEdit_ = nullptr;
  QLineEdit* amountText_ = nullptr;
  QLabel* numberWarning_ = nullptr;
  QLabel* priceCurrency_ = nullptr;
  QLabel* bvCurrency_ = nullptr;
  QLabel* pointsCurrency_ = nullptr;

  const CDatabaseSet& database_;
  const CBestellung& order_;
  CStr title_;
  CStr initialNumber_;
  CBestellPosition position_;
};
