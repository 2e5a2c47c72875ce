// The command-line tools run as processes on generated data.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DatabaseFileNames.h"
#include "RecordBuilders.h"
#include "TempFolder.h"
#include "Unprivileged.h"
#include "bench/DatabaseDump.h"
#include "database/files/CommitRecord.h"
#include "database/files/DataFolderLock.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/TestPlatform.h"

namespace {

struct ToolRun {
  int exitCode = -1;
  std::string output;
};

// Runs a command line through the shell and collects its standard output
// (and its error output when asked).
ToolRun RunTool(const std::string& command, bool withErrors = false) {
  ToolRun run;
  FILE* pipe = ::popen((command + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string Dump(const std::string& options, const TempFolder& dir,
                 const std::string& program = PELK_DUMP_PATH) {
  return program + " --today 2026-01-15 " + options + " " + Quoted(dir.Str());
}

std::string Generate(const std::string& options, const TempFolder& dir) {
  return std::string(PELK_GENERATE_PATH) + " " + options + " " + Quoted(dir.Str());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> HeaderLines(const std::string& text) {
  std::vector<std::string> headers;
  for (const std::string& line : Lines(text)) {
    if (line.rfind("# ", 0) == 0) headers.push_back(line);
  }
  return headers;
}

// The record lines of each database section.
std::map<std::string, std::vector<std::string>> Sections(const std::string& text) {
  std::map<std::string, std::vector<std::string>> sections;
  std::string current;
  for (const std::string& line : Lines(text)) {
    if (line.rfind("# ", 0) == 0) {
      current = line.substr(2, line.find('\t') - 2);
      sections[current];
    } else {
      sections[current].push_back(line);
    }
  }
  return sections;
}

const std::vector<std::string> kSmallHeaders = {
    "# Meldungen\t0",          "# Kundendatenbank\t500",        "# Produktdatenbank\t300",
    "# Umsatzdatenbank\t5000", "# Produktgruppendatenbank\t20", "# Kinderdatenbank\t200",
    "# Termindatenbank\t1000", "# Urlaubsdatenbank\t100",       "# Zielplandatenbank\t24",
};

class PelkToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunTool(Generate("--scale S --seed 11 --today 2026-01-15", data)).exitCode, 0);
  }

  TempFolder data{"data"};
};

TEST_F(PelkToolsTest, GeneratedDataDumpWithoutMessages) {
  const ToolRun run = RunTool(Dump("", data));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(HeaderLines(run.output), kSmallHeaders);
  const auto sections = Sections(run.output);
  EXPECT_EQ(sections.at("Umsatzdatenbank").size(), 5000u);
  EXPECT_EQ(sections.at("Kundendatenbank").size(), 500u);
  // One line per record: 59 customer fields, separated by 58 tabs.
  const std::string& customer = sections.at("Kundendatenbank").front();
  EXPECT_EQ(std::count(customer.begin(), customer.end(), '\t'), 58);
  // UTF-8 umlauts; line breaks inside texts are escaped.
  EXPECT_NE(run.output.find("\xC3\xA4"), std::string::npos);
  EXPECT_NE(run.output.find("\\r\\n"), std::string::npos);
}

TEST_F(PelkToolsTest, DamagedFilesShowTheReadersMessages) {
  struct Case {
    const char* file;
    std::function<std::string(std::string)> damage;
    const char* options;
    const char* database;
    const char* message;
  };
  const Case cases[] = {
      {"pelkurl.dat", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }, "",
       "Urlaubsdatenbank", "Die Urlaubsdatenbank konnte nicht ordnungsgemäß geladen werden!"},
      {"pelkgrp.dat",
       [](std::string bytes) {
         // The count of 20 groups becomes 10000, one above the capacity.
         const std::size_t at = bytes.find(std::string("\x14\0\0\0", 4), 4);
         return at == std::string::npos ? bytes
                                        : bytes.replace(at, 4, std::string("\x10\x27\0\0", 4));
       },
       "--cancel", "Produktgruppendatenbank",
       "Die zu ladende Produktgruppendatenbank enthält zu viele Datensätze!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempFolder damaged(c.database);
    for (const char* file : kDatabaseFileNames) damaged.Write(file, data.Read(file));
    damaged.Write(c.file, c.damage(data.Read(c.file)));
    const ToolRun run = RunTool(Dump(c.options, damaged));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(std::string(c.database) + " laden ...\t" + c.message),
              std::string::npos)
        << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find(std::string("# ") + c.database + "\t0\n"), std::string::npos);
  }
}

