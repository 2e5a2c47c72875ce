// pelk-dump: loads the eight databases of a program directory with the
// program's own loader and prints the message boxes and every record.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "DatabaseDump.h"
#include "ToolPlatform.h"
#include "database/DatabaseFlags.h"

namespace {

constexpr const char* kUsage =
    "usage: pelk-dump [--cancel] [--today YYYY-MM-DD] [--write DIR] PROGRAMDIR\n";

struct Arguments {
  bool cancel = false;
  std::optional<LocalTime> today;
  std::string writeDir;
  std::string programDir;
};

// False for an unknown option, a missing value or not exactly one folder.
bool Parse(int argc, char** argv, Arguments& args) {
  bool haveDir = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--cancel") {
      args.cancel = true;
    } else if (arg == "--today" && hasValue) {
      args.today = ParseDay(argv[++i]);
      if (!args.today) return false;
    } else if (arg == "--write" && hasValue) {
      args.writeDir = argv[++i];
      if (args.writeDir.empty()) return false;
    } else if (!arg.empty() && arg[0] != '-' && !haveDir) {
      args.programDir = arg;
      haveDir = true;
    } else {
      return false;
    }
  }
  return haveDir;
}

std::span<const ScriptedPrompts::Shown> BoxesFrom(const ToolPlatform& platform, std::size_t first) {
  return std::span<const ScriptedPrompts::Shown>(platform.Boxes()).subspan(first);
}

// Loads, prints and (when asked) writes; true when everything passed.
bool Dump(const Arguments& args, const ToolPlatform& platform) {
  CDatabaseSet set;
  set.SetProgramDir(args.programDir);
  const CDatabaseSet::LoadOutcome outcome = set.LoadDatabases();
  const std::size_t loadBoxes = platform.Boxes().size();
  database_dump::WriteBoxes(std::cout, "Meldungen", BoxesFrom(platform, 0));
  database_dump::WriteDatabases(std::cout, set);
  bool passed = outcome == CDatabaseSet::LoadOutcome::kLoaded;
  // When the user chose to end the program, nothing is written.
  if (!args.writeDir.empty() && outcome != CDatabaseSet::LoadOutcome::kEndProgram) {
    std::error_code error;
    std::filesystem::create_directories(args.writeDir, error);
    set.SetProgramDir(args.writeDir);
    passed = set.SaveDatabases(kDbAll) && passed;
    database_dump::WriteBoxes(std::cout, "Meldungen beim Schreiben",
                              BoxesFrom(platform, loadBoxes));
  }
  return passed;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!Parse(argc, argv, args)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::ios::sync_with_stdio(false);
  ToolPlatform platform(args.cancel, args.today);
  try {
    const bool passed = Dump(args, platform);
    std::cout.flush();
    return passed ? 0 : 1;
  } catch (const ProgramEnded&) {
    // The clock question was declined: the program would end here.
    database_dump::WriteBoxes(std::cout, "Meldungen", BoxesFrom(platform, 0));
    std::cout.flush();
    return 1;
  }
}
