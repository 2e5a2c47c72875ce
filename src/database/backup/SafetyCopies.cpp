#include "database/backup/SafetyCopies.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

#include "database/backup/BackupContainer.h"
#include "database/files/SaveJournal.h"
#include "database/slots/CDatabaseData.h"
#include "records/CArchive.h"
#include "records/CArchiveException.h"
#include "records/GlobalConstants.h"
#include "records/SafeFileWriter.h"

namespace fs = std::filesystem;

namespace {

fs::path Canonical(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
  return error ? path.lexically_normal() : canonical;
}

bool IsSafetyFolderName(const fs::path& name) {
  return name.string().rfind(SafetyCopies::kFolderPrefix, 0) == 0;
}

// A fresh folder with mode 0700; empty when it could not be made.
std::string MakePrivateFolder() {
  std::string pattern = (fs::path(SafetyCopies::GetTempRoot()) /
                         (std::string(SafetyCopies::kFolderPrefix) + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

std::string SafetyCopies::GetTempRoot() {
  std::error_code error;
  const fs::path root = fs::temp_directory_path(error);
  return error ? std::string("/tmp") : root.string();
}

bool SafetyCopies::IsInSafetyFolder(const std::string& path) {
  const fs::path root = Canonical(GetTempRoot());
  fs::path folder = Canonical(path).parent_path();
  for (; !folder.empty() && folder != folder.parent_path(); folder = folder.parent_path()) {
    if (folder.parent_path() == root && IsSafetyFolderName(folder.filename())) return true;
  }
  return false;
}

std::string SafetyCopies::CopyPathOf(int slot) const {
  const int type = backup_container::kSlotTypes[static_cast<std::size_t>(slot)];
  const GlobalConstants& constants = GlobalConstants::Get();
  return folder_ + "/" + constants.DatabaseFileNames[static_cast<std::size_t>(type)].Bytes() + "." +
         constants.FileExtensions[5].Bytes();
}

bool SafetyCopies::Make(const CDatabaseData& set) {
  made_.fill(false);
  if (folder_.empty()) folder_ = MakePrivateFolder();
  if (folder_.empty()) return false;
  bool all = true;
  for (int slot = 0; slot < static_cast<int>(made_.size()); ++slot) {
    std::error_code error;
    const int type = backup_container::kSlotTypes[static_cast<std::size_t>(slot)];
    fs::copy_file(set.PathOf(type), CopyPathOf(slot), fs::copy_options::overwrite_existing, error);
    made_[static_cast<std::size_t>(slot)] = !error;
    all = all && !error;
  }
  return all;
}

bool SafetyCopies::Restore(const CDatabaseData& set) const {
  bool complete = true;
  std::vector<std::unique_ptr<SafeFileWriter>> writers;
  try {
    for (int slot = 0; slot < static_cast<int>(made_.size()); ++slot) {
      if (!HasCopy(slot)) {
        complete = false;
        continue;
      }
      CArchive copy = CArchive::LoadFromFile(CopyPathOf(slot));
      const int type = backup_container::kSlotTypes[static_cast<std::size_t>(slot)];
      writers.push_back(std::make_unique<SafeFileWriter>(set.PathOf(type)));
      backup_container::CopyRemaining(copy, *writers.back());
      writers.back()->Finish();
    }
    save_journal::CommitAll(set.GetProgramDir(), writers);
  } catch (const CArchiveException&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return complete;
}

void SafetyCopies::Remove() {
  if (folder_.empty()) return;
  std::error_code error;
  for (int slot = 0; slot < static_cast<int>(made_.size()); ++slot) fs::remove(CopyPathOf(slot), error);
  fs::remove(folder_, error);
  folder_.clear();
  made_.fill(false);
}
