#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LayerCheck.h"
#include "LayerRules.h"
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

const char* const kRulesFile = "tests/layers/layers.rules";

// A small tree with the layers of the program: two layers without Qt, ui
// with its drawing geometry, two features with their cores, and tests that
// share through tests/support.
const char* const kFixtureRules =
    "# A tree\n"
    "folder src/text     no-qt\n"
    "folder src/records  no-qt  uses src/text\n"
    "folder src/ui       qt     uses src/text src/records\n"
    "core pelk_ui_geometry in src/ui  uses src/text\n"
    "folder src/cards    qt feature  uses src/text src/records src/ui\n"
    "core pelk_cards_core in src/cards  uses src/text src/records pelk_ui_geometry\n"
    "qt-header src/cards/CardColumns.h\n"
    "folder src/orders   qt feature  uses src/text src/records src/ui  # not cards\n"
    "core pelk_orders_core in src/orders  uses src/text src/records pelk_ui_geometry\n"
    "shared-tests tests/support\n";

// The README's table, which the check does not read.
const char* const kFixtureTable =
    "| folder | what lives there | may use |\n"
    "|---|---|---|\n"
    "| `src/text/` | the text base (no Qt) | the C++ standard library only |\n"
    "| `src/records/` | the records (no Qt) | text |\n"
    "| `src/ui/` | controls; its Qt-free drawing geometry `pelk_ui_geometry` | Qt, everything "
    "above; the drawing geometry: text only |\n"
    "| `src/cards/` | cards; its Qt-free core `pelk_cards_core` | ui and everything above |\n"
    "| `src/orders/` | orders; its Qt-free core `pelk_orders_core` | ui and everything above |\n";

const std::vector<std::pair<std::string, std::string>> kFixtureFiles = {
    {kRulesFile, kFixtureRules},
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
    {"src/cards/CardColumns.h", "#pragma once\n#include <QString>\n#include \"Rules.h\"\n"},
    {"src/cards/CardDialog.h", "#pragma once\n#include \"ui/Dialog.h\"\n"},
    {"src/cards/CardDialog.cpp",
     "#include \"CardDialog.h\"\n#include \"ui_CardDialog.h\"\n#include \"CardColumns.h\"\n"},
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

enum class Part { kRules, kSources, kTests };

struct Fixture {
  TempFolder folder{"layers"};
  Fixture() {
    for (const auto& [path, text] : kFixtureFiles) Write(path, text);
  }
  void Write(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories((folder.Path() / path).parent_path());
    folder.Write(path, text);
  }
  // Replaces a text of one of the fixture's files.
  void Edit(const std::string& path, const std::string& from, const std::string& to) const {
    std::string text = folder.Read(path);
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), from.size(), to);
    folder.Write(path, text);
  }
  // The rules' own errors, then the violations of the part.
  std::vector<std::string> Check(Part part) const {
    const LayerRules rules(folder.Read(kRulesFile));
    const SourceTree tree(folder.Path(), kCheckedFolders);
    const LayerCheck check(rules, tree);
    std::vector<std::string> found = rules.Errors();
    const std::vector<std::string> violations = part == Part::kRules     ? check.RuleViolations()
                                                : part == Part::kSources ? check.SourceViolations()
                                                                         : check.TestViolations();
    found.insert(found.end(), violations.begin(), violations.end());
    return found;
  }
};

// Each case planted into a fresh fixture gives its message and no other.
template <std::size_t N>
void ExpectEachNamed(const Case (&cases)[N], Part part) {
  for (const Case& c : cases) {
    const Fixture fixture;
    fixture.Write(c.path, c.text);
    EXPECT_EQ(Lines(fixture.Check(part)), std::string(c.message) + "\n") << c.path;
  }
}

std::string ProgramRules() {
  return ReadFile(std::string(PELK_SOURCE_DIR) + "/" + kRulesFile);
}

TEST(LayerCheck, TheProgramsRulesNameOnlyWhatTheTreeHolds) {
  const LayerRules rules(ProgramRules());
  EXPECT_EQ(Lines(rules.Errors()), "");
  const SourceTree tree(PELK_SOURCE_DIR, kCheckedFolders);
  EXPECT_EQ(Lines(LayerCheck(rules, tree).RuleViolations()), "");
}

TEST(LayerCheck, TheProgramsFoldersUseOnlyWhatTheirRulesAllow) {
  const LayerRules rules(ProgramRules());
  const SourceTree tree(PELK_SOURCE_DIR, kCheckedFolders);
  EXPECT_EQ(Lines(LayerCheck(rules, tree).SourceViolations()), "");
}

