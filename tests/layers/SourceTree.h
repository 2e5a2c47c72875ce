#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The C++ files and CMake files of folders of a source tree, read as text:
// every #include with its line, and every CMake command with its arguments
// and their lines. Paths are relative to the tree's root ("src/cards/X.cpp").
class SourceTree {
 public:
  struct Include {
    std::string file;
    int line = 0;
    std::string name;  // as written between the quotes or brackets
    bool angled = false;
  };
  struct Argument {
    std::string text;
    int line = 0;
  };
  struct Command {
    std::string file;  // the CMakeLists.txt
    std::string name;  // lower case
    std::vector<Argument> arguments;
  };

  SourceTree(const std::filesystem::path& root, const std::vector<std::string>& folders);

  const std::vector<Include>& Includes() const { return includes_; }
  const std::vector<Command>& Commands() const { return commands_; }
  bool Has(const std::string& path) const { return files_.contains(path); }
  // Whether the folder holds a C++ file or a CMakeLists.txt read.
  bool Holds(const std::string& folder) const;
  // The file an include names: a quoted one beside the including file, else
  // (and an angled one only) in the first of the folders searched that holds
  // it; empty when none does.
  std::string Resolve(const Include& include, const std::vector<std::string>& searched) const;

 private:
  void ReadSource(const std::filesystem::path& path, const std::string& relative);
  void ReadCMake(const std::filesystem::path& path, const std::string& relative);

  std::set<std::string> files_;  // the C++ files
  std::set<std::string> read_;   // every file read
  std::vector<Include> includes_;
  std::vector<Command> commands_;
};

// A path made plain: "a/b/../c" -> "a/c", "./a" -> "a".
std::string PlainPath(const std::string& path);
// The folder part of a path ("src/cards" of "src/cards/X.cpp").
std::string FolderPart(const std::string& path);
