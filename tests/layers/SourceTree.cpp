#include "SourceTree.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A CMake file's words with their lines; "(" and ")" are words of their
// own, comments and the quotes of quoted words are dropped.
std::vector<SourceTree::Argument> CMakeWords(const std::string& text) {
  std::vector<SourceTree::Argument> words;
  std::string word;
  int line = 1;
  int wordLine = 1;
  bool quoted = false;
  auto finish = [&] {
    if (!word.empty()) words.push_back({word, wordLine});
    word.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (quoted) {
      if (c == '"') quoted = false; else word += c;
    } else if (c == '"') {
      if (word.empty()) wordLine = line;
      quoted = true;
    } else if (c == '#') {
      finish();
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
    } else if (c == '(' || c == ')') {
      finish();
      words.push_back({std::string(1, c), line});
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      finish();
    } else {
      if (word.empty()) wordLine = line;
      word += c;
    }
  }
  finish();
  return words;
}

}  // namespace

std::string PlainPath(const std::string& path) {
  return fs::path(path).lexically_normal().generic_string();
}

std::string FolderPart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

SourceTree::SourceTree(const fs::path& root, const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      const std::string extension = entry.path().extension().string();
      if (extension == ".h" || extension == ".cpp") {
        files_.insert(relative);
        read_.insert(relative);
        ReadSource(entry.path(), relative);
      } else if (entry.path().filename() == "CMakeLists.txt") {
        read_.insert(relative);
        ReadCMake(entry.path(), relative);
      }
    }
  }
}

void SourceTree::ReadSource(const fs::path& path, const std::string& relative) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::istringstream lines(ReadAll(path));
  std::string text;
  std::smatch match;
  for (int number = 1; std::getline(lines, text); ++number) {
    if (std::regex_search(text, match, include)) {
      includes_.push_back({relative, number, match[2], match[1] == "<"});
    }
  }
}

// Every command call "name(arguments)", nested parentheses kept among the
// arguments.
void SourceTree::ReadCMake(const fs::path& path, const std::string& relative) {
  const std::vector<Argument> words = CMakeWords(ReadAll(path));
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i + 1].text != "(" || words[i].text == "(" || words[i].text == ")") continue;
    Command command{relative, Lower(words[i].text), {}};
    int depth = 1;
    std::size_t at = i + 2;
    for (; at < words.size(); ++at) {
      if (words[at].text == "(") ++depth;
      if (words[at].text == ")" && --depth == 0) break;
      command.arguments.push_back(words[at]);
    }
    commands_.push_back(std::move(command));
    i = at;
  }
}

bool SourceTree::Holds(const std::string& folder) const {
  const auto next = read_.lower_bound(folder + "/");
  return next != read_.end() && next->rfind(folder + "/", 0) == 0;
}

std::string SourceTree::Resolve(const Include& include,
                                const std::vector<std::string>& searched) const {
  const std::string beside = PlainPath(FolderPart(include.file) + "/" + include.name);
  if (!include.angled && files_.contains(beside)) return beside;
  for (const std::string& folder : searched) {
    const std::string path = PlainPath(folder + "/" + include.name);
    if (files_.contains(path)) return path;
  }
  return {};
}
