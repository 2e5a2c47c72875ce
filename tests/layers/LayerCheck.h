#pragma once

#include <map>
#include <string>
#include <vector>

#include "LayerTable.h"
#include "SourceTree.h"

// Holds a source tree against the README's layout table. Each use a folder
// may not make is one message that starts with the file and the line:
// - under src/: an #include of another folder or of Qt (<Q...>, and the
//   files uic and moc make) that the folder's row does not allow, a link
//   line of its CMakeLists.txt likewise, and a Qt-free library's file (a
//   feature core, the drawing geometry) that uses Qt or a file built into a
//   Qt library;
// - under tests/ and fuzz/: a test folder that includes, compiles or names
//   a file of another test folder than those all tests share.
class LayerCheck {
 public:
  LayerCheck(const LayerTable& table, const SourceTree& tree);

  std::vector<std::string> SourceViolations() const;
  std::vector<std::string> TestViolations() const;

 private:
  void ReadLibraries();
  void MarkQtFreeFiles();
  const LayerTable::Rule* RuleOf(const std::string& file, std::string& who) const;
  bool QtFree(const std::string& file) const;
  void CheckInclude(const SourceTree::Include& include, std::vector<std::string>& found) const;
  void CheckLinks(const SourceTree::Command& command, std::vector<std::string>& found) const;
  std::string TestFolderOf(const std::string& path) const;
  bool MayReach(const std::string& from, const std::string& path) const;

  const LayerTable& table_;
  const SourceTree& tree_;
  std::map<std::string, std::string> libraryFolders_;  // library -> folder
  std::map<std::string, std::string> sourceLibraries_;  // .cpp -> library
  std::map<std::string, std::string> qtFreeFiles_;      // file -> its Qt-free library
};