TEST_F(PelkToolsTest, WrittenDatabasesHoldTheSameRecords) {
  TempFolder copy("copy");
  const ToolRun first = RunTool(Dump("--write " + Quoted(copy.Str()), data));
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_NE(first.output.find("# Meldungen beim Schreiben\t0\n"), std::string::npos);
  const ToolRun second = RunTool(Dump("", copy));
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(HeaderLines(second.output), kSmallHeaders);
  // Records with equal sort keys may change places; the records stay the same.
  auto before = Sections(first.output);
  auto after = Sections(second.output);
  before.erase("Meldungen beim Schreiben");
  for (auto* sections : {&before, &after}) {
    for (auto& [name, lines] : *sections) std::sort(lines.begin(), lines.end());
  }
  EXPECT_TRUE(before == after);
}

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> FolderBytes(const TempFolder& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    files[entry.path().filename().string()] = dir.Read(entry.path().filename().string());
  }
  return files;
}

// A product file header, written byte by byte: version, magic, currency
// label, record count.
std::string ProductHeader(std::uint32_t version, const std::string& label, std::int32_t count) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(version >> (8 * i));
  bytes += '\x0D';
  bytes += "pelk-prodbase";
  bytes += static_cast<char>(label.size());
  bytes += label;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(static_cast<std::uint32_t>(count) >> (8 * i));
  return bytes;
}

