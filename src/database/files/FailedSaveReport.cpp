#include "database/files/FailedSaveReport.h"

#include <algorithm>
#include <limits>

#include "database/files/DatabaseMessages.h"

namespace {

// Keys of failures without a system error, apart from every error number
// and from the program's own causes passed as one (kNotRegularFile).
constexpr int kOutOfMemoryKey = std::numeric_limits<int>::min();
int KeyOfReason(CArchiveException::Reason reason) { return -2 - static_cast<int>(reason); }

}  // namespace

FailedSaveReport::Cause FailedSaveReport::Cause::Of(const CArchiveException& failure) {
  const int error = failure.GetErrorCode();
  return {failure.what(), error != 0 ? error : KeyOfReason(failure.GetReason())};
}

FailedSaveReport::Cause FailedSaveReport::Cause::OutOfMemory() { return {kOutOfMemoryText, kOutOfMemoryKey}; }

void FailedSaveReport::AddFailure(int recordType, const Cause& cause) {
  const bool known = std::any_of(causes_.begin(), causes_.end(),
                                 [&](const Failure& told) { return told.cause.key == cause.key; });
  if (!known) causes_.push_back({recordType, cause});
}

void FailedSaveReport::AddUnsaved(int recordType) {
  if (std::find(unsaved_.begin(), unsaved_.end(), recordType) == unsaved_.end()) {
    unsaved_.push_back(recordType);
  }
}

void FailedSaveReport::Tell() const {
  for (const Failure& failure : causes_) ReportSaveCause(failure.recordType, failure.cause.text.c_str());
  if (!unsaved_.empty()) ReportDatabasesNotSaved(unsaved_);
}
