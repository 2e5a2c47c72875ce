#pragma once

#include <QImage>
#include <memory>
#include <vector>

#include "database/orders/CBestellung.h"
#include "records/CBestellPosition.h"
#include "records/CProdukt.h"
#include "ui/CBasisDialog.h"
#include "COrderDialogOrders.h"
#include "OrderDialogRules.h"

class CDatabaseSet;
class CSortListCtrl;
class CTipCtrl;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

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
  static constexpr int kProductList = 1301;
  static constexpr int kPositionList = 1174;
  static constexpr int kAddProduct = order_dialog_rules::kAddProduct;
  static constexpr int kDropPosition = order_dialog_rules::kDropPosition;
  static constexpr int kManualPosition = order_dialog_rules::kManualPosition;
  static constexpr int kEditPosition = order_dialog_rules::kEditPosition;
  static constexpr int kClearList = order_dialog_rules::kClearList;
  static constexpr int kSignature = 1175;
  static constexpr int kLoadSignature = 1176;
  static constexpr int kRemoveSignature = order_dialog_rules::kRemoveSignature;
  static constexpr int kBookDemoStock = order_dialog_rules::kBookDemoStock;
  static constexpr int kLoadCompleted = 1179;
  static constexpr int kSaveCompleted = order_dialog_rules::kSaveCompleted;
  static constexpr int kPrint = order_dialog_rules::kPrint;
  static constexpr int kDemoStock = order_dialog_rules::kDemoStock;
  static constexpr int kRestorePending = order_dialog_rules::kRestorePending;
  static constexpr int kSavePending = order_dialog_rules::kSavePending;
  static constexpr int kCount = 1167;
  static constexpr int kTotalVK = 1138;
  static constexpr int kTotalBV = 1139;
  static constexpr int kTotalPoints = 1140;
  static constexpr int kTotalAmount = 1168;
  static constexpr int kDate = 1160;
  static constexpr int kMonth = 1161;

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

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    totalPrice_ = form.c1138;
    totalBv_ = form.c1139;
    totalPoints_ = form.c1140;
    orderDate_ = form.c1160;
    billingMonth_ = form.c1161;
    positionCount_ = form.c1167;
    grandTotal_ = form.c1168;
    positionList_ = form.c1174;
    picture_ = form.c1175;
    productList_ = form.c1301;
    priceCurrency_ = form.c1366;
    bvCurrency_ = form.c1367;
    totalCurrency_ = form.c1368;
    shippingRadio_ = form.c2200;
    pickupRadio_ = form.c2201;
    transferRadio_ = form.c2300;
    debitRadio_ = form.c2301;
    creditRadio_ = form.c2302;
  }
  QLineEdit* totalPrice_ = nullptr;
  QLineEdit* totalBv_ = nullptr;
  QLineEdit* totalPoints_ = nullptr;
  QDateEdit* orderDate_ = nullptr;
  QComboBox* billingMonth_ = nullptr;
  QLineEdit* positionCount_ = nullptr;
  QLineEdit* grandTotal_ = nullptr;
  CSortListCtrl* positionList_ = nullptr;
  QLabel* picture_ = nullptr;
  CSortListCtrl* productList_ = nullptr;
  QLabel* priceCurrency_ = nullptr;
  QLabel* bvCurrency_ = nullptr;
  QLabel* totalCurrency_ = nullptr;
  QRadioButton* shippingRadio_ = nullptr;
  QRadioButton* pickupRadio_ = nullptr;
  QRadioButton* transferRadio_ = nullptr;
  QRadioButton* debitRadio_ = nullptr;
  QRadioButton* creditRadio_ = nullptr;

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