// Whatever the loader is told to answer, the folder dumped keeps every byte:
// an older file version is upgraded and a converted file written back only
// in the tool's own copy, and a folder without databases gets none.
TEST_F(PelkToolsTest, TheFolderDumpedIsNeverChanged) {
  TempFolder older("older");
  for (const char* file : kDatabaseFileNames) older.Write(file, data.Read(file));
  older.Write("pelkpro.dat", ProductHeader(258, "[\x80]", 0));
  TempFolder foreign("foreign");
  for (const char* file : kDatabaseFileNames) foreign.Write(file, data.Read(file));
  foreign.Write("pelkpro.dat", ProductHeader(260, "ATS", 0));
  TempFolder empty("empty");
  const std::string olderQuestion =
      "Produktdatenbank speichern ...\tDie Produktdatenbank hat eine ältere Versionsnummer!";
  struct Case {
    const TempFolder* dir;
    const char* options;
    const char* shown;  // a box the run shows
  };
  const Case cases[] = {
      {&older, "", olderQuestion.c_str()},
      {&older, "--older-version ok", olderQuestion.c_str()},
      {&foreign, "--currency 2 --save-converted ok",
       "\tDie aktualisierte Produktdatenbank wird jetzt gespeichert!"},
      {&data, "--too-many cancel --older-version ok --cancel", "# Meldungen\t0"},
      {&empty, "--older-version ok", "# Kundendatenbank\t0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dir->Str()) + " " + c.options);
    const auto before = FolderBytes(*c.dir);
    const ToolRun run = RunTool(Dump(c.options, *c.dir));
    EXPECT_NE(run.output.find(c.shown), std::string::npos) << run.output.substr(0, 2000);
    EXPECT_TRUE(FolderBytes(*c.dir) == before);
  }
  EXPECT_TRUE(FolderBytes(empty).empty());
}

// A folder left by a save that stopped between its commit record and its
// renames dumps as the loader finishes it (the newer files); without the
// record as it undoes it (the older files). The folder itself keeps every
// byte, the record and the temporary files included.
TEST_F(PelkToolsTest, AStoppedSaveDumpsAsTheLoaderFinishesOrUndoesIt) {
  // The vacations and the target plans without records, byte by byte.
  const std::string noVacations = std::string("\x00\x01\0\0\x0Dpelk-urldbase\0\0\0\0\0", 23);
  const std::string noPlans = std::string("\x01\x01\0\0\x0Dpelk-zpldbase\x03[\x80]\0\0\0\0", 26);
  const std::vector<CommitRename> renames = {{"pelkurl.dat.tmp7-0", "pelkurl.dat"},
                                             {"pelkzpl.dat.tmp7-1", "pelkzpl.dat"}};
  for (const bool committed : {true, false}) {
    SCOPED_TRACE(committed);
    TempFolder stopped("stopped");
    for (const char* file : kDatabaseFileNames) stopped.Write(file, data.Read(file));
    stopped.Write(renames[0].temporary, noVacations);
    stopped.Write(renames[1].temporary, noPlans);
    if (committed) stopped.Write(CommitRecord::kFileName, CommitRecord::Encode(renames));
    const auto before = FolderBytes(stopped);
    const ToolRun run = RunTool(Dump("", stopped));
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> expected = kSmallHeaders;
    if (committed) {
      expected[7] = "# Urlaubsdatenbank\t0";
      expected[8] = "# Zielplandatenbank\t0";
    }
    EXPECT_EQ(HeaderLines(run.output), expected);
    EXPECT_TRUE(FolderBytes(stopped) == before);
  }
}

// The amounts of a file stored in another currency are converted by the
// factors given, and stay as stored without them.
TEST_F(PelkToolsTest, CurrencyConversionIsChosenWithItsFactors) {
  TempFolder foreign("foreign");
  for (const char* file : kDatabaseFileNames) foreign.Write(file, data.Read(file));
  std::string products = data.Read("pelkpro.dat");
  const std::string euro("\x03[\x80]", 4);
  const std::size_t label = products.find(euro);
  ASSERT_NE(label, std::string::npos);
  products.replace(label, euro.size(), "\x03" "ATS");
  foreign.Write("pelkpro.dat", products);

  const ToolRun kept = RunTool(Dump("", foreign));
  const ToolRun converted = RunTool(Dump("--currency 27.5/2", foreign));
  const ToolRun halved = RunTool(Dump("--currency 1/2", foreign));
  for (const ToolRun* run : {&kept, &converted, &halved}) {
    EXPECT_NE(run->output.find("# Produktdatenbank\t300\n"), std::string::npos);
  }
  // The price of each product is field 7, the sixth tab of its line.
  const auto price = [](const std::string& line) {
    std::string text;
    std::istringstream fields(line);
    for (int i = 0; i < 7; ++i) std::getline(fields, text, '\t');
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stod(text);
  };
  const auto original = Sections(RunTool(Dump("", data)).output).at("Produktdatenbank");
  const auto asStored = Sections(kept.output).at("Produktdatenbank");
  const auto times = Sections(converted.output).at("Produktdatenbank");
  const auto half = Sections(halved.output).at("Produktdatenbank");
  ASSERT_EQ(times.size(), original.size());
  ASSERT_EQ(half.size(), original.size());
  EXPECT_TRUE(asStored == original);
  for (std::size_t i = 0; i < original.size(); ++i) {
    SCOPED_TRACE(original[i].substr(0, 40));
    EXPECT_NEAR(price(times[i]), price(original[i]) * 13.75, 0.006);
    EXPECT_NEAR(price(half[i]), price(original[i]) / 2, 0.006);
  }
  EXPECT_TRUE(FolderBytes(foreign)["pelkpro.dat"] == products);
}

// --write takes the folder's lock as the program does: while a program holds
// the folder the tool refuses before it reads or writes anything, and the
// folder keeps every byte; once the folder is free it is written.
TEST_F(PelkToolsTest, WritingIntoAFolderAProgramHoldsIsRefused) {
  TempFolder target("target");
  for (const char* file : kDatabaseFileNames) target.Write(file, "an older file");
  DataFolderLock program(target.Str() + "/");
  ASSERT_EQ(program.Acquire(), DataFolderLock::Result::kHeld);
  const std::string command = Dump("--write " + Quoted(target.Str()), data);
  const std::string refusal = "pelk-dump: Der Datenordner \"" +
                              std::filesystem::canonical(target.Path()).string() +
                              "/\" ist bereits in einem laufenden Programm geöffnet!\n"
                              "Es wurde nichts geschrieben.\n";
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "free");
    if (!held) program.Release();
    const auto before = FolderBytes(target);
    const ToolRun run = RunTool(command, true);
    if (held) {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.output, refusal);
      EXPECT_TRUE(FolderBytes(target) == before);
    } else {
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_NE(run.output.find("# Meldungen beim Schreiben\t0\n"), std::string::npos);
      EXPECT_EQ(target.Read("pelkkun.dat").substr(4, 14), "\x0Dpelk-kundbase");
    }
  }
}

