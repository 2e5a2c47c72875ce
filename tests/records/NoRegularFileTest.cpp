// Opening a file the user picked: at once and only a regular file, for
// reading (PickedFile, and the archive reader built on it) and as the target
// of a safe replace. These tests carry a short CTest timeout (see
// CMakeLists.txt): an open that waits on a FIFO again fails them instead of
// hanging the run.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "records/CArchive.h"
#include "records/CArchiveException.h"
#include "records/PickedFile.h"
#include "records/SafeFileWriter.h"

namespace {

namespace fs = std::filesystem;

// The cause in a failure's text; empty when there was no failure.
std::string CauseOf(const std::function<void()>& action) {
  try {
    action();
    return {};
  } catch (const CArchiveException& e) {
    const std::string text = e.what();
    const std::size_t open = text.rfind(" (");
    return open == std::string::npos ? text : text.substr(open + 2, text.size() - open - 3);
  }
}

struct Case {
  const char* what;
  std::function<void(const TempFolder& dir, const std::string& path)> make;
  const char* readCause;   // empty: it opens
  const char* writeCause;  // empty: it is replaced
};

const Case kCases[] = {
    {"a regular file", [](const TempFolder& dir, const std::string&) { dir.Write("picked", "1234"); }, "", ""},
    {"a link to a regular file",
     [](const TempFolder& dir, const std::string& path) {
       dir.Write("file", "1234");
       fs::create_symlink("file", path);
     },
     "", ""},
    {"a FIFO", [](const TempFolder&, const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     "keine gewöhnliche Datei", "keine gewöhnliche Datei"},
    {"a link to /dev/zero",
     [](const TempFolder&, const std::string& path) { fs::create_symlink("/dev/zero", path); },
     "keine gewöhnliche Datei", "keine gewöhnliche Datei"},
    {"a folder", [](const TempFolder&, const std::string& path) { fs::create_directory(path); },
     "Ist ein Ordner", "Ist ein Ordner"},
    {"nothing", [](const TempFolder&, const std::string&) {}, "Datei oder Ordner nicht gefunden", ""},
};

}  // namespace

TEST(NoRegularFile, PickedFilesOpenAtOnceAndOnlyAsRegularFiles) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const TempFolder dir("picked");
    const std::string path = dir.PathOf("picked");
    c.make(dir, path);
    EXPECT_EQ(CauseOf([&] {
                const PickedFile file(path);
                EXPECT_EQ(file.Size(), 4u);
              }),
              c.readCause);
    // The database files' reader opens as a picked file.
    EXPECT_EQ(CauseOf([&] { CArchive::LoadFromFile(path); }), c.readCause);
  }
}

// A safe replace writes nothing in the place of anything but a regular file
// (or a link to one, which is replaced): what lies there stays.
TEST(NoRegularFile, ASafeReplaceTakesOnlyARegularFilesPlace) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const TempFolder dir("target");
    const std::string path = dir.PathOf("picked");
    c.make(dir, path);
    const fs::file_type before = fs::symlink_status(path).type();
    EXPECT_EQ(CauseOf([&] { SafeFileWriter::WriteFile(path, "new"); }), c.writeCause);
    if (*c.writeCause != '\0') {
      EXPECT_EQ(fs::symlink_status(path).type(), before);
      EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);  // no temporary file left
    } else {
      EXPECT_EQ(dir.Read("picked"), "new");
    }
  }
}
