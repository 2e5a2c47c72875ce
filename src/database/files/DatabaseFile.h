#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "database/files/ChunkedParse.h"
#include "database/files/ChunkedStore.h"
#include "database/files/DatabaseMessages.h"
#include "database/files/FileImage.h"
#include "database/slots/CRecordSlot.h"
#include "database/slots/DatabaseTables.h"
#include "database/threads/ParallelChunks.h"
#include "platform/CurrencyQuestion.h"
#include "platform/Platform.h"
#include "records/CArchive.h"
#include "records/GlobalConstants.h"
#include "records/SafeFileWriter.h"

// One database file: the version, the magic, the currency label, the count,
// then the records, each in its type's archive layout.

namespace database_file {

template <typename T>
void StoreRange(CArchive& ar, std::vector<T>& block, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) block[i].Serialize(ar, 0);
}

// Stores the first `count` records of the block, a large count on several
// threads (storing only reads the records), the same bytes.
template <typename T>
void StoreRecords(CArchive& ar, std::vector<T>& block, std::size_t count) {
  const int threads = parallel_chunks::ThreadsFor(count);
  if (threads == 1) {
    StoreRange(ar, block, 0, count);
    return;
  }
  const auto store = [&block](CArchive& piece, std::size_t begin, std::size_t end) {
    StoreRange(piece, block, begin, end);
  };
  ChunkedStore(ar, count, store, threads).Run();
}

}  // namespace database_file

namespace database_file {

template <typename T>
void StoreHeader(CArchive& ar, int count, const CStr& currencyLabel) {
  constexpr int type = T::kRecordType;
  ar.Write<std::uint32_t>(static_cast<std::uint32_t>(DatabaseVersions[type]));
  ar.WriteString(GlobalConstants::Get().DatabaseMagics[type]);
  ar.WriteString(currencyLabel);
  ar.Write<std::int32_t>(count);
}

// Stores records [begin, end) into a memory archive, whose buffer is sized
// once by the bytes of the first few records. Storing only reads a record.
template <typename T>
void StorePart(CArchive& ar, const std::vector<T>& block, std::size_t begin, std::size_t end) {
  constexpr std::size_t kSample = 64;
  const std::size_t sampled = std::min(end, begin + kSample);
  const std::size_t before = ar.GetBytes().size();
  for (std::size_t i = begin; i < sampled; ++i) const_cast<T&>(block[i]).Serialize(ar, 0);
  if (sampled < end) {
    const std::size_t perRecord = (ar.GetBytes().size() - before) / (sampled - begin) + 1;
    const std::size_t rest = perRecord * (end - sampled);
    ar.Reserve(rest + rest / 8);
  }
  for (std::size_t i = sampled; i < end; ++i) const_cast<T&>(block[i]).Serialize(ar, 0);
}

// The whole file in memory: the header and the first `count` records of the
// block, a large count stored in chunks on several threads (one part each),
// the bytes of a single pass either way.
template <typename T>
FileImage StoreImage(const std::vector<T>& block, int count, const CStr& currencyLabel) {
  const auto records = static_cast<std::size_t>(std::max(count, 0));
  const int threads = parallel_chunks::ThreadsFor(records);
  FileImage image(threads == 1 ? 1 : 1 + static_cast<std::size_t>(threads));
  StoreHeader<T>(image.Part(0), count, currencyLabel);
  if (threads == 1) {
    StorePart(image.Part(0), block, 0, records);
    return image;
  }
  const std::vector<std::size_t> edges =
      parallel_chunks::Edges(records, threads, [](std::size_t) { return true; });
  // A failure is thrown as on one thread: that of the first chunk in order.
  parallel_chunks::RunChunks(edges, [&](std::size_t begin, std::size_t end) {
    const auto chunk = static_cast<std::size_t>(
        std::upper_bound(edges.begin(), edges.end(), begin) - edges.begin());
    StorePart(image.Part(chunk), block, begin, end);
  });
  return image;
}

}  // namespace database_file

// Writes the header and the first `count` records into an archive; throws
// CArchiveException on failure.
template <typename T>
void StoreDatabase(CArchive& ar, std::vector<T>& block, int count, const CStr& currencyLabel) {
  database_file::StoreHeader<T>(ar, count, currencyLabel);
  database_file::StoreRecords(ar, block, static_cast<std::size_t>(std::max(count, 0)));
}

// Writes a database file by safe replace: on failure the old file stays as
// it was, the user is told, and the result is false. The file's bytes are
// stored in memory first and written in one call.
template <typename T>
bool WriteDatabase(const std::vector<T>& block, int count, const std::string& path,
                   const CStr& currencyLabel) {
  constexpr int type = T::kRecordType;
  try {
    FileImage image = database_file::StoreImage(block, count, currencyLabel);
    SafeFileWriter file(path);
    image.WriteTo(file);
    file.Commit();
    return true;
  } catch (const CArchiveException& e) {
    ReportSaveFailure(type, e.what());
  } catch (const std::bad_alloc&) {
    ReportSaveFailure(type, kOutOfMemoryText);
  }
  return false;
}

