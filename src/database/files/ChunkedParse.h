#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/threads/ParallelChunks.h"
#include "records/CArchive.h"

// The many records of a large file read on several threads. A quick pass
// over the file finds where each thread's records begin (the records' numbers
// read, their texts passed over) while the records are made beside it; then
// each thread reads its records in their places from its own part of the
// file. The records are those a read on one thread gives; equal texts share
// their bytes within a thread's part.
namespace chunked_parse {

// The byte offsets in the file of the records at the edges, the last one
// where the records end: ar has read the header and goes on to the end of the
// records. Empty when a record refuses the version.
template <typename T>
std::vector<std::uint64_t> FindOffsets(CArchive& ar, int version,
                                       const std::vector<std::size_t>& edges) {
  std::vector<std::uint64_t> offsets;
  offsets.reserve(edges.size());
  ar.SkimTexts();
  T scratch;
  for (std::size_t part = 0; part + 1 < edges.size(); ++part) {
    offsets.push_back(ar.Position());
    for (std::size_t i = edges[part]; i < edges[part + 1]; ++i) {
      if (!scratch.Serialize(ar, version)) return {};
    }
  }
  offsets.push_back(ar.Position());
  return offsets;
}

// Reads `count` records into their places from the bytes [from, to) of the
// file, which they must fill exactly; throws CArchiveException otherwise.
template <typename T>
void ParsePart(const std::string& path, std::uint64_t from, std::uint64_t to, T* records,
               std::size_t count, int version) {
  CArchive part = CArchive::LoadFromFile(path, from, to - from);
  part.ShareEqualTexts();
  for (std::size_t i = 0; i < count; ++i) {
    if (!records[i].Serialize(part, version)) {
      throw CArchiveException(CArchiveException::Reason::kDamaged, path);
    }
  }
  if (part.Remaining() != 0) throw CArchiveException(CArchiveException::Reason::kDamaged, path);
}

// Reads the `count` records after the header ar has read into records (empty,
// with the room reserved that the file's bytes can hold) on `threads`
// threads. False when a record refuses the version; a file that does not hold
// the records throws CArchiveException. The records are made beside the pass
// only as far as the room reaches, so that a damaged count takes no more
// memory than on one thread: past the room, only once the pass has found
// them all.
template <typename T>
bool ParseRecords(CArchive& ar, const std::string& path, std::vector<T>& records,
                  std::size_t count, int version, int threads) {
  const std::vector<std::size_t> edges =
      parallel_chunks::Edges(count, threads, [](std::size_t) { return true; });
  std::vector<std::uint64_t> offsets;
  parallel_chunks::RunSideBySide(
      true, [&] { offsets = FindOffsets<T>(ar, version, edges); },
      [&] { records.resize(std::min(count, records.capacity())); });
  if (offsets.empty()) return false;
  records.resize(count);
  parallel_chunks::RunParts(edges.size() - 1, [&](std::size_t part) {
    ParsePart(path, offsets[part], offsets[part + 1], records.data() + edges[part],
              edges[part + 1] - edges[part], version);
  });
  return true;
}

}  // namespace chunked_parse
