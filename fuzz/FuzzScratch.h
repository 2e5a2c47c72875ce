#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A private folder for the files a fuzz target reads and writes: in $TMPDIR
// when set, else in /dev/shm (memory) when there is one, else in /tmp. It is
// removed when the process ends normally.
class FuzzScratch {
 public:
  static FuzzScratch& Get();

  std::string PathOf(std::string_view name) const;
  // Puts the input on disk as a plain file, the way a user's file lies there.
  static void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);
  // The whole content of a file.
  static std::string ReadFile(const std::string& path);

  FuzzScratch(const FuzzScratch&) = delete;
  FuzzScratch& operator=(const FuzzScratch&) = delete;

 private:
  FuzzScratch();
  ~FuzzScratch();

  std::string dir_;
};
