// The commit record's reader as a libFuzzer target. The input lies in a data
// folder as the commit record of a stopped save, beside the eight database
// files and a temporary file of each, and the load's first step runs over
// it. A complete record encodes back to the very same bytes and names only
// database files and their temporary files; whatever the input, the load
// touches nothing but the folder's own files, and a damaged or foreign
// record changes nothing at all.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "database/files/CommitRecord.h"
#include "database/files/SaveJournal.h"
#include "platform/TestPlatform.h"
#include "records/GlobalConstants.h"

namespace {

namespace fs = std::filesystem;

void CheckComplete(const CommitRecord& record, std::string_view bytes) {
  FUZZ_CHECK(!record.GetRenames().empty() && record.GetRenames().size() <= 8, "one to eight renames");
  FUZZ_CHECK(CommitRecord::Encode(record.GetRenames()) == bytes, "a complete record encodes back to itself");
  for (const CommitRename& rename : record.GetRenames()) {
    FUZZ_CHECK(CommitRecord::IsDatabaseFileName(rename.target), "only database files are replaced");
    FUZZ_CHECK(CommitRecord::IsTemporaryOf(rename.temporary, rename.target), "only by their temporaries");
    FUZZ_CHECK(rename.target.find('/') == std::string::npos, "no folder in a name");
    FUZZ_CHECK(rename.temporary.find('/') == std::string::npos, "no folder in a temporary name");
  }
}

// Every file below the scratch folder with its bytes.
std::map<std::string, std::string> Files(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files[entry.path().string()] = FuzzScratch::ReadFile(entry.path().string());
  }
  return files;
}

// A data folder with the eight files, one temporary file each and a file
// beside the folder that no load may touch.
std::string PrepareFolder(FuzzScratch& scratch) {
  std::error_code error;
  fs::remove_all(scratch.PathOf("daten"), error);
  fs::create_directories(scratch.PathOf("daten"));
  const std::string folder = scratch.PathOf("daten/");
  for (const CStr& name : GlobalConstants::Get().DatabaseFileNames) {
    if (name.Bytes().empty()) continue;
    const std::string old = "alt " + name.Bytes();
    const std::string fresh = "neu " + name.Bytes();
    FuzzScratch::WriteFile(folder + name.Bytes(), reinterpret_cast<const std::uint8_t*>(old.data()), old.size());
    FuzzScratch::WriteFile(folder + name.Bytes() + ".tmp1-1", reinterpret_cast<const std::uint8_t*>(fresh.data()),
                           fresh.size());
  }
  const std::string outside = "außerhalb";
  FuzzScratch::WriteFile(scratch.PathOf("daneben.dat"), reinterpret_cast<const std::uint8_t*>(outside.data()),
                         outside.size());
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TestPlatform platform;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const CommitRecord record = CommitRecord::Decode(bytes);
  if (record.GetState() == CommitRecord::State::kComplete) {
    CheckComplete(record, bytes);
  } else {
    FUZZ_CHECK(record.GetRenames().empty(), "an incomplete record gives no rename");
  }

  FuzzScratch& scratch = FuzzScratch::Get();
  const std::string folder = PrepareFolder(scratch);
  FuzzScratch::WriteFile(save_journal::RecordPath(folder), data, size);
  const std::string outside = scratch.PathOf("daneben.dat");
  const auto before = Files(scratch.PathOf(""));
  const save_journal::RecoveryResult result = save_journal::Recover(folder);
  const auto after = Files(scratch.PathOf(""));
  FUZZ_CHECK(after.at(outside) == before.at(outside), "nothing beside the folder is touched");
  switch (record.GetState()) {
    case CommitRecord::State::kComplete:
      FUZZ_CHECK(result.recovery == save_journal::Recovery::kRolledForward, "a complete record is finished");
      FUZZ_CHECK(!fs::exists(save_journal::RecordPath(folder)), "a finished record is removed");
      FUZZ_CHECK(save_journal::LeftoverNames(folder).empty(), "no temporary file stays");
      break;
    case CommitRecord::State::kDamaged:
      FUZZ_CHECK(result.recovery == save_journal::Recovery::kDamaged, "a damaged record is told");
      FUZZ_CHECK(after == before, "a damaged record changes nothing");
      break;
    case CommitRecord::State::kForeign:
      FUZZ_CHECK(result.recovery == save_journal::Recovery::kForeign, "a foreign record is told");
      FUZZ_CHECK(after == before, "a foreign record changes nothing");
      break;
  }
  return 0;
}
