#include "COrderDialogOrders.h"

void COrderDialogOrders::Start() {
  pending_.StartNew();
  shown_ = pending_;
  saved_ = pending_;
}

bool COrderDialogOrders::SaveCompleted(const std::string& path) {
  if (!shown_.Save(path, true)) return false;
  pending_.StartNew();
  saved_ = shown_;
  return true;
}

bool COrderDialogOrders::SavePending() {
  if (!shown_.SavePending()) return false;
  saved_ = shown_;
  pending_ = shown_;
  return true;
}
