#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One rename a save of several database files has to do: its temporary file
// over the database file, both plain names in the data folder.
struct CommitRename {
  std::string temporary;
  std::string target;

  bool operator==(const CommitRename&) const = default;
};

// The commit record of a save of several database files: written and synced
// in the data folder once every temporary file is whole on disk, before the
// first rename, and removed after the last. A complete record at loading
// means the save reached that point, so its renames are finished then.
//
// Layout (integers little endian, texts as archive strings):
//   "pelk-commit"   the magic
//   version         32-bit, 1
//   length          32-bit, the size of the whole record in bytes
//   count           32-bit, 1..8 renames
//   count times     the database file's name, then its temporary file's name
//   checksum        32-bit CRC-32 of every byte before it
//   "ENDE"          4 bytes, the end marker
//
// A name must be one of the eight database files' names, and its temporary
// file's name that name followed by ".tmp", digits, "-" and digits, as the
// safe writer names it: no folder, no other file can be named.
class CommitRecord {
 public:
  // The record's file in the data folder.
  static constexpr const char* kFileName = "pelksave.jnl";
  // No record of eight renames comes near this size; a larger file is not read.
  static constexpr std::size_t kMaxSize = 4096;

  enum class State {
    kComplete,  // whole, with valid names: its renames are to be done
    kDamaged,   // a record of this program, but not whole or with wrong names
    kForeign,   // no record of this program (another magic or version)
  };

  // The bytes of the record naming the renames.
  static std::string Encode(const std::vector<CommitRename>& renames);
  // What the bytes of a record file hold; the renames only when complete.
  static CommitRecord Decode(std::string_view bytes);

  // The name of one of the eight database files.
  static bool IsDatabaseFileName(std::string_view name);
  // A temporary file's name as the safe writer makes it for the target.
  static bool IsTemporaryOf(std::string_view temporary, std::string_view target);
  // A temporary file of a database file or of the record itself.
  static bool IsTemporaryName(std::string_view name);

  State GetState() const { return state_; }
  const std::vector<CommitRename>& GetRenames() const { return renames_; }

 private:
  static CommitRecord Read(std::string_view bytes);

  State state_ = State::kDamaged;
  std::vector<CommitRename> renames_;
};
