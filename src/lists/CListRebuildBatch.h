#pragma once

class CListDocument;

// Gathers the change notices of the database set during a piece of work that
// may raise several of them (an import replaces the slots and saves), so that
// the document's lists are rebuilt at most once, at the end of the work.
class CListRebuildBatch {
 public:
  enum class AtEnd {
    kRebuildIfChanged,  // once, when a notice came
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
  bool outerChanged_;
};
