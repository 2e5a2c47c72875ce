// The order file reader as a libFuzzer target: the input lies in a file and
// is read as the unfinished order is (not validated) and as a completed order
// is (validated); every box gets its first button, the currency question is
// declined. A refused file leaves the order as it was; an accepted one must
// write and read back to the same order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "database/orders/CBestellung.h"
#include "platform/TestPlatform.h"
#include "records/CArchive.h"

namespace {

// The order as written, with its positions as a sorted list: equal for two
// orders that differ only in the order the sort left numbers equal but for
// their case.
struct Stored {
  std::string header;
  std::vector<std::string> positions;
  bool operator==(const Stored&) const = default;
};

Stored StoredOf(const CBestellung& order) {
  Stored stored;
  std::size_t positionBytes = 0;
  for (int i = 0; i < order.GetCount(); ++i) {
    CArchive ar = CArchive::StoreToMemory();
    CBestellPosition position = order.GetPosition(i);
    position.Serialize(ar, CBestellPosition::kFileVersion);
    stored.positions.push_back(ar.GetBytes());
    positionBytes += stored.positions.back().size();
  }
  std::sort(stored.positions.begin(), stored.positions.end());
  CArchive ar = CArchive::StoreToMemory();
  CBestellung copy = order;
  copy.Serialize(ar, CBestellung::kFileVersion);
  const std::string& body = ar.GetBytes();
  FUZZ_CHECK(body.size() >= positionBytes, "the positions are part of the body");
  stored.header = body.substr(0, body.size() - positionBytes);
  return stored;
}

void CheckOrder(const CBestellung& order) {
  FUZZ_CHECK(order.GetCount() >= 0 && order.GetCount() <= CBestellung::kMaxPositions,
             "an order holds at most 105 positions");
  for (int i = 1; i < order.GetCount(); ++i) {
    FUZZ_CHECK(order.GetPosition(i - 1).CompareField(order.GetPosition(i), 1) <= 0,
               "the positions are sorted by number");
  }
}

void CheckRoundTrip(const CBestellung& order, TestPlatform& platform, const std::string& copyPath) {
  FUZZ_CHECK(order.Save(copyPath, false), "an order that was read can be written");
  platform.prompts.Reset();
  CBestellung again;
  FUZZ_CHECK(again.Load(copyPath, false), "a written order reads back");
  FUZZ_CHECK(platform.prompts.Boxes().empty(), "a written order reads back without a box");
  FUZZ_CHECK(StoredOf(again) == StoredOf(order), "the order reads back unchanged");
}

void ReadAs(bool validate, const std::string& path, TestPlatform& platform) {
  platform.prompts.Reset();
  CBestellung order;
  order.SetOrderNr("unverändert");
  const CBestellung before = order;
  if (!order.Load(path, validate)) {
    FUZZ_CHECK(order.IsEqual(before), "a refused file leaves the order unchanged");
    FUZZ_CHECK(platform.prompts.Boxes().size() == 1, "a refused file shows one message");
    return;
  }
  CheckOrder(order);
  if (validate) FUZZ_CHECK(order.IsValid(), "a validated load gives a valid order");
  CheckRoundTrip(order, platform, FuzzScratch::Get().PathOf("copy.bst"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = FuzzScratch::Get().PathOf("pelkbest.dat");
  FuzzScratch::WriteFile(path, data, size);
  TestPlatform platform;
  platform.currency.Decline();
  ReadAs(false, path, platform);
  ReadAs(true, path, platform);
  return 0;
}
