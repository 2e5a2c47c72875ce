// The archive's own readers as a libFuzzer target: strings (short, long and
// UTF-16 forms), lists of 16-bit values, dates and date windows, in the order
// the input's selector bytes give. The same bytes are read from memory and
// from a file (through the archive's read buffer) and must give the same results;
// every value read must be written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "records/ArchiveFields.h"
#include "records/CArchive.h"
#include "records/CShortArray.h"

namespace {

constexpr int kReaderCount = 4;

// One read: the value as written again, or the failure; and where it left the archive.
struct Outcome {
  bool failed = false;
  CArchiveException::Reason reason{};
  std::string stored;
  std::uint64_t remaining = 0;

  bool operator==(const Outcome&) const = default;
};

// Reads one value with reader `which` from `in` and writes it to `out`.
void Transfer(int which, CArchive& in, CArchive& out) {
  switch (which) {
    case 0: out.WriteString(in.ReadString()); break;
    case 1: {
      CShortArray values;
      values.Serialize(in);
      values.Serialize(out);
      break;
    }
    case 2: {
      CDatum date;
      SerializeDatum(in, date);
      SerializeDatum(out, date);
      break;
    }
    default: {
      CDateWindow window;
      SerializeWindow(in, window);
      SerializeWindow(out, window);
      break;
    }
  }
}

Outcome ReadOne(int which, CArchive& in) {
  Outcome outcome;
  try {
    CArchive out = CArchive::StoreToMemory();
    Transfer(which, in, out);
    outcome.stored = out.GetBytes();
  } catch (const CArchiveException& e) {
    outcome.failed = true;
    outcome.reason = e.GetReason();
  }
  outcome.remaining = in.Remaining();
  return outcome;
}

void CheckRoundTrip(int which, const Outcome& first) {
  CArchive again = CArchive::LoadFromBytes(first.stored);
  const Outcome second = ReadOne(which, again);
  FUZZ_CHECK(!second.failed, "a value written reads back");
  FUZZ_CHECK(second.remaining == 0, "a value written reads back whole");
  FUZZ_CHECK(second.stored == first.stored, "a value written reads back unchanged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = FuzzScratch::Get().PathOf("archive.bin");
  FuzzScratch::WriteFile(path, data, size);
  CArchive memory = CArchive::LoadFromBytes(std::string(reinterpret_cast<const char*>(data), size));
  CArchive file = CArchive::LoadFromFile(path);
  FUZZ_CHECK(memory.Remaining() == size && file.Remaining() == size, "the whole input is there");
  while (memory.Remaining() > 0) {
    const int which = memory.Read<std::uint8_t>() % kReaderCount;
    FUZZ_CHECK(file.Read<std::uint8_t>() % kReaderCount == which, "file and memory agree");
    const Outcome fromMemory = ReadOne(which, memory);
    const Outcome fromFile = ReadOne(which, file);
    FUZZ_CHECK(fromMemory == fromFile, "file and memory archives read alike");
    FUZZ_CHECK(fromMemory.remaining <= size, "an archive never counts more than it holds");
    if (fromMemory.failed) break;
    CheckRoundTrip(which, fromMemory);
  }
  return 0;
}
