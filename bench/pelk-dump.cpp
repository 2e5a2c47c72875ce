// pelk-dump: loads the eight databases of a program directory with the
// program's own loader and prints the message boxes and every record.
//
// The directory is never changed: the loader reads a private copy of its
// database files and of what a stopped save left, so whatever it writes back
// stays in the copy. Only --write DIR writes, the loaded databases into DIR;
// it takes DIR's lock as the program takes its data folder's, before
// anything else, and refuses (exit code 1, nothing written) when a running
// program holds DIR. Folders are named as the program names its data folder:
// absolute.
//
// The loader's questions are answered as the options choose:
//   --too-many ok|cancel        more records than a database may hold: shorten
//                               it (default) or stop loading it
//   --older-version ok|cancel   an older file version: write the upgraded file
//                               back (into the copy) or not (default)
//   --currency MULT[/DIV]       a file in another currency: convert its amounts
//                               by these factors (default: keep them)
//   --save-converted ok|cancel  converted amounts: write them back (into the
//                               copy) or not (default)
//   --cancel                    every other question (a finding of the check,
//                               the clock) with Cancel or No; also stops loading
//                               a database with too many records unless
//                               --too-many says otherwise

#include <charconv>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "DatabaseCopy.h"
#include "DatabaseDump.h"
#include "ToolPlatform.h"
#include "database/files/DataFolderLock.h"
#include "database/slots/DatabaseFlags.h"

namespace {

constexpr const char* kUsage =
    "usage: pelk-dump [--cancel] [--today YYYY-MM-DD] [--too-many ok|cancel]\n"
    "                 [--older-version ok|cancel] [--currency MULT[/DIV]]\n"
    "                 [--save-converted ok|cancel] [--write DIR] PROGRAMDIR\n";

struct Arguments {
  LoaderAnswers answers;
  std::optional<bool> shorten;
  std::optional<LocalTime> today;
  std::string writeDir;
  std::string programDir;
};

// "ok" or "cancel".
std::optional<bool> ParseChoice(std::string_view text) {
  if (text == "ok") return true;
  if (text == "cancel") return false;
  return std::nullopt;
}

// A positive finite number in the "C" form ("13.7603").
std::optional<double> ParseFactor(std::string_view text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value) || value <= 0.0) return std::nullopt;
  return value;
}

// "MULT" or "MULT/DIV".
std::optional<LoaderAnswers::Factors> ParseFactors(std::string_view text) {
  const std::size_t slash = text.find('/');
  const std::optional<double> multiplier = ParseFactor(text.substr(0, slash));
  const std::optional<double> divisor =
      slash == std::string_view::npos ? 1.0 : ParseFactor(text.substr(slash + 1));
  if (!multiplier || !divisor) return std::nullopt;
  return LoaderAnswers::Factors{*multiplier, *divisor};
}

// One option with its value; false for a value it does not take.
bool ParseValued(std::string_view option, std::string_view value, Arguments& args) {
  if (option == "--today") {
    args.today = ParseDay(value);
    return args.today.has_value();
  }
  if (option == "--write") {
    if (value.empty()) return false;
    args.writeDir = AsProgramDir(std::string(value));
    return true;
  }
  if (option == "--currency") {
    args.answers.currency = ParseFactors(value);
    return args.answers.currency.has_value();
  }
  const std::optional<bool> choice = ParseChoice(value);
  if (!choice) return false;
  if (option == "--too-many") args.shorten = *choice;
  if (option == "--older-version") args.answers.saveUpgraded = *choice;
  if (option == "--save-converted") args.answers.saveConverted = *choice;
  return true;
}

bool TakesValue(std::string_view option) {
  for (const char* valued : {"--today", "--write", "--currency", "--too-many", "--older-version",
                             "--save-converted"}) {
    if (option == valued) return true;
  }
  return false;
}

