#pragma once

class CListDocument;

// Gathers the change notices of the database set during a piece of work that
// may raise several of them (an import replaces the slots and reloads), so
// that the document's lists are rebuilt at most once, at the end of the work.
class CListRebuildBatch {
 public:
  enum class AtEnd {
    kRebuildIfChanged,  // as one notice with every database the notices named
    kRebuild,           // once, notice or not
    kKeep,              // never: the notices change nothing the lists show
  };

  explicit CListRebuildBatch(CListDocument& document, AtEnd atEnd = AtEnd::kRebuildIfChanged);
  ~CListRebuildBatch();
  CListRebuildBatch(const CListRebuildBatch&) = delete;
  CListRebuildBatch& operator=(const CListRebuildBatch&) = delete;

 private:
  CListDocument& document_;
  AtEnd atEnd_;
  int outerChanged_;
  bool outerRebuild_;
};
