// pelk-generate: writes the eight database files of generated data into a
// folder.

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "DataGenerator.h"
#include "DatabaseDump.h"
#include "ToolPlatform.h"

namespace {

constexpr const char* kUsage =
    "usage: pelk-generate --scale S|L|XL --seed N --today YYYY-MM-DD DIR\n";

struct Arguments {
  std::optional<DataScale> scale;
  std::optional<std::uint64_t> seed;
  std::optional<LocalTime> today;
  std::string dir;
};

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// False for an unknown option, a missing or bad value, or not exactly one folder.
bool Parse(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--scale" && hasValue) {
      args.scale = DataScale::ByName(argv[++i]);
      if (!args.scale) return false;
    } else if (arg == "--seed" && hasValue) {
      args.seed = ParseSeed(argv[++i]);
      if (!args.seed) return false;
    } else if (arg == "--today" && hasValue) {
      args.today = ParseDay(argv[++i]);
      if (!args.today) return false;
    } else if (!arg.empty() && arg[0] != '-' && args.dir.empty()) {
      args.dir = arg;
    } else {
      return false;
    }
  }
  return args.scale && args.seed && args.today && !args.dir.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!Parse(argc, argv, args)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  ToolPlatform platform(false, args.today);
  const CDatum today(args.today->year, args.today->month, args.today->day);
  const bool written = DataGenerator(*args.seed, *args.scale, today).WriteFiles(args.dir);
  // Any box means the data or the writing failed.
  if (!platform.Boxes().empty())
    database_dump::WriteBoxes(std::cerr, "Meldungen", platform.Boxes());
  return written && platform.Boxes().empty() ? 0 : 1;
}
