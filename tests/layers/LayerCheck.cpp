#include "LayerCheck.h"

namespace {

const std::vector<std::string> kSourceRoot = {"src"};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

std::string Where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

// The .cpp beside a header, or the file itself.
std::string SourceOf(const std::string& file) {
  if (!file.ends_with(".h")) return file;
  return file.substr(0, file.size() - 2) + ".cpp";
}

bool IsQtHeader(const SourceTree::Include& include) {
  if (include.angled && StartsWith(include.name, "Q")) return true;
  const std::string name = include.name.substr(include.name.rfind('/') + 1);
  // a form compiled by uic, a file of moc
  return StartsWith(name, "ui_") || StartsWith(name, "moc_") || name.ends_with(".moc");
}

}  // namespace

LayerCheck::LayerCheck(const LayerRules& rules, const SourceTree& tree)
    : rules_(rules), tree_(tree) {
  ReadLibraries();
}

void LayerCheck::ReadLibraries() {
  for (const SourceTree::Command& command : tree_.Commands()) {
    if (command.name != "add_library" || !StartsWith(command.file, "src/") ||
        command.arguments.empty()) {
      continue;
    }
    const std::string folder = FolderPart(command.file);
    const std::string& name = command.arguments.front().text;
    libraryFolders_[name] = folder;
    for (const SourceTree::Argument& argument : command.arguments) {
      if (argument.text.ends_with(".cpp")) {
        sourceLibraries_[PlainPath(folder + "/" + argument.text)] = name;
      }
    }
  }
}

// A file of a folder with a core belongs to the core unless another library
// of the folder builds it (its .cpp, or the .cpp beside its header) or the
// rules give it to the folder's Qt part.
const LayerRules::Rule* LayerCheck::OwnerOf(const std::string& file) const {
  const LayerRules::Rule* folder = rules_.FolderOf(file);
  if (folder == nullptr) return nullptr;
  const LayerRules::Rule* core = rules_.CoreIn(folder->name);
  if (core == nullptr || rules_.QtHeaders().contains(file)) return folder;
  const auto built = sourceLibraries_.find(SourceOf(file));
  return built != sourceLibraries_.end() && built->second != core->name ? folder : core;
}

const LayerRules::Rule* LayerCheck::LibraryRule(const std::string& library) const {
  if (const LayerRules::Rule* core = rules_.Core(library)) return core;
  const auto folder = libraryFolders_.find(library);
  return folder == libraryFolders_.end() ? nullptr : rules_.FolderOf(folder->second + "/");
}

std::vector<std::string> LayerCheck::RuleViolations() const {
  std::vector<std::string> found;
  auto missing = [&found](int line, const std::string& message) {
    found.push_back("layers.rules:" + std::to_string(line) + ": " + message);
  };
  for (const auto& [folder, rule] : rules_.Folders()) {
    if (!tree_.Holds(folder)) missing(rule.line, folder + " holds no file");
  }
  for (const auto& [folder, line] : rules_.SharedTestFolders()) {
    if (!tree_.Holds(folder)) missing(line, folder + " holds no file");
  }
  for (const auto& [name, rule] : rules_.Cores()) {
    const auto built = libraryFolders_.find(name);
    if (built == libraryFolders_.end() || built->second != rule.folder) {
      missing(rule.line, "no add_library of " + rule.folder + " builds " + name);
    }
  }
  for (const auto& [header, line] : rules_.QtHeaders()) {
    if (!tree_.Has(header)) missing(line, header + " is no file of the tree");
  }
  return found;
}

std::vector<std::string> LayerCheck::SourceViolations() const {
  std::vector<std::string> found;
  for (const SourceTree::Include& include : tree_.Includes()) {
    if (StartsWith(include.file, "src/")) CheckInclude(include, found);
  }
  for (const SourceTree::Command& command : tree_.Commands()) {
    if (command.name == "target_link_libraries" && StartsWith(command.file, "src/")) {
      CheckLinks(command, found);
    }
  }
  return found;
}

