#include "OrderDialogRules.h"

#include <span>

#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"

namespace order_dialog_rules {

bool IsEnabled(int id, const OrderDialogState& s) {
  switch (id) {
    case kAddProduct: return s.canAddProduct;
    case kDropPosition:
    case kEditPosition: return s.positionMarked;
    case kManualPosition: return s.count < CBestellung::kMaxPositions;
    case kClearList:
    case kBookDemoStock: return s.count > 0;
    case kRemoveSignature: return s.hasSignature;
    case kDemoStock: return s.hasProducts;
    case kSaveCompleted:
    case kPrint: return s.valid;
    case kRestorePending:
    case kSavePending: return s.differsFromPending;
    default: return false;
  }
}

bool CanAddProduct(const CBestellung& order, const CProdukt& produkt) {
  return order.FindSlot(CBestellPosition::CBestellPosition_FromProdukt(produkt, 1)) >= 0;
}

CStr CompletedFileName(const CStr& orderNr, const CStr& extension) {
  std::string name = orderNr.Bytes();
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '_';
  }
  return CStr::FromBytes(name) + CStr(".") + extension;
}

void BookIntoDemoStock(CDatabaseSet& set, const CBestellung& order) {
  CEditTransaction edit(set);
  const auto& positions = order.GetPositions();
  set.AddOrderToDemoStock(std::span(positions.data(), static_cast<std::size_t>(order.GetCount())), true);
}

void RefreshProducts(const CProduktArray& stored, std::vector<CProdukt>& products) {
  for (CProdukt& produkt : products) {
    const int index = stored.FindByNumber(produkt.GetBestellNr());
    if (index >= 0) produkt = stored.At(index);
  }
}

}  // namespace order_dialog_rules
