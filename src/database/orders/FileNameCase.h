#pragma once

#include <string>

// A file named like the path's file name in any case (by the program's
// Windows-1252 folding) in the path's folder; the path itself when it names
// a file or when no such file is there. Paths are native (UTF-8) paths.
std::string FindFileIgnoringCase(const std::string& path);
