#pragma once

#include <string>

#include "database/orders/CBestellung.h"

// The three orders of the order dialog and how a save or a restore moves
// them: the shown order that the controls edit, the saved state that the
// close warning compares it with, and the unfinished order that restoring
// returns to and that the enabling of restoring and saving it compares with.
class COrderDialogOrders {
 public:
  // Starts from the unfinished order (telling the user when it cannot be
  // read) with today's date and the next free order number; it is shown and
  // counts as saved.
  void Start();

  CBestellung& Shown() { return shown_; }
  const CBestellung& Shown() const { return shown_; }
  const CBestellung& Saved() const { return saved_; }
  const CBestellung& Pending() const { return pending_; }

  // The shown order as it stands counts as saved (it was shown whole).
  void TakeShownAsSaved() { saved_ = shown_; }
  // Saves the shown order as a completed order to the file. When it was
  // written the unfinished order starts anew (the next free number) and the
  // shown order counts as saved; a failed save has told the user and
  // changes nothing.
  bool SaveCompleted(const std::string& path);
  // Saves the shown order as the unfinished order; when it was written it is
  // the saved state and the unfinished order, else nothing changes.
  bool SavePending();
  // The unfinished order is shown again; it counts as saved once shown whole.
  void RestorePending() { shown_ = pending_; }

  // Whether the shown order differs from the saved state: closing warns then.
  bool IsDirty() const { return shown_ != saved_; }

 private:
  CBestellung shown_;
  CBestellung saved_;
  CBestellung pending_;
};
