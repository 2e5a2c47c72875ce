// The invoice layout file's reader as a libFuzzer target. The input lies in
// the program folder as "pelkprgn.dat"; every box is answered with its first
// button (an older file is saved in the current version). A refused file
// leaves the layouts as they were; an accepted one holds only values within
// the limits and writes and reads back to the same layouts without a box.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "database/orders/CRechnungsLayoutArray.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"

namespace {

bool Within(std::int32_t value, std::int32_t limit) { return value >= 0 && value <= limit; }

void CheckLimits(const CRechnungsLayout& layout) {
  using L = CRechnungsLayout;
  FUZZ_CHECK(Within(layout.Zeilen, L::kMaxLines), "line count within 0..99");
  for (const std::int32_t value :
       {layout.Offset.x, layout.Offset.y, layout.KundenName.width, layout.Artikel.width,
        layout.ZeilenAbstand, layout.Einheiten.y, layout.Bruttosumme.x, layout.Texte[2].pos.y}) {
    FUZZ_CHECK(Within(value, L::kMaxPosition), "positions within 0..99999");
  }
  FUZZ_CHECK(layout.Name.back() == '\0', "the name is terminated");
  for (const L::Text& text : layout.Texte) FUZZ_CHECK(text.text.back() == '\0', "a text is terminated");
}

CRechnungsLayoutArray Marked() {
  CRechnungsLayoutArray layouts;
  layouts[3].SetName("Vorher");
  return layouts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TestPlatform platform;
  FuzzScratch& scratch = FuzzScratch::Get();
  Platform::SetProgramDir(scratch.PathOf(""));
  FuzzScratch::WriteFile(CRechnungsLayoutArray::GetPath(), data, size);
  platform.prompts.Reset();
  CRechnungsLayoutArray layouts = Marked();
  if (!layouts.Load()) {
    FUZZ_CHECK(!layouts.IsChanged(Marked()), "a refused file changes nothing");
    return 0;
  }
  for (int i = 0; i < CRechnungsLayoutArray::kLayoutCount; ++i) CheckLimits(layouts[i]);
  FUZZ_CHECK(layouts.Save(), "layouts that were read can be written");
  platform.prompts.Reset();
  CRechnungsLayoutArray again;
  FUZZ_CHECK(again.Load(), "written layouts read back");
  FUZZ_CHECK(platform.prompts.Boxes().empty(), "written layouts read back without a box");
  FUZZ_CHECK(!again.IsChanged(layouts), "written layouts read back unchanged");
  return 0;
}
