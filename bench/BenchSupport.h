#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DataGenerator.h"

// What the benchmark program needs from the machine: the process's peak
// memory, the bytes of files and data generated in a separate process.
namespace bench_support {

// The peak resident set size of this process in bytes (VmHWM); 0 when the
// system does not tell.
std::size_t PeakResidentBytes();

// The resident memory of this process now, in MB (statm).
double ResidentMb();

// The bytes of memory this process has touched for the first time so far:
// its minor page faults, as the system counts them, times the page size.
std::size_t FirstTouchedBytes();

// The value that follows the option among the program's arguments ("--scale
// L"); none when the option is not given or has no value.
std::optional<std::string> Argument(int argc, char** argv, std::string_view option);

// The whole content of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// The paths of the eight database files in a folder, in slot order.
std::vector<std::string> DatabasePaths(const std::string& dir);

// Writes the generator's eight files into dir in a child process, so that
// generating leaves no trace in this process's memory. True when the child
// wrote them.
bool GenerateInChildProcess(const DataGenerator& generator, const std::string& dir);

// Copies the eight database files from one folder into another (made when missing).
bool CopyDatabaseFiles(const std::string& from, const std::string& to);

}  // namespace bench_support
