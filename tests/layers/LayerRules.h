#pragma once

#include <map>
#include <string>
#include <vector>

// The layer rules of the tree, read from the rules file (layers.rules): what
// each folder under src/ may use and whether it may use Qt, the Qt-free core
// library of a folder with Qt, the headers of such a folder that belong to
// its Qt part, and the test folders every test folder may share. A word the
// file does not know, a name no line gives, a rule that contradicts another
// are collected in Errors(); a rule never rests on the wording of a sentence.
class LayerRules {
 public:
  struct Rule {
    std::string name;               // "src/cards", or a core's library "pelk_cards_core"
    std::string folder;             // the folder it lives in
    std::vector<std::string> uses;  // folders (with their sub-folders) and cores
    bool qt = false;                // may include Qt headers and link Qt
    bool feature = false;           // a feature folder, or the core of one
    bool core = false;              // a Qt-free library in a folder with Qt
    int line = 0;                   // its line in the rules file
  };

  explicit LayerRules(const std::string& text);

  // The rule of the folder a path lies in ("src/cards/X.cpp"): the one of
  // the longest folder with a line that holds it; nullptr outside them.
  const Rule* FolderOf(const std::string& path) const;
  // The core of a folder, or the core of that name; nullptr for none.
  const Rule* CoreIn(const std::string& folder) const;
  const Rule* Core(const std::string& name) const;
  const std::map<std::string, Rule>& Folders() const { return folders_; }
  const std::map<std::string, Rule>& Cores() const { return cores_; }
  // The headers of a folder with a core that belong to its Qt part, with
  // their lines.
  const std::map<std::string, int>& QtHeaders() const { return qtHeaders_; }
  // The test folders every test folder and fuzz/ may reach, with their lines.
  const std::map<std::string, int>& SharedTestFolders() const { return sharedTests_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  // Whether a file under the rule may use a file of the folder (the folder
  // of the rule that holds it), which belongs to the core named (empty for
  // none): its own folder and sub-folders, and what its uses name.
  bool MayUse(const Rule& rule, const std::string& folder, const std::string& core = {}) const;

 private:
  void ReadLine(const std::vector<std::string>& words, int line);
  void ReadFolder(const std::vector<std::string>& words, int line);
  void ReadCore(const std::vector<std::string>& words, int line);
  // The names after "uses" from the word at `from` on; other words are errors.
  std::vector<std::string> ReadUses(const std::vector<std::string>& words, std::size_t from,
                                    int line);
  void Add(std::map<std::string, Rule>& rules, Rule rule);
  void CheckRule(const Rule& rule);
  void Error(int line, const std::string& message);

  std::map<std::string, Rule> folders_;  // by folder
  std::map<std::string, Rule> cores_;    // by library
  std::map<std::string, int> qtHeaders_;
  std::map<std::string, int> sharedTests_;
  std::vector<std::string> errors_;
};
