#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "records/CArchive.h"

// The database files of a container, opened in slot order. Each one keeps
// the bytes its file held when it was opened, also when the file is
// replaced afterwards (every file is replaced by rename, which leaves the
// opened file as it was). So the container can be written later, on another
// thread, and still holds the files as they were at the opening.
namespace backup_container {

class ContainerSources {
 public:
  // Opens every file; a file that does not exist goes in as an empty
  // database, a failure to open one is kept and thrown by WriteContainer.
  explicit ContainerSources(const std::vector<std::string>& databasePaths);
  ContainerSources(ContainerSources&&) noexcept = default;
  ContainerSources& operator=(ContainerSources&&) noexcept = default;
  ContainerSources(const ContainerSources&) = delete;
  ContainerSources& operator=(const ContainerSources&) = delete;
  ~ContainerSources();

  // Writes the container by safe replace (the target keeps its old content
  // unless the whole container was written); throws CArchiveException on a
  // failure of a file. The sources are used up: once only.
  void WriteContainer(const std::string& target);

 private:
  struct Source {
    std::string path;
    std::optional<CArchive> archive;  // nothing: the file does not exist
    std::exception_ptr failure;       // the failure to open it
  };

  std::vector<Source> sources_;
};

}  // namespace backup_container