// A lock file that this account cannot open may be a running program's of
// another account: --write refuses as for a held folder and writes nothing.
// As root (CI) the tool runs in a child that drops to "nobody"
// (unprivileged::Run), for whom the lock file's mode 0000 counts.
TEST_F(PelkToolsTest, WritingIntoAFolderWhoseLockFileTheAccountCannotOpenIsRefused) {
  TempFolder target("target");
  TempFolder output("output");
  // The tool as the other account can reach it: the build folder may lie
  // where only its owner passes (a home folder of mode 0700).
  TempFolder tool("tool");
  for (const TempFolder* dir : {&data, &target, &output, &tool}) {
    ASSERT_TRUE(unprivileged::OpenToEveryone(dir->Path())) << "the temporary folder must be open to every account";
  }
  const std::filesystem::path program = tool.Path() / "pelk-dump";
  std::filesystem::copy_file(PELK_DUMP_PATH, program);
  std::filesystem::permissions(program, std::filesystem::perms::owner_all |
                                            std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                            std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  for (const char* file : kDatabaseFileNames) target.Write(file, "an older file");
  target.Write("pelk.lck", "");
  const auto before = FolderBytes(target);
  std::filesystem::permissions(target.Path() / "pelk.lck", std::filesystem::perms::none);
  const std::string command = Dump("--write " + Quoted(target.Str()), data, Quoted(program.string())) +
                              " >" + Quoted(output.PathOf("run")) + " 2>&1";

  const int exitCode = unprivileged::Run([&command] {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 254;
  });
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(output.Read("run"), "pelk-dump: Der Datenordner \"" +
                                    std::filesystem::canonical(target.Path()).string() +
                                    "/\" ist bereits in einem laufenden Programm geöffnet!\n"
                                    "Es wurde nichts geschrieben.\n");
  std::filesystem::permissions(target.Path() / "pelk.lck", std::filesystem::perms::owner_read);
  EXPECT_TRUE(FolderBytes(target) == before);
}

// What lies in a folder, entry by entry, links and kinds included.
std::map<std::string, std::string> FolderEntries(const TempFolder& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename().string();
    const auto status = entry.symlink_status();
    if (std::filesystem::is_symlink(status)) {
      entries[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
    } else if (std::filesystem::is_regular_file(status)) {
      entries[name] = "file " + dir.Read(name);
    } else {
      entries[name] = "kind " + std::to_string(static_cast<int>(status.type()));
    }
  }
  return entries;
}

using test_records::Kunde;

// The customers and children of an older save, and beside them the temporary
// files of a newer save of both (the newer customer has a child), as a save
// stopped before its renames leaves them; the other databases are empty.
class HostileEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.Set({2026, 1, 15, 0, 0, 0});
    TempFolder learn("learn");
    CDatabaseSet set;
    set.SetProgramDir(learn.Str() + "/");
    set.LoadDatabases();
    set.Kunden.Insert(Kunde({.nr = 10002, .status = 2, .nachname = "Neumann"}));
    CKinder child;
    child.SetKundenNr(10002);
    child.SetKindVorname(CStr("Nina"));
    set.Kinder.Insert(child);
    ASSERT_TRUE(set.SaveDatabases(kDbKunden | kDbKinder));
    newer_ = {learn.Read("pelkkun.dat"), learn.Read("pelkkin.dat")};
    set.Kunden.Clear();
    set.Kinder.Clear();
    set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .nachname = "Altmann"}));
    ASSERT_TRUE(set.SaveDatabases(kDbKunden | kDbKinder));
    for (const char* file : kDatabaseFileNames) older_[file] = learn.Read(file);
    ASSERT_TRUE(platform.prompts.Boxes().empty());
  }

  // The older files and the newer save's temporary files.
  void LeaveStoppedSave(const TempFolder& dir) const {
    for (const auto& [file, bytes] : older_) dir.Write(file, bytes);
    dir.Write(kRenames[0].temporary, newer_[0]);
    dir.Write(kRenames[1].temporary, newer_[1]);
  }
  static void LeaveRecord(const TempFolder& dir) {
    dir.Write(CommitRecord::kFileName, CommitRecord::Encode(kRenames));
  }

  // What the program shows and loads when started in the folder, in the
  // dump's form. The load may change the folder.
  std::string ProgramLoad(const TempFolder& dir, bool& loaded) {
    platform.prompts.Reset();
    CDatabaseSet set;
    set.SetProgramDir(std::filesystem::canonical(dir.Path()).string() + "/");
    loaded = set.LoadDatabases() == CDatabaseSet::LoadOutcome::kLoaded;
    std::ostringstream out;
    database_dump::WriteBoxes(out, "Meldungen", platform.prompts.Boxes());
    database_dump::WriteDatabases(out, set);
    return out.str();
  }

  inline static const std::vector<CommitRename> kRenames = {{"pelkkun.dat.tmp7-0", "pelkkun.dat"},
                                                            {"pelkkin.dat.tmp7-1", "pelkkin.dat"}};
  TestPlatform platform;
  std::map<std::string, std::string> older_;
  std::array<std::string, 2> newer_;
};