TEST(LayerCheck, TheTestFoldersShareThroughTheSharedFoldersOnly) {
  const LayerRules rules(ProgramRules());
  ASSERT_EQ(rules.SharedTestFolders().size(), 1u);
  EXPECT_EQ(rules.SharedTestFolders().begin()->first, "tests/support");
  const SourceTree tree(PELK_SOURCE_DIR, kCheckedFolders);
  EXPECT_EQ(Lines(LayerCheck(rules, tree).TestViolations()), "");
}

// The README's layout table, the map for a person, has one row for each
// folder under src/ that the rules hold, and no other.
TEST(LayerCheck, TheReadmeTableHasARowForEachFolderOfTheRules) {
  std::set<std::string> rows;
  std::istringstream readme(ReadFile(std::string(PELK_SOURCE_DIR) + "/README.md"));
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("| `src/", 0) != 0) continue;
    const std::string folder = line.substr(3, line.find('`', 3) - 3);
    rows.insert(folder.ends_with("/") ? folder.substr(0, folder.size() - 1) : folder);
  }
  const LayerRules rules(ProgramRules());
  std::set<std::string> folders;
  for (const auto& [folder, rule] : rules.Folders()) folders.insert(folder);
  EXPECT_EQ(rows, folders);
}

// The program's rules, read as the layers they name.
TEST(LayerCheck, ReadsTheProgramsRules) {
  const LayerRules rules(ProgramRules());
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
      // A folder the rule names is named with its sub-folders; sub-folders
      // use only the siblings their lines name, the folder its own ones.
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
    const LayerRules::Rule* rule = rules.FolderOf(std::string(c.folder) + "/X.cpp");
    ASSERT_NE(rule, nullptr) << c.folder;
    EXPECT_EQ(rules.MayUse(*rule, c.used), c.allowed) << c.folder << " -> " << c.used;
  }
  for (const char* noQt : {"src/text", "src/platform", "src/records", "src/database",
                           "src/database/threads", "src/lists"}) {
    EXPECT_FALSE(rules.FolderOf(std::string(noQt) + "/X.cpp")->qt) << noQt;
  }
  EXPECT_TRUE(rules.FolderOf("src/cards/X.cpp")->qt);
  for (const char* feature : {"src/cards", "src/orders", "src/planning", "src/analysis"}) {
    const LayerRules::Rule* core = rules.CoreIn(feature);
    ASSERT_NE(core, nullptr) << feature;
    EXPECT_FALSE(core->qt) << feature;
    EXPECT_FALSE(rules.MayUse(*core, "src/ui")) << feature;
    EXPECT_TRUE(rules.MayUse(*core, "src/ui", "pelk_ui_geometry")) << feature;
  }
  ASSERT_NE(rules.Core("pelk_ui_geometry"), nullptr);
  EXPECT_EQ(rules.Core("pelk_ui_geometry")->uses, std::vector<std::string>{"src/text"});
}

TEST(LayerCheck, TheFixtureAsWrittenPasses) {
  const Fixture fixture;
  for (const Part part : {Part::kRules, Part::kSources, Part::kTests}) {
    EXPECT_EQ(Lines(fixture.Check(part)), "");
  }
}

