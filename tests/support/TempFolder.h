#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder of its own in the system's temporary location (TMPDIR when
// set), made when the object is made and removed with everything in it when
// it goes. Every instance gets a new name, unique also between processes, so
// tests running side by side never share one.
class TempFolder {
 public:
  // The tag and the running test's name show in the folder's name, to tell
  // what left a folder behind.
  explicit TempFolder(std::string_view tag = "test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }
  // The path of a file or folder in the folder.
  std::string PathOf(std::string_view name) const;
  bool Has(std::string_view name) const;

  // A file's whole content (empty when there is none), and a file written
  // with the bytes, replacing what was there.
  std::string Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};
