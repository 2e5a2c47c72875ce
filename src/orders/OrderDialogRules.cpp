#include "OrderDialogRules.h"

#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"

namespace order_dialog_rules {

namespace {

constexpr int kLongestTipPath = 78;
constexpr int kTipPathTail = 75;

// A product's position of one unit, as the order takes it.
CBestellPosition OneUnitOf(const CProdukt& produkt) {
  return CBestellPosition::CBestellPosition_FromProdukt(produkt, 1);
}

}  // namespace

OrderDialogControls ControlsFor(const OrderDialogState& s) {
  OrderDialogControls controls;
  controls.addProduct = s.canAddProduct;
  controls.dropPosition = s.positionMarked;
  controls.editPosition = s.positionMarked;
  controls.manualPosition = s.count < CBestellung::kMaxPositions;
  controls.clearList = s.count > 0;
  controls.bookDemoStock = s.count > 0;
  controls.removeSignature = s.hasSignature;
  controls.demoStock = s.hasProducts;
  controls.saveCompleted = s.valid;
  controls.print = s.valid;
  controls.restorePending = s.differsFromPending;
  controls.savePending = s.differsFromPending;
  return controls;
}

OrderDialogState StateOf(const CBestellung& order, const CBestellung& pending, bool positionMarked,
                         bool canAddProduct, bool hasProducts) {
  OrderDialogState state;
  state.count = order.GetCount();
  state.valid = order.IsValid();
  state.differsFromPending = order != pending;
  state.positionMarked = positionMarked;
  state.canAddProduct = canAddProduct;
  state.hasSignature = !order.GetStoredSignaturePath().IsEmpty();
  state.hasProducts = hasProducts;
  return state;
}

bool CanAddProduct(const CBestellung& order, const CProdukt& produkt) {
  return order.FindSlot(OneUnitOf(produkt)) >= 0;
}

int AddProduct(CBestellung& order, const CProdukt& produkt) {
  return order.AddPosition(OneUnitOf(produkt));
}

std::optional<CBestellPosition> NewManualPosition(const CBestellung& order) {
  if (order.GetCount() >= CBestellung::kMaxPositions) return std::nullopt;
  CBestellPosition position;
  position.SetEinheiten(1);
  return position;
}

int ReplacePosition(CBestellung& order, int index, const CBestellPosition& edited) {
  order.SetPosition(index, edited);
  return order.SortPositions(index);
}

CStr ProductRefusal(bool productMarked) {
  return CStr(productMarked ? "Die Bestellung hat keinen Platz mehr" : "Bitte zuerst ein Produkt markieren");
}

int MarkedRow(std::span<const int> marked, std::size_t shown) {
  if (marked.empty() || marked.front() < 0 || marked.front() >= static_cast<int>(shown)) return -1;
  return marked.front();
}

std::optional<int> ShownPositionIndex(const CBestellung& order, std::span<const CBestellPosition> shown,
                                      int row) {
  if (row < 0 || row >= static_cast<int>(shown.size())) return std::nullopt;
  const int index = order.FindPosition(shown[static_cast<std::size_t>(row)]);
  if (index < 0) return std::nullopt;
  return index;
}

std::optional<int> DropPosition(CBestellung& order, std::span<const CBestellPosition> shown, int row) {
  const std::optional<int> index = ShownPositionIndex(order, shown, row);
  if (!index) return std::nullopt;
  const int nextRow = row + 1 < static_cast<int>(shown.size()) ? row + 1 : row - 1;
  const CBestellPosition next = nextRow >= 0 ? shown[static_cast<std::size_t>(nextRow)] : CBestellPosition();
  order.RemovePosition(*index);
  return nextRow >= 0 ? order.FindPosition(next) : -1;
}

void ClearPositions(CBestellung& order) {
  while (order.GetCount() > 0) order.RemovePosition(order.GetCount() - 1);
}

CStr CompletedFileName(const CStr& orderNr, const CStr& extension) {
  std::string name = orderNr.Bytes();
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '_';
  }
  return CStr::FromBytes(name) + CStr(".") + extension;
}

FileStart SignatureStart(const CStr& signaturePath, const CStr& signatureFolder) {
  if (signaturePath.IsEmpty()) return {signatureFolder, CStr("*.bmp")};
  const int slash = signaturePath.ReverseFind('/');
  return {signaturePath.Left(slash + 1), signaturePath.Mid(slash + 1)};
}

CStr SignatureTip(const CStr& signaturePath) {
  if (signaturePath.GetLength() <= kLongestTipPath) return signaturePath;
  return CStr("...") + signaturePath.Right(kTipPathTail);
}

int ShownMonth(int month, int count) { return month >= 0 && month < count ? month : -1; }

std::int32_t TakenChoice(int chosen, std::int32_t kept) { return chosen >= 0 ? chosen : kept; }

CStr DemoStockPreselection(const std::vector<CProdukt>& products, int row) {
  if (row < 0 || row >= static_cast<int>(products.size())) return CStr();
  return products[static_cast<std::size_t>(row)].GetBestellNr();
}

bool OffersBookingAfterPrint(bool printed) { return printed; }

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
