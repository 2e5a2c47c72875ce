#pragma once

#include <QImage>
#include <memory>
#include <vector>

#include "database/orders/CBestellung.h"
#include "records/CBestellPosition.h"
#include "records/CProdukt.h"
#include "ui/CBasisDialog.h"
#include "COrderDialogOrders.h"

class CDatabaseSet;
class CSortListCtrl;
class CTipCtrl;
class QButtonGroup;

namespace Ui {
class CBestellDialog;
}

// Composes the order to the supplier: active products are picked into the
// order list, manual positions added, the header, supplier and delivery
// address filled in and a signature attached. The dialog prints the fax
// order, saves and loads completed orders, keeps the order in progress as
// the unfinished order and books the order into the demo stock.
//
// Its three orders (the edited one bound to the controls, the saved state
// that the close warning compares it with, and the unfinished-order state
// that restoring returns to) and how saves move them are the orders' core's
// COrderDialogOrders. Files are written only by the explicit
// buttons; closing never saves. Enter does nothing.
class CBestellDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 183;

  // Starts from the unfinished order (telling the user when it cannot be
  // read) with today's date and the next free order number.
  explicit CBestellDialog(CDatabaseSet& set, QWidget* parent = nullptr);
  ~CBestellDialog() override;

  const CBestellung& GetOrder() const { return orders_.Shown(); }
  const CBestellung& GetSavedState() const { return orders_.Saved(); }
  const CBestellung& GetPendingState() const { return orders_.Pending(); }
  // The positions in the order the position list shows them.
  const std::vector<CBestellPosition>& GetShownPositions() const { return shown_; }
  // The active products in the order the product list shows them.
  const std::vector<CProdukt>& GetProducts() const { return products_; }
  const QImage& GetSignatureImage() const { return signature_; }
  // The tip of the signature picture: its resolved path, a long one cut to
  // "..." and its end.
  QString SignatureTip() const;

  // Reads the controls into the edited order when asked, then enables the
  // buttons by the order's state.
  void UpdateControls(bool fromControls);
  // Shows the edited order's positions with the one at index selected (-1:
  // none), their count and totals.
  void ShowPositions(int index);
  // The edited order becomes the saved state and is shown whole.
  void RefreshAll();
  // Shows the signature file of the edited order, unscaled.
  void ShowSignature();

  // The position operations.
  void OnAddProduct();
  void OnDropPosition();
  void OnManualPosition();
  void OnEditPosition();
  void OnClearList();

  void OnDemoStock();
  void OnBookDemoStock();
  void OnPrint();
  void OnSaveCompleted();
  void OnLoadCompleted();
  void OnRestorePending();
  void OnSavePending();
  void OnLoadSignature();
  void OnRemoveSignature();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnCancel() override;

 private:
  void SetupButtons();
  void SetupTips();
  void InsertProductColumns();
  void InsertPositionColumns();
  void SetupCodeGroups();
  void ConnectLists();
  void ConnectHeaderChanges();
  // Exchanges the controls; meanwhile the change notices of the controls and
  // lists do not read them back half-loaded.
  void ExchangeControls(bool save);
  void OnHeaderChanged();
  void OnProductClicked(Qt::MouseButton button, bool doubleClick);
  void OnPositionClicked(Qt::MouseButton button, bool doubleClick);
  // The products again from the database, the selected one kept.
  void RefreshProducts();
  void ShowTotals();
  // The selected row of a list, -1 for none.
  int SelectedProduct() const;
  int SelectedPosition() const;
  bool CanAddSelectedProduct() const;
  void RefuseProduct();
  CSortListCtrl* ProductList() const;
  // The shown order, the one the controls edit.
  CBestellung& Order() { return orders_.Shown(); }
  const CBestellung& Order() const { return orders_.Shown(); }
  CSortListCtrl* PositionList() const;

  std::unique_ptr<Ui::CBestellDialog> ui_;

  std::unique_ptr<CTipCtrl> tips_;
  CDatabaseSet& set_;
  COrderDialogOrders orders_;
  std::vector<CBestellPosition> shown_;
  std::vector<CProdukt> products_;
  QImage signature_;
  QButtonGroup* delivery_ = nullptr;
  QButtonGroup* payment_ = nullptr;
  bool exchanging_ = false;
};
