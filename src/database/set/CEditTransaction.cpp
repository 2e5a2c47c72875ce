#include "database/set/CEditTransaction.h"

#include <exception>

CEditTransaction::CEditTransaction(CDatabaseSet& set)
    : set_(set), joined_(set.openEdit_.depth > 0), exceptions_(std::uncaught_exceptions()) {
  ++set_.openEdit_.depth;
}

// An action cut short by an exception (the end of the program after a failed
// check, a lack of memory) saves nothing and raises no notice on the way out.
CEditTransaction::~CEditTransaction() {
  if (!committed_ && std::uncaught_exceptions() > exceptions_) {
    committed_ = true;
    if (!joined_) Close();
  }
  if (!committed_) {
    try {
      Commit();
    } catch (...) {
      // A destructor may not throw: what could not be saved stays unsaved,
      // as after any failed save.
    }
  }
  if (joined_) --set_.openEdit_.depth;
}

CDatabaseSet::OpenEdit CEditTransaction::Close() {
  const CDatabaseSet::OpenEdit edit = set_.openEdit_;
  set_.openEdit_ = CDatabaseSet::OpenEdit{};
  set_.openEdit_.depth = edit.depth - 1;
  return edit;
}

// The outermost transaction closes before it saves: what the save's
// questions and the notice's listeners change is an action of its own.
bool CEditTransaction::Commit() {
  if (committed_) return saved_;
  committed_ = true;
  if (joined_) return saved_;
  const CDatabaseSet::OpenEdit edit = Close();
  if (edit.saveAsked) {
    saved_ = set_.Store(edit.saveFlags);
    written_ = set_.GetLastWrittenFlags();
  }
  if (edit.touched) set_.NotifyChanged(edit.changedFlags | edit.saveFlags);
  return saved_;
}

int CEditTransaction::GetWrittenFlags() const {
  return joined_ ? set_.openEdit_.saveFlags : written_;
}
