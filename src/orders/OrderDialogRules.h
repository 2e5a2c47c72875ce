#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "database/orders/CBestellung.h"
#include "records/CProdukt.h"
#include "text/CStr.h"

class CDatabaseSet;
class CProduktArray;

// Where a file dialog opens: its folder (ending in "/") and the name shown.
struct FileStart {
  CStr folder;
  CStr name;
};

// What the enabling of the order dialog's controls depends on.
struct OrderDialogState {
  int count = 0;                    // positions in the order
  bool valid = false;               // the order may be printed and saved
  bool differsFromPending = false;  // it differs from the unfinished order
  bool positionMarked = false;
  bool canAddProduct = false;       // a product is marked and the order takes it
  bool hasSignature = false;
  bool hasProducts = false;
};

// Which of the order dialog's buttons are enabled.
struct OrderDialogControls {
  bool addProduct = false;
  bool dropPosition = false;
  bool manualPosition = false;
  bool editPosition = false;
  bool clearList = false;
  bool removeSignature = false;
  bool demoStock = false;
  bool bookDemoStock = false;
  bool saveCompleted = false;
  bool print = false;
  bool restorePending = false;
  bool savePending = false;
};

// The order dialog's decisions that need none of its controls: which of its
// buttons are enabled, whether the order takes a product, what its header's
// choices show and keep, the completed order's file name, the product the
// demo stock opens on, when the order is offered for booking into the demo
// stock, the booking and the products shown again after it.
namespace order_dialog_rules {

// The buttons enabled in the state.
OrderDialogControls ControlsFor(const OrderDialogState& state);

// The state of the order against the unfinished one, with what the lists
// show: a marked position, a marked product the order takes, any products.
OrderDialogState StateOf(const CBestellung& order, const CBestellung& pending, bool positionMarked,
                         bool canAddProduct, bool hasProducts);

// Whether the order takes one unit of the product (a free slot, or the
// product's own position with room for it).
bool CanAddProduct(const CBestellung& order, const CProdukt& produkt);

// Adds one unit of the product to the order: the index of its position, or
// the order's reason for refusing it (negative; the order then unchanged).
int AddProduct(CBestellung& order, const CProdukt& produkt);

// The position a manual one starts as (one unit, all else empty); nothing
// while the order holds the most positions it may.
std::optional<CBestellPosition> NewManualPosition(const CBestellung& order);

// Puts the edited position in place of the one at the index of the order
// and sorts the order; the edited position's index after that.
int ReplacePosition(CBestellung& order, int index, const CBestellPosition& edited);

// What a refused product shows: without a marked product, or with no place
// left for it in the order.
CStr ProductRefusal(bool productMarked);

// The row of a list the dialog acts on: the first of the marked rows; -1
// without one, or when it lies beyond the rows shown.
int MarkedRow(std::span<const int> marked, std::size_t shown);

// The index in the order of the position shown in the row (of the positions
// as shown, which the list may have sorted); nothing without a marked row
// (-1) or when the order no longer holds the row's position.
std::optional<int> ShownPositionIndex(const CBestellung& order, std::span<const CBestellPosition> shown,
                                      int row);

// Removes the position shown in the row (of the positions as shown) from the
// order. The index in the order of the row that followed it, or of the one
// before it when the last row went (-1 when none is left); nothing when the
// row's position is not in the order, which then stays as it was.
std::optional<int> DropPosition(CBestellung& order, std::span<const CBestellPosition> shown, int row);
// Removes every position of the order.
void ClearPositions(CBestellung& order);

// The file name a completed order is offered under: its number with every
// "/" and "\" turned into "_", and the extension.
CStr CompletedFileName(const CStr& orderNr, const CStr& extension);

// Where choosing a signature starts: the folder and name of the order's
// signature file, or the signature folder with "*.bmp" when it has none.
FileStart SignatureStart(const CStr& signaturePath, const CStr& signatureFolder);

// The tip of the signature picture: the signature's path, one longer than
// 78 characters cut to "..." and its last 75.
CStr SignatureTip(const CStr& signaturePath);

// The index the billing month shows at among the count of months; -1
// (nothing selected) for a month out of range.
int ShownMonth(int month, int count);
// What a choice of the header (the billing month, the delivery, the payment)
// reads back: the chosen code, or the one it had while nothing is chosen
// (-1).
std::int32_t TakenChoice(int chosen, std::int32_t kept);

// The order number the demo stock dialog opens on: the product in the row
// of the products as shown, empty without a marked one (-1).
CStr DemoStockPreselection(const std::vector<CProdukt>& products, int row);
// Only a printout that went through offers to book the order into the demo
// stock; a cancelled or failed one asks nothing.
bool OffersBookingAfterPrint(bool printed);

// Adds the order's positions to the demo stock, in one save.
void BookIntoDemoStock(CDatabaseSet& set, const CBestellung& order);
// Each product as the database now holds it (one that is gone stays as it was).
void RefreshProducts(const CProduktArray& stored, std::vector<CProdukt>& products);

}  // namespace order_dialog_rules
