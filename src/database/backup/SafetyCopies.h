#pragma once

#include <array>
#include <string>

class CDatabaseData;

// The copies of the eight database files that an import makes before it
// replaces them, so that they can be put back when the import fails. Each
// import makes its copies in a fresh folder of its own in the temporary
// location, readable by the user only, named the database file name + ".tmp".
// Only the copies made by this object are ever restored.
class SafetyCopies {
 public:
  // Safety-copy folders are named this followed by six random characters.
  static constexpr const char* kFolderPrefix = "pelk-sicherung-";

  // The temporary location that holds the safety-copy folders.
  static std::string GetTempRoot();
  // Whether the path lies in a safety-copy folder of the temporary location.
  static bool IsInSafetyFolder(const std::string& path);

  // Creates the folder and copies each database file of the set into it;
  // true when all eight were copied. A missing database file has no copy.
  bool Make(const CDatabaseData& set);
  // Puts the copies back over the database files, all replaced together;
  // true when every database had a copy and all were put back.
  bool Restore(const CDatabaseData& set) const;
  // Deletes the copies and their folder.
  void Remove();

  // The folder of the copies; empty until Make created it.
  const std::string& GetFolder() const { return folder_; }
  std::string CopyPathOf(int slot) const;
  bool HasCopy(int slot) const { return made_[static_cast<std::size_t>(slot)]; }

 private:
  std::string folder_;
  std::array<bool, 8> made_{};
};
