#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/PickedFile.h"
#include "records/RecordType.h"

class CArchive;
class SafeFileWriter;

// The export container: one file that holds the eight database files byte
// for byte. A header line of 14 characters and a line feed, then for each
// database in slot order a 32-bit little-endian length and that many bytes
// of the file as it lies on disk. A length of 0 stands for an empty
// database. The older container ("pelk-extdbase") holds only the first
// seven databases; it is read but never written.
namespace backup_container {

inline constexpr std::string_view kHeader = "pelk-extdbase8";
inline constexpr std::string_view kOldHeader = "pelk-extdbase";
// The header line is read up to its line feed, but never further than this.
inline constexpr std::size_t kHeaderBound = 16;

// The databases in the order of the container (slot order).
inline constexpr std::array<int, 8> kSlotTypes = {kKunde,  kProdukt, kUmsatz, kGruppe,
                                                  kKinder, kTermin,  kUrlaub, kZielPlan};

// Thrown when a file is not a container: its header line, or the start of a
// part that is not the database file it stands for.
class NotAContainer {};

// Streams the bytes of a loading file archive that remain into the writer.
void CopyRemaining(CArchive& in, SafeFileWriter& out);

// Writes the container of the files (in slot order) by safe replace: the
// target keeps its old content unless the whole container was written. A
// file that does not exist goes in as an empty database; any other failure
// throws CArchiveException.
void WriteContainer(const std::vector<std::string>& databasePaths, const std::string& target);

// An opened container whose whole layout has been checked: the header, the
// seven or eight lengths against the file's size, and the start of every
// part (a 32-bit version and its type's magic string).
class ContainerReader {
 public:
  // Throws NotAContainer, or CArchiveException when the file cannot be read
  // or its size does not add up to the header, lengths and parts.
  explicit ContainerReader(const std::string& path);
  ContainerReader(const ContainerReader&) = delete;
  ContainerReader& operator=(const ContainerReader&) = delete;

  // 8, or 7 for the older container.
  int GetPartCount() const { return static_cast<int>(parts_.size()); }
  std::uint32_t GetLength(int slot) const { return parts_[static_cast<std::size_t>(slot)].length; }
  // Streams the bytes of a part into the writer.
  void CopyPart(int slot, SafeFileWriter& writer) const;

 private:
  struct Part {
    std::uint64_t offset;
    std::uint32_t length;
  };

  void ReadAt(std::uint64_t offset, void* destination, std::size_t size) const;
  // The number of parts the header line announces; sets the offset after it.
  int ReadHeader(std::uint64_t& offset) const;
  void CheckPartStart(int slot, const Part& part) const;

  std::string path_;
  PickedFile file_;  // closed also when the constructor throws
  std::uint64_t size_ = 0;
  std::vector<Part> parts_;
};

}  // namespace backup_container