template <typename T>
bool WriteDatabase(const CRecordSlot<T>& slot, const std::string& path) {
  return WriteDatabase(slot.Block(), slot.GetCount(), path, slot.GetCurrencyLabel());
}

namespace database_file {

// How a file is read: at loading the user decides what is to be done with
// an overlong or converted file; reading it again repeats those decisions
// without asking and writes nothing. A quiet read tells nobody anything and
// gives up wherever the user would be told or asked something.
enum class ReadMode { kLoad, kReread, kQuiet };

// What the header and records of a file gave.
template <typename T>
struct Contents {
  std::uint32_t version = 0;
  CStr currencyLabel;
  std::vector<T> records;
};

// Reads the count and checks it against the capacity (asking the user when
// loading, shortening without a question when reading again) and against the
// bytes left. False when the user declines to shorten.
template <typename T>
bool ReadCount(CArchive& ar, int& count, ReadMode mode) {
  constexpr int type = T::kRecordType;
  count = ar.Read<std::int32_t>();
  if (count > DatabaseCapacities[type]) {
    if (mode == ReadMode::kQuiet) return false;
    if (mode == ReadMode::kLoad && !AskShortenDatabase(type, count, DatabaseCapacities[type])) {
      return false;
    }
    count = DatabaseCapacities[type];
  }
  // Every record takes at least one byte: a count the file cannot hold is damage.
  ar.CheckCount(count, 1);
  return true;
}

// The bytes a record of the current layout takes with every text empty.
template <typename T>
std::size_t EmptyRecordBytes() {
  static const std::size_t bytes = [] {
    CArchive ar = CArchive::StoreToMemory();
    T().Serialize(ar, 0);
    return ar.GetBytes().size();
  }();
  return bytes;
}

// The records to make room for before reading `count` of them, with the
// slot's spare records after them: no more than the bytes left can hold at
// half the size of an empty record (older layouts and records that leave a
// part out are shorter), so a damaged count never allocates much more than
// the file holds. Past that the block grows with the records actually read.
template <typename T>
std::size_t RoomToReserve(int count, std::uint64_t remaining) {
  const std::uint64_t least = std::max<std::size_t>(EmptyRecordBytes<T>() / 2, 1);
  const std::uint64_t fits = remaining / least;
  return static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(count), fits)) +
         CRecordSlot<T>::kGrowBy;
}

// Reads the header and the count of a database file; false after the user
// was told why it was refused.
template <typename T>
bool ParseHead(CArchive& ar, const std::string& path, Contents<T>& contents, int& count,
               ReadMode mode) {
  constexpr int type = T::kRecordType;
  contents.version = ar.Read<std::uint32_t>();
  const CStr magic = ar.ReadString();
  contents.currencyLabel = ar.ReadString();
  if (magic != GlobalConstants::Get().DatabaseMagics[type]) {
    if (mode != ReadMode::kQuiet) ReportWrongMagic(type, path);
    return false;
  }
  return ReadCount<T>(ar, count, mode);
}

// The version the records of the file are read in.
template <typename T>
int RecordVersion(const Contents<T>& contents) {
  return static_cast<int>(std::min<std::uint32_t>(contents.version, 0x7FFFFFFF));
}

// Reads the `count` records after the header; false after the user was told
// why they were refused.
template <typename T>
bool ParseRecords(CArchive& ar, Contents<T>& contents, int count, ReadMode mode) {
  const int version = RecordVersion(contents);
  // Each record is read in its place in the block, never copied or moved;
  // equal texts of the file share their bytes.
  contents.records.reserve(RoomToReserve<T>(count, ar.Remaining()));
  ar.ShareEqualTexts();
  for (int i = 0; i < count; ++i) {
    if (!contents.records.emplace_back().Serialize(ar, version)) {
      if (mode != ReadMode::kQuiet) ReportIncompatibleVersion(T::kRecordType);
      return false;
    }
  }
  return true;
}

// Parses a database file; false after the user was told why it was refused.
template <typename T>
bool Parse(CArchive& ar, const std::string& path, Contents<T>& contents, ReadMode mode) {
  int count = 0;
  return ParseHead(ar, path, contents, count, mode) && ParseRecords(ar, contents, count, mode);
}

// Reads the records after the header without a word to the user, many of
// them on several threads (see chunked_parse); false when they cannot be read.
template <typename T>
bool ParseRecordsQuietly(CArchive& ar, const std::string& path, Contents<T>& contents, int count) {
  const int threads = parallel_chunks::ThreadsFor(static_cast<std::size_t>(count));
  if (threads == 1) return ParseRecords(ar, contents, count, ReadMode::kQuiet);
  contents.records.reserve(RoomToReserve<T>(count, ar.Remaining()));
  return chunked_parse::ParseRecords(ar, path, contents.records, static_cast<std::size_t>(count),
                                     RecordVersion(contents), threads);
}

