#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByteWriter.h"
#include "ModalDriver.h"
#include "database/slots/DatabaseTables.h"
#include "records/CArchive.h"
#include "records/GlobalConstants.h"

// A database file of the record kind: the header written byte by byte under
// the currency label, then each record in its encoding.
template <typename T>
std::string DatabaseFileBytes(std::vector<T> records, const CStr& currencyLabel) {
  constexpr int type = T::kRecordType;
  ByteWriter header;
  header.U32(static_cast<std::uint32_t>(DatabaseVersions[type]))
      .Str(GlobalConstants::Get().DatabaseMagics[type].Bytes())
      .Str(currencyLabel.Bytes())
      .I32(static_cast<std::int32_t>(records.size()));
  std::string bytes = header.Bytes();
  for (T& record : records) {
    CArchive ar = CArchive::StoreToMemory();
    EXPECT_TRUE(record.Serialize(ar, 0));
    bytes += ar.GetBytes();
  }
  return bytes;
}