// False for an unknown option, a missing or wrong value or not exactly one folder.
bool Parse(int argc, char** argv, Arguments& args) {
  bool haveDir = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--cancel") {
      args.answers.decline = true;
    } else if (TakesValue(arg)) {
      if (i + 1 >= argc || !ParseValued(arg, argv[++i], args)) return false;
    } else if (!arg.empty() && arg[0] != '-' && !haveDir) {
      args.programDir = arg;
      haveDir = true;
    } else {
      return false;
    }
  }
  args.answers.shorten = args.shorten.value_or(!args.answers.decline);
  return haveDir;
}

// The boxes from the first one on, naming the files as they lie in the
// directory dumped rather than in its copy.
std::vector<ScriptedPrompts::Shown> BoxesFrom(const ToolPlatform& platform, std::size_t first,
                                              const DatabaseCopy* copy) {
  std::vector<ScriptedPrompts::Shown> boxes(platform.Boxes().begin() + first,
                                            platform.Boxes().end());
  if (copy != nullptr) {
    for (ScriptedPrompts::Shown& box : boxes) box.text = copy->AsOriginal(box.text);
  }
  return boxes;
}

// Loads the copy, prints and (when asked) writes; true when everything passed.
bool Dump(const Arguments& args, const ToolPlatform& platform, const DatabaseCopy& copy) {
  CDatabaseSet set;
  set.SetProgramDir(copy.Dir());
  const CDatabaseSet::LoadOutcome outcome = set.LoadDatabases();
  const std::size_t loadBoxes = platform.Boxes().size();
  database_dump::WriteBoxes(std::cout, "Meldungen", BoxesFrom(platform, 0, &copy));
  database_dump::WriteDatabases(std::cout, set);
  bool passed = outcome == CDatabaseSet::LoadOutcome::kLoaded;
  // When the user chose to end the program, nothing is written.
  if (!args.writeDir.empty() && outcome != CDatabaseSet::LoadOutcome::kEndProgram) {
    set.SetProgramDir(args.writeDir);
    passed = set.SaveDatabases(kDbAll) && passed;
    database_dump::WriteBoxes(std::cout, "Meldungen beim Schreiben",
                              BoxesFrom(platform, loadBoxes, nullptr));
  }
  return passed;
}

// Makes the folder --write writes when it is missing and takes its lock as
// the program takes its data folder's, held while the lock lives (a folder
// that allows no lock is written without, as the program opens it). False
// when a running program holds the folder, or its lock file is there but
// cannot be opened by this account.
bool HoldWriteFolder(const std::string& folder, std::unique_ptr<DataFolderLock>& lock) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);  // a failure shows when the files are written
  lock = std::make_unique<DataFolderLock>(folder);
  if (lock->Acquire() != DataFolderLock::Result::kTaken) return true;
  std::cerr << "pelk-dump: Der Datenordner \"" << folder
            << "\" ist bereits in einem laufenden Programm geöffnet!\nEs wurde nichts geschrieben.\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!Parse(argc, argv, args)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::ios::sync_with_stdio(false);
  // A reader that stops early (| head) must not end the tool before it
  // removes its copy.
  std::signal(SIGPIPE, SIG_IGN);
  std::unique_ptr<DataFolderLock> writeLock;
  if (!args.writeDir.empty() && !HoldWriteFolder(args.writeDir, writeLock)) return 1;
  ToolPlatform platform(args.answers, args.today);
  std::optional<DatabaseCopy> copy;
  try {
    copy.emplace(args.programDir);
    const bool passed = Dump(args, platform, *copy);
    std::cout.flush();
    return passed ? 0 : 1;
  } catch (const DatabaseCopy::Failure& e) {
    std::cerr << "pelk-dump: " << e.what() << '\n';
    return 1;
  } catch (const ProgramEnded&) {
    // The clock question was declined: the program would end here.
    database_dump::WriteBoxes(std::cout, "Meldungen",
                              BoxesFrom(platform, 0, copy ? &*copy : nullptr));
    std::cout.flush();
    return 1;
  }
}
