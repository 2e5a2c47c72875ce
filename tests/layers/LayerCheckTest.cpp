#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LayerCheck.h"
#include "LayerTable.h"
#include "SourceTree.h"
#include "TempFolder.h"

namespace {

const std::vector<std::string> kCheckedFolders = {"src", "tests", "fuzz", "bench"};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Lines(const std::vector<std::string>& messages) {
  std::string text;
  for (const std::string& message : messages) text += message + "\n";
  return text;
}

// A small tree with the layers of the program: two layers without Qt, ui
// with its drawing geometry, two features with their cores, and tests that
// share through tests/support.
const char* const kFixtureTable =
    "# A tree\n"
    "\n"
    "| folder | what lives there | may use |\n"
    "|---|---|---|\n"
    "| `src/text/` | the text base (no Qt) | the C++ standard library only |\n"
    "| `src/records/` | the records (no Qt) | text |\n"
    "| `src/ui/` | controls; its Qt-free drawing geometry `pelk_ui_geometry`: axes | Qt, everything "
    "above; the drawing geometry: text only |\n"
    "| `src/cards/` | cards; its Qt-free core `pelk_cards_core`: rules | ui and everything above; "
    "never another feature folder (they reach each other through the command entries) |\n"
    "| `src/orders/` | orders; its Qt-free core `pelk_orders_core`: steps | ui and everything "
    "above; never another feature folder |\n"
    "| `tests/<folder>/` | the tests of that folder | the folder they test and what it may use, "
    "and `tests/support/` |\n"
    "| `tests/support/` | what the tests share | text |\n";

const std::vector<std::pair<std::string, std::string>> kFixtureFiles = {
    {"README.md", kFixtureTable},
    {"src/text/Text.h", "#pragma once\n#include <string>\n"},
    {"src/text/Text.cpp", "#include \"Text.h\"\n"},
    {"src/text/CMakeLists.txt", "add_library(pelk_text STATIC Text.cpp)\n"},
    {"src/records/Record.h", "#pragma once\n#include \"text/Text.h\"\n"},
    {"src/records/Record.cpp", "#include \"Record.h\"\n"},
    {"src/records/CMakeLists.txt",
     "add_library(pelk_records STATIC Record.cpp)\n"
     "target_link_libraries(pelk_records PUBLIC pelk_text)\n"},
    {"src/ui/Geometry.h", "#pragma once\n#include \"text/Text.h\"\n"},
    {"src/ui/Axis.h", "#pragma once\n#include \"ui/Geometry.h\"\n"},
    {"src/ui/Axis.cpp", "#include \"Axis.h\"\n"},
    {"src/ui/Dialog.h", "#pragma once\n#include <QDialog>\n#include \"records/Record.h\"\n"},
    {"src/ui/Dialog.cpp", "#include \"Dialog.h\"\n#include \"Axis.h\"\n"},
    {"src/ui/CMakeLists.txt",
     "# The geometry without Qt.\n"
     "add_library(pelk_ui_geometry STATIC Axis.cpp)\n"
     "target_link_libraries(pelk_ui_geometry PUBLIC pelk_text)\n"
     "add_library(pelk_ui STATIC Dialog.cpp)\n"
     "target_link_libraries(pelk_ui PUBLIC pelk_ui_geometry pelk_records\n"
     "  Qt6::Widgets Threads::Threads)\n"},
    {"src/cards/RuleTable.h", "#pragma once\n#include \"records/Record.h\"\n"},
    {"src/cards/Rules.h", "#pragma once\n#include \"RuleTable.h\"\n"},
    {"src/cards/Rules.cpp", "#include \"Rules.h\"\n#include \"ui/Axis.h\"\n"},
    {"src/cards/CardDialog.h", "#pragma once\n#include \"ui/Dialog.h\"\n"},
    {"src/cards/CardDialog.cpp",
     "#include \"CardDialog.h\"\n#include \"ui_CardDialog.h\"\n#include \"Rules.h\"\n"},
    {"src/cards/CMakeLists.txt",
     "add_library(pelk_cards_core STATIC Rules.cpp)\n"
     "target_link_libraries(pelk_cards_core PUBLIC pelk_ui_geometry pelk_records)\n"
     "add_library(pelk_cards STATIC \"CardDialog.cpp\")\n"
     "target_link_libraries(pelk_cards PUBLIC pelk_cards_core pelk_ui Qt6::Widgets)\n"},
    {"src/orders/Steps.h", "#pragma once\n"},
    {"src/orders/Steps.cpp", "#include \"Steps.h\"\n#include \"records/Record.h\"\n"},
    {"src/orders/OrderDialog.cpp", "#include \"orders/Steps.h\"\n#include <QWidget>\n"},
    {"src/orders/CMakeLists.txt",
     "add_library(pelk_orders_core STATIC Steps.cpp)\n"
     "add_library(pelk_orders STATIC OrderDialog.cpp)\n"
     "target_link_libraries(pelk_orders PUBLIC pelk_orders_core pelk_ui)\n"},
    {"tests/support/Fixture.h", "#pragma once\n"},
    {"tests/cards/Helper.h", "#pragma once\n"},
    {"tests/cards/Helper.cpp", "#include \"Helper.h\"\n"},
    {"tests/cards/RulesTest.cpp", "#include \"Fixture.h\"\n#include \"Helper.h\"\n"},
    {"tests/cards/CMakeLists.txt",
     "pelk_add_test_program(cards_tests SOURCES RulesTest.cpp Helper.cpp)\n"
     "target_include_directories(cards_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/support\n"
     "  ${CMAKE_CURRENT_SOURCE_DIR})\n"},
    {"tests/orders/StepsTest.cpp", "#include \"orders/Steps.h\"\n#include \"Fixture.h\"\n"},
    {"tests/orders/CMakeLists.txt",
     "pelk_add_test_program(orders_tests SOURCES StepsTest.cpp\n"
     "  ENVIRONMENT \"FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/tests/fonts.conf\")\n"},
};

// A file planted into the fixture and the one message the check gives.
struct Case {
  const char* path;
  const char* text;
  const char* message;
};

struct Fixture {
  TempFolder folder{"layers"};
  Fixture() {
    for (const auto& [path, text] : kFixtureFiles) Write(path, text);
  }
  void Write(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories((folder.Path() / path).parent_path());
    folder.Write(path, text);
  }
  std::vector<std::string> Check(bool tests) const {
    const LayerTable table(folder.Read("README.md"));
    EXPECT_EQ(Lines(table.Errors()), "");
    const SourceTree tree(folder.Path(), kCheckedFolders);
    const LayerCheck check(table, tree);
    return tests ? check.TestViolations() : check.SourceViolations();
  }
};

// Each case planted into a fresh fixture gives its message and no other.
template <std::size_t N>
void ExpectEachNamed(const Case (&cases)[N], bool tests) {
  for (const Case& c : cases) {
    const Fixture fixture;
    fixture.Write(c.path, c.text);
    EXPECT_EQ(Lines(fixture.Check(tests)), std::string(c.message) + "\n") << c.path;
  }
}

TEST(LayerCheck, TheProgramsFoldersUseOnlyWhatTheirRowsAllow) {
  const LayerTable table(ReadFile(std::string(PELK_SOURCE_DIR) + "/README.md"));
  EXPECT_EQ(Lines(table.Errors()), "");
  const SourceTree tree(PELK_SOURCE_DIR, kCheckedFolders);
  EXPECT_EQ(Lines(LayerCheck(table, tree).SourceViolations()), "");
}

TEST(LayerCheck, TheTestFoldersShareThroughTheSharedFoldersOnly) {
  const LayerTable table(ReadFile(std::string(PELK_SOURCE_DIR) + "/README.md"));
  EXPECT_EQ(table.SharedTestFolders(), std::set<std::string>{"tests/support"});
  const SourceTree tree(PELK_SOURCE_DIR, kCheckedFolders);
  EXPECT_EQ(Lines(LayerCheck(table, tree).TestViolations()), "");
}

// The words of the program's table, read as the layers they name.
TEST(LayerCheck, ReadsTheProgramsTable) {
  const LayerTable table(ReadFile(std::string(PELK_SOURCE_DIR) + "/README.md"));
  struct Use {
    const char* folder;
    const char* used;
    bool allowed;
  };
  const Use cases[] = {
      {"src/text", "src/platform", false},     {"src/records", "src/platform", true},
      {"src/records", "src/database", false},  {"src/lists", "src/database", true},
      {"src/desktop", "src/records", false},   {"src/ui", "src/desktop", true},
      {"src/app", "src/ui", true},             {"src/cards", "src/app", true},
      {"src/cards", "src/orders", false},      {"src/analysis", "src/planning", false},
      {"src/main", "src/analysis", true},
      // A folder the row names is named with its sub-folders; sub-folders
      // use only the siblings their rows name, the folder its own ones.
      {"src/lists", "src/database/slots", true},
      {"src/records", "src/database/slots", false},
      {"src/database", "src/database/set", true},
      {"src/database/files", "src/database/slots", true},
      {"src/database/slots", "src/database/files", false},
      {"src/database/threads", "src/database/slots", false},
      {"src/database/set", "src/database/backup", true},
      {"src/database/orders", "src/database/set", false},
  };
  for (const Use& c : cases) {
    const LayerTable::Rule* rule = table.FolderOf(std::string(c.folder) + "/X.cpp");
    ASSERT_NE(rule, nullptr) << c.folder;
    EXPECT_EQ(table.MayUse(*rule, c.used), c.allowed) << c.folder << " -> " << c.used;
  }
  for (const char* noQt : {"src/text", "src/platform", "src/records", "src/database", "src/lists"}) {
    EXPECT_FALSE(table.FolderOf(std::string(noQt) + "/X.cpp")->qt) << noQt;
  }
  EXPECT_TRUE(table.FolderOf("src/cards/X.cpp")->qt);
  for (const char* core : {"pelk_cards_core", "pelk_orders_core", "pelk_planning_core",
                           "pelk_analysis_core", "pelk_ui_geometry"}) {
    ASSERT_NE(table.Library(core), nullptr) << core;
    EXPECT_FALSE(table.Library(core)->qt) << core;
  }
  EXPECT_EQ(table.Library("pelk_ui_geometry")->uses, std::set<std::string>{"src/text"});
}

TEST(LayerCheck, TheFixtureAsWrittenPasses) {
  const Fixture fixture;
  EXPECT_EQ(Lines(fixture.Check(false)), "");
  EXPECT_EQ(Lines(fixture.Check(true)), "");
}

// Each planted use the table forbids is named with its file and line.
TEST(LayerCheck, NamesEachForbiddenUseWithItsFileAndLine) {
  const Case cases[] = {
      {"src/orders/OrderDialog.cpp", "// uses\n#include \"cards/CardDialog.h\"\n",
       "src/orders/OrderDialog.cpp:2: includes \"cards/CardDialog.h\": src/orders may not use "
       "src/cards"},
      {"src/records/Record.cpp", "#include \"Record.h\"\n#include <QString>\n",
       "src/records/Record.cpp:2: includes <QString>: src/records may not use Qt"},
      {"src/records/Record.cpp", "#include \"Record.h\"\n\n#include \"ui/Dialog.h\"\n",
       "src/records/Record.cpp:3: includes \"ui/Dialog.h\": src/records may not use src/ui"},
      {"src/cards/Rules.cpp", "#include \"Rules.h\"\n#include <QDate>\n",
       "src/cards/Rules.cpp:2: includes <QDate>: pelk_cards_core may not use Qt"},
      {"src/cards/Rules.cpp", "#include \"Rules.h\"\n#include \"CardDialog.h\"\n",
       "src/cards/Rules.cpp:2: includes \"CardDialog.h\": pelk_cards_core may not use "
       "src/cards/CardDialog.h, which is built into a library with Qt"},
      {"src/cards/Rules.cpp", "#include \"Rules.h\"\n#include \"ui/Dialog.h\"\n",
       "src/cards/Rules.cpp:2: includes \"ui/Dialog.h\": pelk_cards_core may not use "
       "src/ui/Dialog.h, which is built into a library with Qt"},
      {"src/cards/RuleTable.h", "#pragma once\n#include \"ui_CardDialog.h\"\n",
       "src/cards/RuleTable.h:2: includes \"ui_CardDialog.h\": pelk_cards_core may not use Qt"},
      {"src/ui/Geometry.h", "#pragma once\n#include \"records/Record.h\"\n",
       "src/ui/Geometry.h:2: includes \"records/Record.h\": pelk_ui_geometry may not use "
       "src/records"},
      {"src/text/Text.cpp", "#include \"Text.h\"\n#include \"Missing.h\"\n",
       "src/text/Text.cpp:2: includes \"Missing.h\", which names no file of a folder of the table"},
      {"src/extra/Extra.cpp", "#include <vector>\n",
       "src/extra/Extra.cpp:1: lies in no folder of the README's layout table"},
      {"src/orders/CMakeLists.txt",
       "add_library(pelk_orders_core STATIC Steps.cpp)\n"
       "add_library(pelk_orders STATIC OrderDialog.cpp)\n"
       "target_link_libraries(pelk_orders PUBLIC pelk_orders_core\n  pelk_cards)\n",
       "src/orders/CMakeLists.txt:4: links pelk_cards: src/orders may not use src/cards"},
      {"src/orders/CMakeLists.txt",
       "add_library(pelk_orders_core STATIC Steps.cpp)\n"
       "target_link_libraries(pelk_orders_core PUBLIC Qt6::Core)\n",
       "src/orders/CMakeLists.txt:2: links Qt6::Core: pelk_orders_core may not use Qt"},
      {"src/orders/CMakeLists.txt",
       "add_library(pelk_orders_core STATIC Steps.cpp)\n"
       "target_link_libraries(pelk_orders_core PUBLIC pelk_ui)\n",
       "src/orders/CMakeLists.txt:2: links pelk_ui: pelk_orders_core may not use a library with "
       "Qt"},
  };
  ExpectEachNamed(cases, false);
}

// A test folder reaches another only through the shared folders.
TEST(LayerCheck, NamesATestFolderThatReachesIntoAnother) {
  const Case cases[] = {
      {"tests/orders/StepsTest.cpp", "#include \"Fixture.h\"\n#include \"../cards/Helper.h\"\n",
       "tests/orders/StepsTest.cpp:2: includes tests/cards/Helper.h"},
      {"tests/orders/StepsTest.cpp", "#include \"Helper.h\"\n",
       "tests/orders/StepsTest.cpp:1: includes \"Helper.h\", which lies neither beside it nor in "
       "a shared folder"},
      {"tests/orders/CMakeLists.txt",
       "pelk_add_test_program(orders_tests SOURCES StepsTest.cpp)\n"
       "target_include_directories(orders_tests PRIVATE\n  ${PROJECT_SOURCE_DIR}/tests/cards)\n",
       "tests/orders/CMakeLists.txt:3: names tests/cards"},
      {"tests/orders/CMakeLists.txt",
       "pelk_add_test_program(orders_tests SOURCES StepsTest.cpp ../cards/Helper.cpp)\n",
       "tests/orders/CMakeLists.txt:1: names tests/cards/Helper.cpp"},
      {"fuzz/Target.cpp", "#include \"../tests/cards/Helper.h\"\n",
       "fuzz/Target.cpp:1: includes tests/cards/Helper.h"},
  };
  ExpectEachNamed(cases, true);
}

TEST(LayerCheck, AWordOfTheTableThatNamesNoFolderIsAnError) {
  const LayerTable table(
      "| `src/text/` | text (no Qt) | the C++ standard library only |\n"
      "| `src/records/` | records (no Qt) | text, catalogue |\n"
      "| `src/ui/` | ui; its Qt-free drawing geometry `pelk_ui_geometry`: axes | Qt, records; the "
      "drawing plan: text |\n"
      "| `src/lists/` | lists (no Qt) | Qt, records |\n");
  EXPECT_EQ(Lines(table.Errors()),
            "README line 2: \"catalogue\" names no folder of the table\n"
            "README line 3: \"drawing plan\" names no Qt-free library of src/ui\n"
            "README line 4: src/lists is without Qt but may use it\n");
}

TEST(LayerCheck, ASubFolderWithoutARowIsAnError) {
  const LayerTable table(
      "| `src/text/` | text (no Qt) | the C++ standard library only |\n"
      "| `src/records/` | records (no Qt) | text |\n"
      "| `src/records/dates/` | dates (no Qt) | text |\n"
      "| `src/lists/` | lists (no Qt) | text, and the sub-folders dates, times of src/records |\n");
  EXPECT_EQ(Lines(table.Errors()), "README line 4: \"src/records/times\" has no row\n");
  const LayerTable::Rule* lists = table.FolderOf("src/lists/X.cpp");
  ASSERT_NE(lists, nullptr);
  EXPECT_TRUE(table.MayUse(*lists, "src/records/dates"));
  EXPECT_FALSE(table.MayUse(*lists, "src/records"));
}

}  // namespace
