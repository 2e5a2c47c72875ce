#pragma once

#include <memory>

#include "records/CBestellPosition.h"
#include "text/CStr.h"
#include "ui/CBasisDialog.h"

class CBestellung;
class CDatabaseSet;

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

  const CDatabaseSet& database_;
  const CBestellung& order_;
  CStr title_;
  CStr initialNumber_;
  CBestellPosition position_;
};
