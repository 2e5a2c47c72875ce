#include "main/FeatureRegistration.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandEntries.h"
#include "lists/CommandTable.h"

namespace {

// A command as the README names it: its menu and its id.
using MenuCommand = std::pair<std::string, int>;

// A caption as the menu shows it: without the access key's "&" and the key
// text after the tab.
std::string Shown(const char* caption) {
  std::string text;
  for (const char* c = caption; *c != '\0' && *c != '\t'; ++c) {
    if (*c != '&') text += *c;
  }
  return text;
}

// The commands of the main menu by their shown captions; a popup stands for
// every command in it. Each with its menu bar popup.
std::map<std::string, std::vector<MenuCommand>> MenuCaptions() {
  std::map<std::string, std::vector<MenuCommand>> captions;
  std::vector<std::string> open;  // the popups opened, the menu bar's first
  for (const MenuLine& line : CommandTable::MainMenu()) {
    if (line.kind == MenuLine::kPopup) {
      open.push_back(Shown(line.caption));
    } else if (line.kind == MenuLine::kEnd) {
      open.pop_back();
    } else if (line.kind == MenuLine::kCommand) {
      const MenuCommand command{open.front(), line.id};
      captions[Shown(CommandTable::Find(line.id)->caption)].push_back(command);
      for (std::size_t level = 1; level < open.size(); ++level) {
        captions[open[level]].push_back(command);
      }
    }
  }
  return captions;
}

std::string ReadReadme() {
  std::ifstream in(std::string(PELK_SOURCE_DIR) + "/README.md");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The list under "so these menu commands stay disabled:" in the README's
// section on what the program does not do yet: one item per menu, the
// menu's caption in quotes, a colon, and the quoted captions of its
// commands (lines joined, runs of white space as one space).
std::vector<std::string> DisabledListItems(const std::string& readme) {
  const std::string intro = "so these menu commands stay disabled:\n";
  const std::size_t start = readme.find(intro);
  if (start == std::string::npos) return {};
  std::istringstream lines(readme.substr(start + intro.size()));
  std::vector<std::string> items;
  std::string line;
  while (std::getline(lines, line) && line.rfind("  ", 0) == 0) {
    const std::size_t text = line.find_first_not_of(' ');
    if (line.compare(text, 2, "- ") == 0) {
      items.push_back(line.substr(text + 2));
    } else if (!items.empty()) {
      items.back() += ' ' + line.substr(text);
    }
  }
  return items;
}

// The commands the README names as disabled, with the menu it names them
// under; a caption that names no command of that menu fails the test.
std::set<MenuCommand> CommandsTheReadmeNames() {
  const auto captions = MenuCaptions();
  std::set<MenuCommand> named;
  const std::regex quoted("\"([^\"]*)\"");
  for (const std::string& item : DisabledListItems(ReadReadme())) {
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(item.begin(), item.end(), quoted);
         it != std::sregex_iterator(); ++it) {
      texts.push_back(std::regex_replace((*it)[1].str(), std::regex(" +"), " "));
    }
    if (texts.empty()) continue;
    const std::string& menu = texts.front();
    for (std::size_t i = 1; i < texts.size(); ++i) {
      const auto found = captions.find(texts[i]);
      bool inMenu = false;
      if (found != captions.end()) {
        for (const MenuCommand& command : found->second) {
          if (command.first != menu) continue;
          named.insert(command);
          inMenu = true;
        }
      }
      EXPECT_TRUE(inMenu) << "\"" << texts[i] << "\" names no command of \"" << menu << "\"";
    }
  }
  return named;
}

// The commands that stay disabled because the program has no entry for them.
std::set<MenuCommand> CommandsWithoutEntry() {
  CommandEntries entries;
  RegisterFeatures(entries);
  std::set<MenuCommand> disabled;
  for (const auto& [caption, commands] : MenuCaptions()) {
    for (const MenuCommand& command : commands) {
      if (!entries.Provides(command.second)) disabled.insert(command);
    }
  }
  return disabled;
}

std::string Describe(const std::set<MenuCommand>& commands) {
  std::string text;
  for (const auto& [menu, id] : commands) {
    text += "\n  \"" + menu + "\": \"" + Shown(CommandTable::Find(id)->caption) + "\"";
  }
  return text;
}

// When a feature library fills its entries, the README's list of what is not
// there yet must lose its commands, and the other way round.
TEST(FeatureRegistrationTest, TheReadmeNamesExactlyTheCommandsWithoutEntry) {
  const std::set<MenuCommand> named = CommandsTheReadmeNames();
  const std::set<MenuCommand> disabled = CommandsWithoutEntry();
  // The README names commands exactly while some are disabled (a list that
  // reads empty beside disabled commands means the list was not found).
  EXPECT_EQ(named.empty(), disabled.empty());
  std::set<MenuCommand> onlyNamed;
  std::set<MenuCommand> onlyDisabled;
  for (const MenuCommand& command : named) {
    if (disabled.count(command) == 0) onlyNamed.insert(command);
  }
  for (const MenuCommand& command : disabled) {
    if (named.count(command) == 0) onlyDisabled.insert(command);
  }
  EXPECT_TRUE(onlyNamed.empty()) << "named disabled, but they have an entry:" << Describe(onlyNamed);
  EXPECT_TRUE(onlyDisabled.empty()) << "disabled, but not named:" << Describe(onlyDisabled);
}

}  // namespace
