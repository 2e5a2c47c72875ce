#pragma once

#include <memory>
#include <vector>

#include "CDemowarenRow.h"
#include "DemoStockRules.h"
#include "text/CStr.h"
#include "ui/CBasisDialog.h"

class CDatabaseSet;
class CSortListCtrl;
class CTipCtrl;

namespace Ui {
class CDemowarenDialog;
}

// Books the demo stock of the products in and out in steps, sets it to zero
// and saves it into the product database. The dialog works on copies of the
// products; the database changes only when the user saves. Enter does
// nothing; "+", "-" and Delete book in, book out and set to zero wherever
// the focus is, before the list's type-ahead sees them.
class CDemowarenDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 185;
  // One unit, in the hundredths a step counts in.
  static constexpr int kUnitStep = demo_stock_rules::kUnitStep;
  static constexpr int kLargeStep = demo_stock_rules::kLargeStep;

  // The products of the status mask (negative: the data filter's), the one
  // with the order number preselected when it is among them.
  CDemowarenDialog(CDatabaseSet& set, int statusMask, const CStr& bestellNr,
                   QWidget* parent = nullptr);
  ~CDemowarenDialog() override;

  // Whether the stock was written to the database.
  bool IsSaved() const { return saved_; }
  // The rows in list order.
  const std::vector<CDemowarenRow>& GetRows() const { return rows_; }
  // The row preselected at the start, -1 for none.
  int GetPreselected() const { return preselected_; }

  // Books every selected product by the step in hundredths (beeps when none
  // is selected).
  void BookStep(int step);
  // Sets the stock of the selected products to zero (beeps when no selected
  // product has any).
  void OnZeroStock();
  // Asks and writes the copies' stock to the database.
  void OnSave();

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  // The dialog's keys, ahead of the control that has the focus, and the
  // modifiers of a double click in the list.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InsertColumns();
  void SetupTips();
  void OnListClicked(Qt::MouseButton button, bool doubleClick);
  bool HandleKey(int key, const QString& text, bool ctrlOrAlt);
  // Books the step on the selected products, or sets their stock to zero.
  void TakeStep(DemoStockStep step);
  // A widget of this dialog while it is the open modal dialog.
  bool IsOwnOpenWidget(QObject* watched) const;
  // Enables the step and zero buttons by the selection.
  void UpdateButtons();
  // The sums of all copies and "Save" enabled when a copy differs from the database.
  void UpdateTotals();
  void Repaint();
  CSortListCtrl* List() const;

  std::unique_ptr<Ui::CDemowarenDialog> ui_;

  std::unique_ptr<CTipCtrl> tips_;
  CDatabaseSet& set_;
  std::vector<CDemowarenRow> rows_;
  int preselected_ = -1;
  Qt::KeyboardModifiers clickModifiers_;
  bool saved_ = false;
};