// Each planted use the rules forbid is named with its file and line.
TEST(LayerCheck, NamesEachForbiddenUseWithItsFileAndLine) {
  const Case cases[] = {
      {"src/orders/OrderDialog.cpp", "// uses\n#include \"cards/CardDialog.h\"\n",
       "src/orders/OrderDialog.cpp:2: includes \"cards/CardDialog.h\": src/orders may not use "
       "src/cards"},
      {"src/records/Record.cpp", "#include \"Record.h\"\n#include <QString>\n",
       "src/records/Record.cpp:2: includes <QString>: src/records may not use Qt"},
      {"src/records/Record.cpp", "#include \"Record.h\"\n\n#include \"ui/Dialog.h\"\n",
       "src/records/Record.cpp:3: includes \"ui/Dialog.h\": src/records may not use "
       "src/ui/Dialog.h, which belongs to a part with Qt"},
      // A file of the program written in angle brackets counts as well.
      {"src/records/Record.cpp", "#include \"Record.h\"\n#include <ui/Dialog.h>\n",
       "src/records/Record.cpp:2: includes <ui/Dialog.h>: src/records may not use "
       "src/ui/Dialog.h, which belongs to a part with Qt"},
      {"src/cards/RuleTable.h", "#pragma once\n#include <ui_CardDialog.h>\n",
       "src/cards/RuleTable.h:2: includes <ui_CardDialog.h>: pelk_cards_core may not use Qt"},
      {"src/records/Record.cpp", "#include \"Record.h\"\n#include \"ui/Axis.h\"\n",
       "src/records/Record.cpp:2: includes \"ui/Axis.h\": src/records may not use "
       "pelk_ui_geometry"},
      {"src/cards/Rules.cpp", "#include \"Rules.h\"\n#include <QDate>\n",
       "src/cards/Rules.cpp:2: includes <QDate>: pelk_cards_core may not use Qt"},
      {"src/cards/Rules.cpp", "#include \"Rules.h\"\n#include \"CardDialog.h\"\n",
       "src/cards/Rules.cpp:2: includes \"CardDialog.h\": pelk_cards_core may not use "
       "src/cards/CardDialog.h, which belongs to a part with Qt"},
      {"src/cards/Rules.cpp", "#include \"Rules.h\"\n#include \"ui/Dialog.h\"\n",
       "src/cards/Rules.cpp:2: includes \"ui/Dialog.h\": pelk_cards_core may not use "
       "src/ui/Dialog.h, which belongs to a part with Qt"},
      // Every file of a core counts, also a header no source of the core
      // includes, and Qt is not reached through a header either.
      {"src/cards/Browser.h", "#pragma once\n#include <QDate>\n",
       "src/cards/Browser.h:2: includes <QDate>: pelk_cards_core may not use Qt"},
      {"src/cards/Browser.h", "#pragma once\n#include \"CardColumns.h\"\n",
       "src/cards/Browser.h:2: includes \"CardColumns.h\": pelk_cards_core may not use "
       "src/cards/CardColumns.h, which belongs to a part with Qt"},
      {"src/ui/Geometry.h", "#pragma once\n#include \"ui/Dialog.h\"\n",
       "src/ui/Geometry.h:2: includes \"ui/Dialog.h\": pelk_ui_geometry may not use "
       "src/ui/Dialog.h, which belongs to a part with Qt"},
      {"src/cards/RuleTable.h", "#pragma once\n#include \"ui_CardDialog.h\"\n",
       "src/cards/RuleTable.h:2: includes \"ui_CardDialog.h\": pelk_cards_core may not use Qt"},
      {"src/ui/Geometry.h", "#pragma once\n#include \"records/Record.h\"\n",
       "src/ui/Geometry.h:2: includes \"records/Record.h\": pelk_ui_geometry may not use "
       "src/records"},
      {"src/text/Text.cpp", "#include \"Text.h\"\n#include \"Missing.h\"\n",
       "src/text/Text.cpp:2: includes \"Missing.h\", which names no file of a folder of the rules"},
      {"src/extra/Extra.cpp", "#include <vector>\n",
       "src/extra/Extra.cpp:1: lies in no folder of the layer rules"},
      {"src/orders/CMakeLists.txt",
       "add_library(pelk_orders_core STATIC Steps.cpp)\n"
       "add_library(pelk_orders STATIC OrderDialog.cpp)\n"
       "target_link_libraries(pelk_orders PUBLIC pelk_orders_core\n  pelk_cards)\n",
       "src/orders/CMakeLists.txt:4: links pelk_cards: src/orders may not use src/cards"},
      {"src/orders/CMakeLists.txt",
       "add_library(pelk_orders_core STATIC Steps.cpp)\n"
       "add_library(pelk_orders STATIC OrderDialog.cpp)\n"
       "target_link_libraries(pelk_orders_core PUBLIC Qt6::Core)\n",
       "src/orders/CMakeLists.txt:3: links Qt6::Core: pelk_orders_core may not use Qt"},
      {"src/orders/CMakeLists.txt",
       "add_library(pelk_orders_core STATIC Steps.cpp)\n"
       "add_library(pelk_orders STATIC OrderDialog.cpp)\n"
       "target_link_libraries(pelk_orders_core PUBLIC pelk_ui)\n",
       "src/orders/CMakeLists.txt:3: links pelk_ui: pelk_orders_core may not use a library with "
       "Qt"},
  };
  ExpectEachNamed(cases, Part::kSources);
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
  ExpectEachNamed(cases, Part::kTests);
}

