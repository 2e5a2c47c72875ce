#include "LayerRules.h"

#include <sstream>

namespace {

// The words of a line, without its comment.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream line(text.substr(0, text.find('#')));
  std::vector<std::string> words;
  for (std::string word; line >> word;) words.push_back(word);
  return words;
}

bool Within(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == '/';
}

bool Covers(const std::string& folder, const std::string& path) {
  return path == folder || Within(path, folder);
}

}  // namespace

LayerRules::LayerRules(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::vector<std::string> words = Words(line);
    if (!words.empty()) ReadLine(words, number);
  }
  for (auto& [name, core] : cores_) {
    const Rule* folder = FolderOf(core.folder + "/");
    core.feature = folder != nullptr && folder->feature;
  }
  for (const auto& [folder, rule] : folders_) CheckRule(rule);
  for (const auto& [name, rule] : cores_) CheckRule(rule);
  for (const auto& [header, line] : qtHeaders_) {
    const Rule* folder = FolderOf(header);
    if (folder == nullptr || CoreIn(folder->name) == nullptr) {
      Error(line, header + " lies in no folder with a core");
    }
  }
}

void LayerRules::ReadLine(const std::vector<std::string>& words, int line) {
  const std::string& keyword = words.front();
  if (keyword == "folder") {
    ReadFolder(words, line);
  } else if (keyword == "core") {
    ReadCore(words, line);
  } else if (keyword != "qt-header" && keyword != "shared-tests") {
    Error(line, "\"" + keyword + "\" is no word of the rules");
  } else if (words.size() != 2) {
    Error(line, "\"" + keyword + "\" takes one path");
  } else if (keyword == "qt-header") {
    qtHeaders_[words[1]] = line;
  } else {
    sharedTests_[words[1]] = line;
  }
}

// folder PATH qt|no-qt [feature] [uses NAME ...]
void LayerRules::ReadFolder(const std::vector<std::string>& words, int line) {
  if (words.size() < 3 || (words[2] != "qt" && words[2] != "no-qt")) {
    Error(line, "a folder line gives its path, then \"qt\" or \"no-qt\"");
    return;
  }
  Rule rule{words[1], words[1], {}, words[2] == "qt", false, false, line};
  std::size_t next = 3;
  if (next < words.size() && words[next] == "feature") {
    rule.feature = true;
    ++next;
  }
  rule.uses = ReadUses(words, next, line);
  Add(folders_, rule);
}

// core LIBRARY in PATH [uses NAME ...]
void LayerRules::ReadCore(const std::vector<std::string>& words, int line) {
  if (words.size() < 4 || words[2] != "in") {
    Error(line, "a core line reads \"core LIBRARY in FOLDER\"");
    return;
  }
  Rule rule{words[1], words[3], ReadUses(words, 4, line), false, false, true, line};
  Add(cores_, rule);
}

std::vector<std::string> LayerRules::ReadUses(const std::vector<std::string>& words,
                                              std::size_t from, int line) {
  if (from >= words.size()) return {};
  if (words[from] != "uses") {
    Error(line, "\"" + words[from] + "\" is no word of the rules");
    return {};
  }
  return {words.begin() + static_cast<std::ptrdiff_t>(from) + 1, words.end()};
}

void LayerRules::Add(std::map<std::string, Rule>& rules, Rule rule) {
  if (rules.contains(rule.name)) {
    Error(rule.line, rule.name + " has a line already");
    return;
  }
  rules[rule.name] = std::move(rule);
}

// What a rule uses is named by a line; a rule without Qt uses nothing with
// Qt, a feature no other feature.
void LayerRules::CheckRule(const Rule& rule) {
  if (rule.core) {
    const Rule* folder = FolderOf(rule.folder + "/");
    if (folder == nullptr || folder->name != rule.folder || !folder->qt) {
      Error(rule.line, "the core " + rule.name + " lies in no folder with Qt that has a line");
      return;
    }
    if (CoreIn(rule.folder) != &cores_.at(rule.name)) {
      Error(rule.line, rule.folder + " has a core already");
    }
  }
  for (const std::string& name : rule.uses) {
    const Rule* used = folders_.contains(name) ? &folders_.at(name) : Core(name);
    if (used == nullptr) {
      Error(rule.line, "\"" + name + "\" names no folder or core of the rules");
    } else if (!rule.qt && used->qt) {
      Error(rule.line, rule.name + " is without Qt but uses " + name + ", which has Qt");
    } else if (rule.feature && used->feature && used->folder != rule.folder) {
      Error(rule.line, rule.name + " is a feature and uses the feature " + name);
    }
  }
}

void LayerRules::Error(int line, const std::string& message) {
  errors_.push_back("layers.rules:" + std::to_string(line) + ": " + message);
}

bool LayerRules::MayUse(const Rule& rule, const std::string& folder, const std::string& core) const {
  if (Covers(rule.folder, folder)) return true;
  for (const std::string& used : rule.uses) {
    if (used == core || (folders_.contains(used) && Covers(used, folder))) return true;
  }
  return false;
}

const LayerRules::Rule* LayerRules::FolderOf(const std::string& path) const {
  const Rule* found = nullptr;
  for (const auto& [folder, rule] : folders_) {
    if (Within(path, folder) && (found == nullptr || folder.size() > found->folder.size())) {
      found = &rule;
    }
  }
  return found;
}

const LayerRules::Rule* LayerRules::CoreIn(const std::string& folder) const {
  for (const auto& [name, rule] : cores_) {
    if (rule.folder == folder) return &rule;
  }
  return nullptr;
}

const LayerRules::Rule* LayerRules::Core(const std::string& name) const {
  const auto found = cores_.find(name);
  return found == cores_.end() ? nullptr : &found->second;
}
