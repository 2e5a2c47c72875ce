#include "LayerCheck.h"

#include <deque>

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
  if (include.angled) return StartsWith(include.name, "Q");
  const std::string name = include.name.substr(include.name.rfind('/') + 1);
  // a form compiled by uic, a file of moc
  return StartsWith(name, "ui_") || StartsWith(name, "moc_") || name.ends_with(".moc");
}

}  // namespace

LayerCheck::LayerCheck(const LayerTable& table, const SourceTree& tree)
    : table_(table), tree_(tree) {
  ReadLibraries();
  MarkQtFreeFiles();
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

// The files of each Qt-free library: its sources, their headers and the
// headers without a source of their own that these include in the folder.
void LayerCheck::MarkQtFreeFiles() {
  std::map<std::string, std::vector<const SourceTree::Include*>> byFile;
  for (const SourceTree::Include& include : tree_.Includes()) byFile[include.file].push_back(&include);
  std::deque<std::string> open;
  for (const auto& [source, library] : sourceLibraries_) {
    if (table_.Library(library) == nullptr) continue;
    for (const std::string& file : {source, source.substr(0, source.size() - 4) + ".h"}) {
      if (tree_.Has(file) && qtFreeFiles_.emplace(file, library).second) open.push_back(file);
    }
  }
  while (!open.empty()) {
    const std::string file = open.front();
    open.pop_front();
    for (const SourceTree::Include* include : byFile[file]) {
      if (include->angled) continue;
      const std::string target = tree_.Resolve(*include, kSourceRoot);
      if (target.empty() || FolderPart(target) != FolderPart(file) ||
          sourceLibraries_.contains(SourceOf(target)) || qtFreeFiles_.contains(target)) {
        continue;
      }
      qtFreeFiles_[target] = qtFreeFiles_[file];
      open.push_back(target);
    }
  }
}

// The rule a file is held to: its Qt-free library's, else its folder's.
const LayerTable::Rule* LayerCheck::RuleOf(const std::string& file, std::string& who) const {
  if (const auto library = qtFreeFiles_.find(file); library != qtFreeFiles_.end()) {
    who = library->second;
    return table_.Library(library->second);
  }
  const LayerTable::Rule* folder = table_.FolderOf(file);
  if (folder != nullptr) who = folder->folder;
  return folder;
}

bool LayerCheck::QtFree(const std::string& file) const {
  const LayerTable::Rule* folder = table_.FolderOf(file);
  return qtFreeFiles_.contains(file) || (folder != nullptr && !folder->qt);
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
  std::string who;
  const LayerTable::Rule* rule = RuleOf(include.file, who);
  const std::string where = Where(include.file, include.line);
  const std::string named = include.angled ? "<" + include.name + ">" : "\"" + include.name + "\"";
  if (rule == nullptr) {
    found.push_back(where + "lies in no folder of the README's layout table");
    return;
  }
  if (IsQtHeader(include)) {
    if (!rule->qt) found.push_back(where + "includes " + named + ": " + who + " may not use Qt");
    return;
  }
  if (include.angled) return;
  const std::string target = tree_.Resolve(include, kSourceRoot);
  const LayerTable::Rule* used = target.empty() ? nullptr : table_.FolderOf(target);
  if (used == nullptr) {
    found.push_back(where + "includes " + named + ", which names no file of a folder of the table");
  } else if (!table_.MayUse(*rule, used->folder)) {
    found.push_back(where + "includes " + named + ": " + who + " may not use " + used->folder);
  } else if (qtFreeFiles_.contains(include.file) && !QtFree(target)) {
    found.push_back(where + "includes " + named + ": " + who + " may not use " + target +
                    ", which is built into a library with Qt");
  }
}

void LayerCheck::CheckLinks(const SourceTree::Command& command,
                            std::vector<std::string>& found) const {
  if (command.arguments.empty()) return;
  const std::string& target = command.arguments.front().text;
  const LayerTable::Rule* library = table_.Library(target);
  const LayerTable::Rule* rule = library != nullptr ? library : table_.FolderOf(command.file);
  const std::string who = library != nullptr ? target : FolderPart(command.file);
  if (rule == nullptr) return;
  for (std::size_t i = 1; i < command.arguments.size(); ++i) {
    const SourceTree::Argument& linked = command.arguments[i];
    const std::string where = Where(command.file, linked.line) + "links " + linked.text + ": ";
    if (StartsWith(linked.text, "Qt6::") || StartsWith(linked.text, "Qt::")) {
      if (!rule->qt) found.push_back(where + who + " may not use Qt");
      continue;
    }
    if (!StartsWith(linked.text, "pelk_")) continue;
    const auto folder = libraryFolders_.find(linked.text);
    if (folder == libraryFolders_.end()) {
      found.push_back(where + "no folder under src/ builds it");
    } else if (!table_.MayUse(*rule, folder->second)) {
      found.push_back(where + who + " may not use " + folder->second);
    } else if (library != nullptr && table_.Library(linked.text) == nullptr &&
               table_.FolderOf(folder->second + "/CMakeLists.txt")->qt) {
      found.push_back(where + who + " may not use a library with Qt");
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
  return folder.empty() || folder == from || table_.SharedTestFolders().contains(folder);
}

std::vector<std::string> LayerCheck::TestViolations() const {
  std::vector<std::string> found;
  std::vector<std::string> searched(table_.SharedTestFolders().begin(),
                                    table_.SharedTestFolders().end());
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
