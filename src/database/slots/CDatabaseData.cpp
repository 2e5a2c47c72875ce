#include "database/slots/CDatabaseData.h"

#include "records/GlobalConstants.h"
#include "records/RecordType.h"

void CDatabaseData::SetProgramDir(const std::string& dir) {
  programDir_ = dir;
  if (!programDir_.empty() && programDir_.back() != '/') programDir_ += '/';
}

std::string CDatabaseData::PathOf(int recordType) const {
  if (recordType < 0 || recordType >= kRecordTypeCount) return {};
  return programDir_ + GlobalConstants::Get().DatabaseFileNames[static_cast<std::size_t>(recordType)].Bytes();
}