void LayerCheck::CheckInclude(const SourceTree::Include& include,
                              std::vector<std::string>& found) const {
  const LayerRules::Rule* rule = OwnerOf(include.file);
  const std::string where = Where(include.file, include.line);
  const std::string named = include.angled ? "<" + include.name + ">" : "\"" + include.name + "\"";
  if (rule == nullptr) {
    found.push_back(where + "lies in no folder of the layer rules");
    return;
  }
  if (IsQtHeader(include)) {
    if (!rule->qt) found.push_back(where + "includes " + named + ": " + rule->name + " may not use Qt");
    return;
  }
  const std::string target = tree_.Resolve(include, kSourceRoot);
  // A header of the system or of a library; a file of the program counts
  // however it is written.
  if (include.angled && target.empty()) return;
  const LayerRules::Rule* used = target.empty() ? nullptr : OwnerOf(target);
  if (used == nullptr) {
    found.push_back(where + "includes " + named + ", which names no file of a folder of the rules");
  } else if (!rule->qt && used->qt) {
    found.push_back(where + "includes " + named + ": " + rule->name + " may not use " + target +
                    ", which belongs to a part with Qt");
  } else if (!rules_.MayUse(*rule, used->folder, used->core ? used->name : "")) {
    found.push_back(where + "includes " + named + ": " + rule->name + " may not use " + used->name);
  }
}

void LayerCheck::CheckLinks(const SourceTree::Command& command,
                            std::vector<std::string>& found) const {
  if (command.arguments.empty()) return;
  const std::string& target = command.arguments.front().text;
  const LayerRules::Rule* core = rules_.Core(target);
  const LayerRules::Rule* rule = core != nullptr ? core : rules_.FolderOf(command.file);
  if (rule == nullptr) return;
  for (std::size_t i = 1; i < command.arguments.size(); ++i) {
    const SourceTree::Argument& linked = command.arguments[i];
    const std::string where = Where(command.file, linked.line) + "links " + linked.text + ": ";
    if (StartsWith(linked.text, "Qt6::") || StartsWith(linked.text, "Qt::")) {
      if (!rule->qt) found.push_back(where + rule->name + " may not use Qt");
      continue;
    }
    if (!StartsWith(linked.text, "pelk_")) continue;
    const LayerRules::Rule* used = LibraryRule(linked.text);
    if (used == nullptr) {
      found.push_back(where + "no folder of the rules builds it");
    } else if (!rule->qt && used->qt) {
      found.push_back(where + rule->name + " may not use a library with Qt");
    } else if (!rules_.MayUse(*rule, used->folder, used->core ? used->name : "")) {
      found.push_back(where + rule->name + " may not use " + used->name);
    }
  }
}

// "tests/cards" of "tests/cards/X.cpp" and of the folder "tests/cards",
// "fuzz" of "fuzz/X.h"; empty for the files of tests/ itself ("tests/fonts.conf")
// and the folders outside the tests.
std::string LayerCheck::TestFolderOf(const std::string& path) const {
  if (StartsWith(path, "fuzz/")) return "fuzz";
  if (!StartsWith(path, "tests/")) return {};
  const std::string rest = path.substr(6);
  const auto slash = rest.find('/');
  if (slash != std::string::npos) return "tests/" + rest.substr(0, slash);
  return rest.find('.') == std::string::npos ? "tests/" + rest : std::string();
}

bool LayerCheck::MayReach(const std::string& from, const std::string& path) const {
  const std::string folder = TestFolderOf(path);
  return folder.empty() || folder == from || rules_.SharedTestFolders().contains(folder);
}

std::vector<std::string> LayerCheck::TestViolations() const {
  std::vector<std::string> found;
  std::vector<std::string> searched;
  for (const auto& [folder, line] : rules_.SharedTestFolders()) searched.push_back(folder);
  searched.insert(searched.end(), {"src", "."});
  for (const SourceTree::Include& include : tree_.Includes()) {
    const std::string from = TestFolderOf(include.file);
    if (from.empty() || include.angled || IsQtHeader(include)) continue;
    const std::string target = tree_.Resolve(include, searched);
    if (target.empty()) {
      found.push_back(Where(include.file, include.line) + "includes \"" + include.name +
                      "\", which lies neither beside it nor in a shared folder");
    } else if (!MayReach(from, target)) {
      found.push_back(Where(include.file, include.line) + "includes " + target);
    }
  }
  for (const SourceTree::Command& command : tree_.Commands()) {
    const std::string from = TestFolderOf(command.file);
    if (from.empty()) continue;
    const std::string folder = FolderPart(command.file);
    for (const SourceTree::Argument& argument : command.arguments) {
      std::string path;
      if (const auto at = argument.text.find("${PROJECT_SOURCE_DIR}/"); at != std::string::npos) {
        path = argument.text.substr(at + 22);
      } else if (const auto here = argument.text.find("${CMAKE_CURRENT_SOURCE_DIR}");
                 here != std::string::npos) {
        path = folder + argument.text.substr(here + 27);
      } else if (StartsWith(argument.text, "../")) {
        path = folder + "/" + argument.text;
      }
      if (!path.empty() && !MayReach(from, PlainPath(path))) {
        found.push_back(Where(command.file, argument.line) + "names " + PlainPath(path));
      }
    }
  }
  return found;
}
