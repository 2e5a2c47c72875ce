#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "database/files/DatabaseFile.h"
#include "platform/TestPlatform.h"
#include "records/CArchive.h"
#include "records/GlobalConstants.h"

// Feeds one input as a database file to the program's reader, exactly as it
// would lie in the program folder. Every box is answered with its first
// button (shorten the database, save the upgraded file), the currency
// question is declined. A file the reader accepts must be written and read
// back to the same records.
namespace database_fuzz {

template <typename Slot>
using RecordOf = std::remove_cvref_t<decltype(std::declval<Slot&>().At(0))>;

// What each record in use writes, in byte order: equal for two slots that
// hold the same records, whatever order the sort left equal keys in.
template <typename T>
std::vector<std::string> StoredRecords(CRecordSlot<T>& slot) {
  std::vector<std::string> stored;
  stored.reserve(static_cast<std::size_t>(slot.GetCount()));
  for (int i = 0; i < slot.GetCount(); ++i) {
    CArchive ar = CArchive::StoreToMemory();
    slot.At(i).Serialize(ar, 0);
    stored.push_back(ar.GetBytes());
  }
  std::sort(stored.begin(), stored.end());
  return stored;
}

template <typename Slot>
void CheckAccepted(Slot& slot) {
  constexpr int type = RecordOf<Slot>::kRecordType;
  FUZZ_CHECK(slot.GetCount() >= 0 && slot.GetCount() <= DatabaseCapacities[type],
             "the records read stay within the capacity");
  FUZZ_CHECK(slot.GetAllocated() == slot.GetCount() + CRecordSlot<RecordOf<Slot>>::kGrowBy,
             "a read block holds 50 spare records");
}

// Writes what was read to a second file, reads that back without a single
// box and compares the records and the currency label.
template <typename Slot>
void CheckRoundTrip(Slot& slot, TestPlatform& platform, const std::string& copyPath) {
  FUZZ_CHECK(WriteDatabase(slot, copyPath), "a database that was read can be written");
  platform.prompts.Reset();
  Slot again;
  FUZZ_CHECK(ReadDatabase(again, copyPath), "a written database reads back");
  FUZZ_CHECK(platform.prompts.Boxes().empty(), "a written database reads back without a box");
  FUZZ_CHECK(again.GetCurrencyLabel() == slot.GetCurrencyLabel(), "the currency label survives");
  FUZZ_CHECK(again.GetCount() == slot.GetCount(), "every record survives");
  FUZZ_CHECK(StoredRecords(again) == StoredRecords(slot), "the records read back unchanged");
}

template <typename Slot>
int FuzzDatabaseReader(const std::uint8_t* data, std::size_t size) {
  constexpr int type = RecordOf<Slot>::kRecordType;
  const std::string name = GlobalConstants::Get().DatabaseFileNames[type].Bytes();
  const FuzzScratch& scratch = FuzzScratch::Get();
  const std::string path = scratch.PathOf(name);
  FuzzScratch::WriteFile(path, data, size);

  TestPlatform platform;
  platform.currency.Decline();
  Slot slot;
  if (!ReadDatabase(slot, path)) {
    FUZZ_CHECK(slot.GetCount() == 0 && slot.GetAllocated() == 0,
               "a refused file leaves the database empty");
    return 0;
  }
  CheckAccepted(slot);
  CheckRoundTrip(slot, platform, scratch.PathOf("copy-" + name));
  return 0;
}

}  // namespace database_fuzz
