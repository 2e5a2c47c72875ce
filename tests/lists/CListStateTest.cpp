#include "lists/CListState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/MemoryProfile.h"
#include "platform/TestPlatform.h"
#include "records/RecordType.h"

namespace {

using Key = std::pair<std::string, std::string>;  // section, value name

// The value of a key as any of the three kinds a profile holds.
struct StoredValue {
  int number;
  CStr text;
  bool hasBytes;
  std::vector<unsigned char> bytes;

  bool operator==(const StoredValue&) const = default;
};

StoredValue Read(const Profile& profile, const Key& key) {
  StoredValue value{profile.GetInt(key.first, key.second, -12345),
                    profile.GetString(key.first, key.second, CStr("-")), false, {}};
  value.hasBytes = profile.GetBinary(key.first, key.second, value.bytes);
  return value;
}

std::vector<Key> Indexed(const std::string& section, const std::string& prefix,
                         std::initializer_list<const char*> names, int count) {
  std::vector<Key> keys;
  for (int i = 0; i < count; ++i) {
    for (const char* name : names) {
      keys.emplace_back(section, prefix + name + "[" + std::to_string(i) + "]");
    }
  }
  return keys;
}

// Each of the four settings of a list is written to the section and under the
// value names the program has always used, with the bytes the setting's own
// encoding gives, and LoadSettings reads it back.
TEST(CListStateTest, EachSettingIsSavedUnderItsSectionAndNamesAndLoadedBack) {
  CColumnLayout layout(kGebListe);
  layout.SetShown(3);
  const CSortKeys sort(11, 4, 0, -1, 1, 1);
  CSuchParam search;
  search.SetText(CStr("Jänner"));
  search.SetFieldMask(0x16);
  search.SetExact(true);
  CExtraktParam extract;
  extract.SetCondition(0, 1, 7, 5, CStr("01.01.2024"));
  extract.SetLink(0, CExtraktParam::kOr);

  struct Case {
    const char* name;
    int kind;
    std::function<void()> save;       // through the list state
    std::function<void()> reference;  // the encoding written directly
    std::vector<Key> keys;
    std::function<bool(const CListState&)> loaded;
  };
  std::vector<Key> extractKeys =
      Indexed("ExtractKrit", "Ter", {"_ExPrior", "_ExParam", "_ExOp", "_ExRefStr"},
              CExtraktParam::kConditionCount);
  for (const Key& key : Indexed("ExtractKrit", "Ter", {"_ExLogig"}, CExtraktParam::kLinkCount)) {
    extractKeys.push_back(key);
  }
  const Case cases[] = {
      {"layout", kGebListe, [&] { CListState::SaveSetting(kGebListe, layout); },
       [&] { layout.SaveToProfile("SpLay", kGebListe); }, {{"SpLay", "Geb_SpLay"}},
       [&](const CListState& s) { return s.Layout == layout; }},
      {"sort keys", kUmsatz, [&] { CListState::SaveSetting(kUmsatz, sort); },
       [&] { sort.Save("SortKrit", "Ums"); },
       Indexed("SortKrit", "Ums", {"_SortKey", "_SortDir"}, CSortKeys::kKeyCount),
       [&](const CListState& s) { return s.SortKeys == sort; }},
      {"search", kProdukt, [&] { CListState::SaveSetting(kProdukt, search); },
       [&] { search.Save("SuchKrit", "Pro"); },
       {{"SuchKrit", "Pro_SuchTxt"}, {"SuchKrit", "Pro_SuchParam"}, {"SuchKrit", "Pro_SuchExact"}},
       [&](const CListState& s) { return s.SuchParam == search; }},
      {"extraction", kTermin, [&] { CListState::SaveSetting(kTermin, extract); },
       [&] { extract.Save("ExtractKrit", "Ter"); }, extractKeys,
       [&](const CListState& s) { return s.ExtraktParam == extract; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform platform;
    MemoryProfile reference;
    platform.InstallInstead(&reference);
    c.reference();
    MemoryProfile saved;
    platform.InstallInstead(&saved);
    c.save();
    ASSERT_EQ(saved.Count(), static_cast<int>(c.keys.size()));
    for (const Key& key : c.keys) {
      EXPECT_TRUE(saved.HasValue(key.first, key.second)) << key.first << "/" << key.second;
      EXPECT_EQ(Read(saved, key), Read(reference, key)) << key.first << "/" << key.second;
    }
    CListState state;
    state.LoadSettings(c.kind);
    EXPECT_TRUE(c.loaded(state));
  }
}

}  // namespace