// Reads and parses a whole file; false after the user was told why it was refused.
template <typename T>
bool ReadContents(const std::string& path, Contents<T>& contents, ReadMode mode) {
  constexpr int type = T::kRecordType;
  try {
    CArchive ar = CArchive::LoadFromFile(path);
    return Parse(ar, path, contents, mode);
  } catch (const CArchiveException& e) {
    ReportLoadFailure(type, e.what());
  } catch (const std::bad_alloc&) {
    ReportLoadFailure(type, kOutOfMemoryText);
  }
  return false;
}

// Gives the slot the records read, sorted by its keys, with room for more
// (within the room reserved while parsing, so the block is not moved).
template <typename T>
void AdoptContents(CRecordSlot<T>& slot, Contents<T>& contents) {
  const int count = static_cast<int>(contents.records.size());
  contents.records.resize(contents.records.size() + CRecordSlot<T>::kGrowBy);
  slot.Adopt(std::move(contents.records), count);
  slot.Sort();
}

// Whether the amounts of the file are in another currency than the program's.
template <typename T>
bool IsForeignCurrency(const Contents<T>& contents) {
  constexpr int type = T::kRecordType;
  return HasCurrencyLabel(type) && contents.currencyLabel != CurrencyLabelOf(type);
}

template <typename T>
void ApplyFactors(CRecordSlot<T>& slot, const typename CRecordSlot<T>::CurrencyFactors& factors) {
  for (int i = 0; i < slot.GetCount(); ++i) {
    slot.At(i).ConvertCurrency(factors.multiplier, factors.divisor);
  }
}

// Converts the amounts of a file stored in another currency when the user
// gives the factors, which the slot keeps; the slot keeps the stored label
// otherwise.
template <typename T>
void ConvertCurrency(CRecordSlot<T>& slot, const std::string& path, const Contents<T>& contents) {
  constexpr int type = T::kRecordType;
  typename CRecordSlot<T>::CurrencyFactors factors;
  if (!Platform::GetCurrencyQuestion().Ask(contents.currencyLabel, DatabaseName(type),
                                           factors.multiplier, factors.divisor)) {
    slot.SetCurrencyLabel(contents.currencyLabel);
    return;
  }
  ApplyFactors(slot, factors);
  slot.SetLoadFactors(factors);
  if (contents.version == static_cast<std::uint32_t>(DatabaseVersions[type]) &&
      AskSaveConverted(type)) {
    WriteDatabase(slot, path);
  }
}

}  // namespace database_file

// Reads a database file into the slot and sorts it by the slot's keys. The
// slot is emptied first; on any failure it stays empty and the user has been
// told why. An older file or one in another currency is upgraded or
// converted, and written back when the user agrees.
template <typename T>
bool ReadDatabase(CRecordSlot<T>& slot, const std::string& path) {
  constexpr int type = T::kRecordType;
  slot.Clear();
  database_file::Contents<T> contents;
  if (!database_file::ReadContents(path, contents, database_file::ReadMode::kLoad)) return false;
  database_file::AdoptContents(slot, contents);
  if (database_file::IsForeignCurrency(contents)) {
    database_file::ConvertCurrency(slot, path, contents);
  }
  if (contents.version != static_cast<std::uint32_t>(DatabaseVersions[type]) &&
      AskSaveUpgraded(type)) {
    WriteDatabase(slot, path);
  }
  return true;
}

// Reads a file of the current version in the program's currency into the
// slot, sorted by its keys, without a word to the user and without the
// platform: true when it was read so. Anything else (a missing, damaged,
// older, overlong or converted file, too little memory) leaves it to
// ReadDatabase, which tells and asks what is to be told and asked; the slot
// is then in no particular state. Safe on any thread for a slot of its own.
template <typename T>
bool ReadDatabaseQuietly(CRecordSlot<T>& slot, const std::string& path) {
  try {
    database_file::Contents<T> contents;
    CArchive ar = CArchive::LoadFromFile(path);
    int count = 0;
    if (!database_file::ParseHead(ar, path, contents, count, database_file::ReadMode::kQuiet) ||
        contents.version != static_cast<std::uint32_t>(DatabaseVersions[T::kRecordType]) ||
        database_file::IsForeignCurrency(contents) ||
        !database_file::ParseRecordsQuietly(ar, path, contents, count)) {
      return false;
    }
    slot.Clear();
    database_file::AdoptContents(slot, contents);
    return true;
  } catch (...) {
    return false;
  }
}

// Reads the slot's file again, as its last load left the slot, without asking
// and without writing: a count over the capacity is shortened, and a file
// still in another currency is converted with the factors of that load (none
// when the user declined). The slot changes only when the read succeeds;
// false after the user was told why it failed.
template <typename T>
bool RereadDatabase(CRecordSlot<T>& slot, const std::string& path) {
  database_file::Contents<T> contents;
  if (!database_file::ReadContents(path, contents, database_file::ReadMode::kReread)) return false;
  database_file::AdoptContents(slot, contents);
  slot.SetCurrencyLabel(CurrencyLabelOf(T::kRecordType));
  if (!database_file::IsForeignCurrency(contents)) return true;
  if (slot.GetLoadFactors()) {
    database_file::ApplyFactors(slot, *slot.GetLoadFactors());
  } else {
    slot.SetCurrencyLabel(contents.currencyLabel);
  }
  return true;
}
