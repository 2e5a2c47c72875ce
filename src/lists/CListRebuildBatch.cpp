#include "CListRebuildBatch.h"

#include "CListDocument.h"

CListRebuildBatch::CListRebuildBatch(CListDocument& document, AtEnd atEnd)
    : document_(document), atEnd_(atEnd), outerChanged_(document.changedInBatch_) {
  ++document_.openBatches_;
  document_.changedInBatch_ = false;
}

CListRebuildBatch::~CListRebuildBatch() {
  const bool rebuild = atEnd_ == AtEnd::kRebuild ||
                       (atEnd_ == AtEnd::kRebuildIfChanged && document_.changedInBatch_);
  --document_.openBatches_;
  // An enclosing batch decides for this one's notices as well.
  document_.changedInBatch_ = outerChanged_ || rebuild;
  if (document_.openBatches_ > 0 || !document_.changedInBatch_) return;
  document_.changedInBatch_ = false;
  document_.RebuildLists();
}
