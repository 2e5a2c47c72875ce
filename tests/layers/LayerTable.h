#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// What each folder of the README's layout table may use, read from the
// table's "may use" column: the folders it names ("records", "platform
// interfaces", "everything above", "never another feature folder") and
// whether it may use Qt. A folder's Qt-free libraries (the feature cores,
// the drawing geometry) are rules of their own: no Qt, and only what their
// folder may use or what the table gives them after their name ("the
// drawing geometry: text only").
class LayerTable {
 public:
  struct Rule {
    std::string folder;          // "src/cards" (a library: the folder it lives in)
    std::set<std::string> uses;  // the other folders it may use
    bool qt = false;             // may include Qt headers and link Qt
    bool feature = false;        // a feature folder
    int line = 0;                // the README line of its row
  };

  // Reads the table from the text of a README; the words it does not know
  // are collected in Errors().
  explicit LayerTable(const std::string& readme);

  // The rule of the folder a path lies in ("src/cards/X.cpp"), the one of
  // the longest folder of the table that holds it; nullptr outside them.
  const Rule* FolderOf(const std::string& path) const;
  // The rule of a Qt-free library by its name; nullptr for the others.
  const Rule* Library(const std::string& name) const;
  const std::map<std::string, Rule>& Libraries() const { return libraries_; }
  // The test folders other folders may include (besides their own).
  const std::set<std::string>& SharedTestFolders() const { return sharedTests_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  // Whether a file of the rule's folder (or library) may use a file of the
  // folder: its own folder and its own sub-folders, the folders its row
  // names and their sub-folders.
  bool MayUse(const Rule& rule, const std::string& folder) const;

 private:
  struct Row {
    std::string folder, lives, uses;
    int line = 0;
  };
  void ReadRow(const Row& row, const std::vector<std::string>& above);
  void ReadUses(const std::string& list, const std::vector<std::string>& above, Rule& rule,
                int line);
  void ReadLibraries(const Row& row, const Rule& folder);
  void ReadTestRow(const Row& row);
  // Takes "the sub-folders a, b of src/x" out of a "may use" list into the
  // rule; the rest of the list.
  std::string ReadSubFolders(const std::string& list, Rule& rule, int line);

  std::map<std::string, Rule> folders_;    // by folder
  std::map<std::string, Rule> libraries_;  // the Qt-free libraries by name
  std::map<std::string, std::string> words_;  // a folder's word ("records") -> folder
  std::set<std::string> rowFolders_;          // every folder with a row
  std::set<std::string> features_;
  std::set<std::string> sharedTests_;
  std::vector<std::string> errors_;
};