// Whatever kind of entry lies where the loader looks (the commit record, a
// temporary file, a database file: a folder, a FIFO, a link, an unreadable
// file), the dump, given the folder by a relative name, shows what the
// program started there shows and loads, in the same words, and leaves the
// folder as it was; the program's load is checked against what it must do.
TEST_F(HostileEntriesTest, TheDumpShowsWhatTheProgramShowsAndLoads) {
  const std::string foreign = "ist kein PELK-Speicherprotokoll!";
  const std::string damaged = "ist beschädigt!";
  const auto fifo = [](const TempFolder& dir, const char* name) {
    ASSERT_EQ(::mkfifo(dir.PathOf(name).c_str(), 0600), 0);
  };
  const auto folder = [](const TempFolder& dir, const char* name) {
    std::filesystem::create_directory(dir.PathOf(name));
  };
  const auto replace = [](const TempFolder& dir, const std::string& name, auto make) {
    std::filesystem::remove(dir.PathOf(name));
    make(dir, name.c_str());
  };
  const TempFolder outside("outside");
  outside.Write("record", CommitRecord::Encode(kRenames));
  outside.Write("newer", newer_[0]);
  struct Case {
    const char* what;
    std::function<void(const TempFolder&)> leave;
    std::string shown;     // in the first box; empty: no box
    const char* customer;  // the one customer loaded
  };
  const std::string kun = kRenames[0].temporary;
  const Case cases[] = {
      {"the record a folder", [&](const TempFolder& d) { folder(d, CommitRecord::kFileName); }, foreign, "Altmann"},
      {"the record a FIFO", [&](const TempFolder& d) { fifo(d, CommitRecord::kFileName); }, foreign, "Altmann"},
      {"the record a link to a complete record",
       [&](const TempFolder& d) {
         std::filesystem::create_symlink(outside.PathOf("record"), d.PathOf(CommitRecord::kFileName));
       },
       foreign, "Altmann"},
      {"the record unreadable",
       [&](const TempFolder& d) {
         LeaveRecord(d);
         std::filesystem::permissions(d.PathOf(CommitRecord::kFileName), std::filesystem::perms::none);
       },
       ::geteuid() == 0 ? "" : damaged, ::geteuid() == 0 ? "Neumann" : "Altmann"},
      {"a temporary file a folder",
       [&](const TempFolder& d) {
         LeaveRecord(d);
         replace(d, kun, folder);
       },
       damaged, "Altmann"},
      {"a temporary file a FIFO",
       [&](const TempFolder& d) {
         LeaveRecord(d);
         replace(d, kun, fifo);
       },
       damaged, "Altmann"},
      {"a temporary file a link to the newer customers",
       [&](const TempFolder& d) {
         LeaveRecord(d);
         std::filesystem::remove(d.PathOf(kun));
         std::filesystem::create_symlink(outside.PathOf("newer"), d.PathOf(kun));
       },
       damaged, "Altmann"},
      {"a temporary file a folder without a record", [&](const TempFolder& d) { replace(d, kun, folder); }, "",
       "Altmann"},
      {"a renamed database file a link beside it",
       [&](const TempFolder& d) {
         LeaveRecord(d);
         std::filesystem::rename(d.PathOf("pelkkin.dat"), d.PathOf("kinder.alt"));
         std::filesystem::create_symlink("kinder.alt", d.PathOf("pelkkin.dat"));
       },
       damaged, "Altmann"},
      {"a database file a link to a temporary file without a record",
       [&](const TempFolder& d) {
         std::filesystem::rename(d.PathOf("pelkurl.dat"), d.PathOf("pelkurl.dat.tmp7-5"));
         std::filesystem::create_symlink("pelkurl.dat.tmp7-5", d.PathOf("pelkurl.dat"));
       },
       "pelkurl.dat\" konnte nicht geöffnet werden. (Datei oder Ordner nicht gefunden)", "Altmann"},
      {"a database file a folder",
       [&](const TempFolder& d) { replace(d, std::string("pelkter.dat"), folder); },
       "konnte nicht geöffnet werden. (Ist ein Ordner)", "Altmann"},
      {"a database file a FIFO", [&](const TempFolder& d) { replace(d, std::string("pelkter.dat"), fifo); },
       "pelkter.dat\" konnte nicht geöffnet werden.", "Altmann"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder dir("hostile");
    LeaveStoppedSave(dir);
    c.leave(dir);
    const auto before = FolderEntries(dir);
    const ToolRun run = RunTool("cd " + Quoted(dir.Path().parent_path().string()) + " && " + PELK_DUMP_PATH +
                                " --today 2026-01-15 " + Quoted(dir.Path().filename().string()));
    EXPECT_TRUE(FolderEntries(dir) == before);
    bool loaded = false;
    const std::string program = ProgramLoad(dir, loaded);
    EXPECT_EQ(run.output, program);
    EXPECT_EQ(run.exitCode, loaded ? 0 : 1);
    // What the program must show and load.
    const auto sections = Sections(program);
    const std::vector<std::string>& boxes = sections.at("Meldungen");
    ASSERT_EQ(boxes.empty(), c.shown.empty()) << program;
    if (!boxes.empty()) {
      EXPECT_NE(boxes.front().find(c.shown), std::string::npos) << boxes.front();
    }
    const std::vector<std::string>& customers = sections.at("Kundendatenbank");
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_NE(customers.front().find(c.customer), std::string::npos);
    EXPECT_EQ(sections.at("Kinderdatenbank").size(), std::string(c.customer) == "Neumann" ? 1u : 0u);
  }
}

TEST(PelkToolsArgumentsTest, BadArgumentsGiveTheUsage) {
  const std::string dump = PELK_DUMP_PATH;
  const std::string generate = PELK_GENERATE_PATH;
  const std::string cases[] = {
      dump,
      dump + " --bogus /tmp",
      dump + " --today 2026-02-30 /tmp",
      dump + " --today 15.01.2026 /tmp",
      dump + " /tmp --write",
      dump + " /tmp /var",
      dump + " --older-version yes /tmp",
      dump + " --too-many /tmp",
      dump + " --currency 0 /tmp",
      dump + " --currency 2/x /tmp",
      dump + " --currency -1/2 /tmp",
      generate + " --scale M --seed 1 --today 2026-01-15 /tmp/pelk-never",
      generate + " --scale S --today 2026-01-15 /tmp/pelk-never",
      generate + " --scale S --seed 1x --today 2026-01-15 /tmp/pelk-never",
      generate + " --scale S --seed 1 /tmp/pelk-never",
  };
  for (const std::string& command : cases) {
    SCOPED_TRACE(command);
    const ToolRun run = RunTool(command, true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output.rfind("usage: pelk-", 0), 0u) << run.output;
  }
}

}  // namespace
