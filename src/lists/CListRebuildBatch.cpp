#include "CListRebuildBatch.h"

#include <utility>

#include "CListDocument.h"

CListRebuildBatch::CListRebuildBatch(CListDocument& document, AtEnd atEnd)
    : document_(document),
      atEnd_(atEnd),
      outerChanged_(document.changedInBatch_),
      outerRebuild_(document.rebuildInBatch_) {
  ++document_.openBatches_;
  document_.changedInBatch_ = 0;
  document_.rebuildInBatch_ = false;
}

CListRebuildBatch::~CListRebuildBatch() {
  const int changed = atEnd_ == AtEnd::kKeep ? 0 : document_.changedInBatch_;
  const bool rebuild = atEnd_ == AtEnd::kRebuild || (atEnd_ != AtEnd::kKeep && document_.rebuildInBatch_);
  --document_.openBatches_;
  // An enclosing batch decides for this one's notices as well.
  document_.changedInBatch_ = outerChanged_ | changed;
  document_.rebuildInBatch_ = outerRebuild_ || rebuild;
  if (document_.openBatches_ > 0) return;
  const int flags = std::exchange(document_.changedInBatch_, 0);
  document_.FollowChange(flags, std::exchange(document_.rebuildInBatch_, false));
}
