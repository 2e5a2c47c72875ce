// The export container's reader as a libFuzzer target. A container is either
// refused as a whole (not a container, or its sizes do not add up), or every
// part it announces can be copied out and the parts and lengths add up to
// the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "database/backup/BackupContainer.h"
#include "records/CArchiveException.h"
#include "records/SafeFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzScratch& scratch = FuzzScratch::Get();
  const std::string path = scratch.PathOf("container.bkm");
  const std::string part = scratch.PathOf("part.dat");
  FuzzScratch::WriteFile(path, data, size);
  try {
    const backup_container::ContainerReader reader(path);
    FUZZ_CHECK(reader.GetPartCount() == 7 || reader.GetPartCount() == 8, "part count");
    std::uint64_t total = 0;
    for (int slot = 0; slot < reader.GetPartCount(); ++slot) {
      SafeFileWriter writer(part);
      reader.CopyPart(slot, writer);
      writer.Commit();
      const std::string copied = FuzzScratch::ReadFile(part);
      FUZZ_CHECK(copied.size() == reader.GetLength(slot), "part length");
      total += 4 + copied.size();
    }
    FUZZ_CHECK(total < size, "parts within the file");
  } catch (const backup_container::NotAContainer&) {
  } catch (const CArchiveException&) {
  }
  return 0;
}
