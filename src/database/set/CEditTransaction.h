#pragma once

#include "database/set/CDatabaseSet.h"

// One user action's changes of the databases, as one unit: the edits made
// while it is open (inserts, replaces, deletes, demo stock, saves of the set)
// gather the databases they changed and those they asked to save, and raise
// no change notice. Commit saves the databases asked for as one save (the
// integrity check and the derived data run once) and raises exactly one
// change notice with every database the action changed or saved. A refused or
// failed save puts the databases whose files were not written back to what
// their files hold, as every save does, and the one notice still follows.
//
// A transaction opened while another is open on the same set joins it: its
// edits become the outer one's, and its Commit leaves the save and the notice
// to the outer Commit. An action therefore opens one around all it does, and
// the helpers it calls may open their own.
//
// A transaction that ends without Commit commits at its end, unless an
// exception ends it: then it saves nothing and raises nothing. One in which
// nothing was edited or saved raises no notice.
class CEditTransaction {
 public:
  explicit CEditTransaction(CDatabaseSet& set);
  ~CEditTransaction();
  CEditTransaction(const CEditTransaction&) = delete;
  CEditTransaction& operator=(const CEditTransaction&) = delete;

  // Whether this transaction joined one already open.
  bool IsJoined() const { return joined_; }
  // Saves and raises the notice (the outermost transaction only; a joined
  // one does nothing). True when every database asked for was written (also
  // when none was asked for); a joined transaction answers true, and the
  // outer Commit tells.
  bool Commit();
  // After Commit: the databases whose files the save wrote. A joined
  // transaction answers with those its action asked to save so far.
  int GetWrittenFlags() const;

 private:
  // Ends the outermost transaction's hold on the set; what it gathered.
  CDatabaseSet::OpenEdit Close();

  CDatabaseSet& set_;
  bool joined_;
  int exceptions_;  // uncaught when it was opened
  bool committed_ = false;
  bool saved_ = true;
  int written_ = 0;
};
