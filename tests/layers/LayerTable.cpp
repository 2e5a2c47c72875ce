#include "LayerTable.h"

#include <regex>
#include <sstream>

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::string::size_type from = 0;
  for (auto at = text.find(by); at != std::string::npos; at = text.find(by, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + by.size();
  }
  parts.push_back(text.substr(from));
  return parts;
}

// The text without its parenthesised remarks.
std::string WithoutRemarks(const std::string& text) {
  std::string plain;
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (depth == 0) plain += c;
    if (c == ')' && depth > 0) --depth;
  }
  return plain;
}

std::string Unquoted(std::string text) {
  text = Trim(text);
  if (text.size() >= 2 && text.front() == '`' && text.back() == '`') text = text.substr(1, text.size() - 2);
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

// An item of a "may use" list without its article and its "only".
std::string Item(std::string text) {
  text = Trim(text);
  if (text.rfind("the ", 0) == 0) text = text.substr(4);
  if (text.size() > 5 && text.ends_with(" only")) text.resize(text.size() - 5);
  return Trim(text);
}

bool Within(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == '/';
}

constexpr const char* kNoFeature = "never another feature folder";

}  // namespace

LayerTable::LayerTable(const std::string& readme) {
  std::vector<Row> rows;
  std::istringstream lines(readme);
  std::string text;
  for (int number = 1; std::getline(lines, text); ++number) {
    if (text.rfind("| `", 0) != 0) continue;
    const std::vector<std::string> cells = Split(text, "|");
    if (cells.size() < 5) continue;
    rows.push_back({Unquoted(cells[1]), Trim(cells[2]), Trim(cells[3]), number});
  }
  for (const Row& row : rows) {
    if (row.folder.rfind("src/", 0) != 0) continue;
    rowFolders_.insert(row.folder);
    words_[row.folder.substr(row.folder.rfind('/') + 1)] = row.folder;
    if (row.uses.find(kNoFeature) != std::string::npos) features_.insert(row.folder);
  }
  std::vector<std::string> above;
  for (const Row& row : rows) {
    if (row.folder.rfind("src/", 0) == 0) {
      ReadRow(row, above);
      above.push_back(row.folder);
    } else if (row.folder.rfind("tests/", 0) == 0) {
      ReadTestRow(row);
    }
  }
}

void LayerTable::ReadRow(const Row& row, const std::vector<std::string>& above) {
  Rule rule{row.folder, {}, false, features_.contains(row.folder), row.line};
  for (const std::string& part : Split(WithoutRemarks(row.uses), ";")) {
    const std::string plain = Trim(part);
    if (plain == kNoFeature) continue;
    if (plain.find(':') != std::string::npos) continue;  // a library's own list
    ReadUses(ReadSubFolders(plain, rule, row.line), above, rule, row.line);
  }
  if (rule.feature) {
    for (const std::string& feature : features_) rule.uses.erase(feature);
  }
  rule.uses.erase(rule.folder);
  if (row.lives.find("(no Qt)") != std::string::npos) {
    if (rule.qt) errors_.push_back("README line " + std::to_string(row.line) + ": " + row.folder +
                                   " is without Qt but may use it");
    rule.qt = false;
  }
  folders_[rule.folder] = rule;
  ReadLibraries(row, rule);
}

void LayerTable::ReadUses(const std::string& list, const std::vector<std::string>& above,
                          Rule& rule, int line) {
  for (const std::string& entry : Split(list, ",")) {
    for (const std::string& piece : Split(entry, " and ")) {
      const std::string item = Item(piece);
      if (item.empty() || item == "C++ standard library") continue;
      if (item == "Qt") {
        rule.qt = true;
      } else if (item == "everything") {
        for (const auto& [word, folder] : words_) rule.uses.insert(folder);
        rule.qt = true;
      } else if (item == "everything above") {
        for (const std::string& folder : above) {
          rule.uses.insert(folder);
          rule.qt = rule.qt || folders_[folder].qt;
        }
      } else if (const auto word = words_.find(item.substr(0, item.find(' '))); word != words_.end()) {
        rule.uses.insert(word->second);
        if (const auto used = folders_.find(word->second); used != folders_.end()) {
          rule.qt = rule.qt || used->second.qt;
        }
      } else {
        errors_.push_back("README line " + std::to_string(line) + ": \"" + item +
                          "\" names no folder of the table");
      }
    }
  }
}

