// One database reader as a libFuzzer target; the build names the slot class
// (PELK_FUZZ_SLOT, for example CKundeArray).
#include <cstddef>
#include <cstdint>

#include "DatabaseReaderFuzz.h"
#include "database/set/CDatabaseSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return database_fuzz::FuzzDatabaseReader<PELK_FUZZ_SLOT>(data, size);
}
