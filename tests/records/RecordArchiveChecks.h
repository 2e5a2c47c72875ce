#pragma once

#include <gtest/gtest.h>

#include <string>

#include "records/CArchive.h"

// Archive checks shared by the tests of the stored record types.

// Loads a record from the bytes with the version; every byte must be used.
template <typename T>
T LoadRecord(const std::string& bytes, int version = T::kCurrentVersion) {
  T record;
  CArchive in = CArchive::LoadFromBytes(bytes);
  EXPECT_TRUE(record.Serialize(in, version));
  EXPECT_EQ(in.Remaining(), 0u) << "bytes left after the record";
  return record;
}

// What the record writes (always the current layout).
template <typename T>
std::string StoreRecord(T record) {
  CArchive out = CArchive::StoreToMemory();
  EXPECT_TRUE(record.Serialize(out, 0));
  return out.GetBytes();
}

// Every proper prefix of a record's bytes ends in the archive's failure.
template <typename T>
void ExpectEveryTruncationFails(const std::string& bytes, int version = T::kCurrentVersion) {
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    T record;
    CArchive in = CArchive::LoadFromBytes(bytes.substr(0, size));
    EXPECT_THROW(record.Serialize(in, version), CArchiveException) << size << " bytes";
  }
}

// A list count that cannot be right fails as damage.
template <typename T>
void ExpectDamaged(const std::string& bytes, int version = T::kCurrentVersion) {
  T record;
  CArchive in = CArchive::LoadFromBytes(bytes);
  try {
    record.Serialize(in, version);
    ADD_FAILURE() << "accepted a damaged record";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.GetReason(), CArchiveException::Reason::kDamaged);
  }
}