std::string LayerTable::ReadSubFolders(const std::string& list, Rule& rule, int line) {
  static const std::regex phrase("(and )?the sub-folders? ([A-Za-z0-9_, ]+?) of (src/[A-Za-z0-9_/]+)");
  std::smatch match;
  if (!std::regex_search(list, match, phrase)) return list;
  for (const std::string& name : Split(match[2], ",")) {
    const std::string folder = match[3].str() + "/" + Trim(name);
    if (!rowFolders_.contains(folder)) {
      errors_.push_back("README line " + std::to_string(line) + ": \"" + folder + "\" has no row");
    }
    rule.uses.insert(folder);
  }
  return match.prefix().str() + match.suffix().str();
}

bool LayerTable::MayUse(const Rule& rule, const std::string& folder) const {
  if (folder == rule.folder || Within(folder, rule.folder)) return true;
  for (const std::string& used : rule.uses) {
    if (folder == used || Within(folder, used)) return true;
  }
  return false;
}

// "its Qt-free core `pelk_cards_core`": a library without Qt that may use
// what its folder may use, or the list the "may use" column gives after its
// name ("the drawing geometry: text only").
void LayerTable::ReadLibraries(const Row& row, const Rule& folder) {
  std::map<std::string, std::string> lists;
  for (const std::string& part : Split(WithoutRemarks(row.uses), ";")) {
    if (const auto colon = part.find(':'); colon != std::string::npos) {
      lists[Item(part.substr(0, colon))] = part.substr(colon + 1);
    }
  }
  static const std::regex library("Qt-free ([^`]*)`(pelk_[A-Za-z0-9_]+)`");
  for (std::sregex_iterator it(row.lives.begin(), row.lives.end(), library), end; it != end; ++it) {
    const std::string name = Trim((*it)[1]);
    Rule rule{folder.folder, folder.uses, false, folder.feature, row.line};
    if (const auto list = lists.find(name); list != lists.end()) {
      rule.uses.clear();
      ReadUses(list->second, {}, rule, row.line);
      rule.uses.erase(rule.folder);
      lists.erase(list);
      if (rule.qt) errors_.push_back("README line " + std::to_string(row.line) + ": the Qt-free " +
                                     name + " may use Qt");
    }
    rule.qt = false;
    libraries_[(*it)[2]] = rule;
  }
  for (const auto& [name, list] : lists) {
    errors_.push_back("README line " + std::to_string(row.line) + ": \"" + name +
                      "\" names no Qt-free library of " + row.folder);
  }
}

// The row of every test folder names the test folders they may share.
void LayerTable::ReadTestRow(const Row& row) {
  if (row.folder != "tests/<folder>") return;
  static const std::regex folder("`(tests/[A-Za-z0-9_]+)/?`");
  for (std::sregex_iterator it(row.uses.begin(), row.uses.end(), folder), end; it != end; ++it) {
    sharedTests_.insert((*it)[1]);
  }
}

const LayerTable::Rule* LayerTable::FolderOf(const std::string& path) const {
  const Rule* found = nullptr;
  for (const auto& [folder, rule] : folders_) {
    if (Within(path, folder) && (found == nullptr || folder.size() > found->folder.size())) {
      found = &rule;
    }
  }
  return found;
}

const LayerTable::Rule* LayerTable::Library(const std::string& name) const {
  const auto found = libraries_.find(name);
  return found == libraries_.end() ? nullptr : &found->second;
}