// A rule lives in the rules file alone: the README's words do not touch it,
// and a line of the rules reworded into words they do not know, or into a
// rule that contradicts the layers, fails the check instead of dropping it.
TEST(LayerCheck, NoRewordingDropsARule) {
  {
    const Fixture fixture;
    fixture.Edit("README.md", "its Qt-free core `pelk_cards_core`", "its core without Qt");
    fixture.Write("src/cards/Rules.cpp", "#include \"Rules.h\"\n#include <QDate>\n");
    EXPECT_EQ(Lines(fixture.Check(Part::kSources)),
              "src/cards/Rules.cpp:2: includes <QDate>: pelk_cards_core may not use Qt\n");
  }
  struct Edit {
    const char* from;
    const char* to;
    const char* message;
  };
  const char* const records = "folder src/records  no-qt  uses src/text\n";
  const Edit edits[] = {
      {"core pelk_cards_core", "Qt-free core pelk_cards_core",
       "layers.rules:7: \"Qt-free\" is no word of the rules\n"
       "layers.rules:8: src/cards/CardColumns.h lies in no folder with a core"},
      {"pelk_cards_core in src/cards", "pelk_cards_core of src/cards",
       "layers.rules:7: a core line reads \"core LIBRARY in FOLDER\"\n"
       "layers.rules:8: src/cards/CardColumns.h lies in no folder with a core"},
      {"folder src/orders   qt feature", "folder src/orders   with-qt feature",
       "layers.rules:9: a folder line gives its path, then \"qt\" or \"no-qt\"\n"
       "layers.rules:10: the core pelk_orders_core lies in no folder with Qt that has a line"},
      {records, "folder src/records  no-qt  using src/text\n",
       "layers.rules:3: \"using\" is no word of the rules"},
      {records, "folder src/records  no-qt  uses src/text ui geometry\n",
       "layers.rules:3: \"ui\" names no folder or core of the rules\n"
       "layers.rules:3: \"geometry\" names no folder or core of the rules"},
      {records, "folder src/records  no-qt  uses src/text src/ui\n",
       "layers.rules:3: src/records is without Qt but uses src/ui, which has Qt"},
      {"src/ui  # not cards", "src/ui src/cards",
       "layers.rules:9: src/orders is a feature and uses the feature src/cards"},
      {"src/records pelk_ui_geometry\nshared", "src/records pelk_cards_core\nshared",
       "layers.rules:10: pelk_orders_core is a feature and uses the feature pelk_cards_core"},
      {"folder src/text     no-qt\n", "folder src/text     no-qt\nfolder src/text  qt\n",
       "layers.rules:3: src/text has a line already"},
      {"qt-header src/cards/CardColumns.h", "qt-header src/cards/CardColumns.h src/ui/Dialog.h",
       "layers.rules:8: \"qt-header\" takes one path"},
      {"qt-header src/cards/CardColumns.h", "qt-header src/text/Text.h",
       "layers.rules:8: src/text/Text.h lies in no folder with a core"},
      {"core pelk_ui_geometry in src/ui", "core pelk_ui_geometry in src/records",
       "layers.rules:5: the core pelk_ui_geometry lies in no folder with Qt that has a line\n"
       "layers.rules:5: no add_library of src/records builds pelk_ui_geometry"},
      // A name the tree lacks.
      {"core pelk_cards_core", "core pelk_card_core",
       "layers.rules:7: no add_library of src/cards builds pelk_card_core"},
      {"qt-header src/cards/CardColumns.h", "qt-header src/cards/CardColumn.h",
       "layers.rules:8: src/cards/CardColumn.h is no file of the tree"},
      {"shared-tests tests/support", "shared-tests tests/supprt",
       "layers.rules:11: tests/supprt holds no file"},
      {"folder src/text     no-qt\n", "folder src/text     no-qt\nfolder src/txt  no-qt\n",
       "layers.rules:3: src/txt holds no file"},
  };
  for (const Edit& edit : edits) {
    const Fixture fixture;
    fixture.Edit(kRulesFile, edit.from, edit.to);
    EXPECT_EQ(Lines(fixture.Check(Part::kRules)), std::string(edit.message) + "\n") << edit.to;
  }
}

// A folder without Qt that may use a Qt-free core reaches nothing else of
// the core's folder: not its Qt part, nor Qt through it.
TEST(LayerCheck, AFolderThatUsesACoreReachesNoQtThroughIt) {
  const Fixture fixture;
  fixture.Edit(kRulesFile, "src/records  no-qt  uses src/text",
               "src/records  no-qt  uses src/text pelk_ui_geometry");
  fixture.Write("src/records/Record.cpp",
                "#include \"Record.h\"\n#include \"ui/Axis.h\"\n#include \"ui/Dialog.h\"\n");
  EXPECT_EQ(Lines(fixture.Check(Part::kSources)),
            "src/records/Record.cpp:3: includes \"ui/Dialog.h\": src/records may not use "
            "src/ui/Dialog.h, which belongs to a part with Qt\n");
}

}  // namespace
