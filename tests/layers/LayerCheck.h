#pragma once

#include <map>
#include <string>
#include <vector>

#include "LayerRules.h"
#include "SourceTree.h"

// Holds a source tree against the layer rules. Each use a folder may not
// make is one message that starts with the file and the line:
// - under src/: an #include of another folder or of Qt (<Q...>, and the
//   files uic and moc make) that the rule of the file does not allow, a
//   link line of its CMakeLists.txt likewise, and a file without Qt (of a
//   folder without Qt, or of a Qt-free core: every file of the core's folder
//   that the folder's other libraries do not build) that includes a file of
//   a part with Qt, so that Qt is reached neither directly nor through
//   another file;
// - under tests/ and fuzz/: a test folder that includes, compiles or names
//   a file of another test folder than those all tests share;
// - in the rules: a folder, core or header they name that the tree lacks.
class LayerCheck {
 public:
  LayerCheck(const LayerRules& rules, const SourceTree& tree);

  std::vector<std::string> RuleViolations() const;
  std::vector<std::string> SourceViolations() const;
  std::vector<std::string> TestViolations() const;

 private:
  void ReadLibraries();
  // The rule a file is held to: its core's, else its folder's.
  const LayerRules::Rule* OwnerOf(const std::string& file) const;
  // The rule a library is held to: its core's, else its folder's.
  const LayerRules::Rule* LibraryRule(const std::string& library) const;
  void CheckInclude(const SourceTree::Include& include, std::vector<std::string>& found) const;
  void CheckLinks(const SourceTree::Command& command, std::vector<std::string>& found) const;
  std::string TestFolderOf(const std::string& path) const;
  bool MayReach(const std::string& from, const std::string& path) const;

  const LayerRules& rules_;
  const SourceTree& tree_;
  std::map<std::string, std::string> libraryFolders_;   // library -> folder
  std::map<std::string, std::string> sourceLibraries_;  // .cpp -> library
};
