#include "CDatFilter.h"

#include "GlobalConstants.h"
#include "platform/Platform.h"
#include "platform/Profile.h"

namespace {

bool SetInRange(int& member, int value, int low, int high) {
  if (value < low || value > high) return false;
  member = value;
  return true;
}

constexpr int kMaxKunFilter = 16383;  // the fourteen customer status flags
constexpr int kMaxProFilter = 3;
constexpr int kMaxGrpFilter = 3;
constexpr int kMaxTerFilter = 15;
constexpr int kMaxZplFilter = 7;
constexpr int kMaxKinderModus = 2;

}  // namespace

CDatFilter::CDatFilter() : CDatFilter(CDatum::GetToday(true).GetYear()) {}

CDatFilter::CDatFilter(int currentYear) {
  const GlobalConstants& constants = GlobalConstants::Get();
  const int firstYear = constants.MinDate.GetYear();
  const int lastYear = constants.MaxDate.GetYear();
  fromYear_ = {currentYear,     currentYear - 1, currentYear - 2,
               currentYear - 3, firstYear,       firstYear};
  toYear_ = {lastYear, lastYear, lastYear, lastYear, currentYear - 4, lastYear};
}

void CDatFilter::Load(std::string_view section) {
  const Profile& profile = Platform::GetProfile();
  const auto read = [&](std::string_view name, int& member, int high) {
    member = profile.GetIntInRange(section, name, member, 0, high);
  };
  read("KunFilter", kunFilter_, kMaxKunFilter);
  read("ProFilter", proFilter_, kMaxProFilter);
  read("GrpFilter", grpFilter_, kMaxGrpFilter);
  read("TerFilter", terFilter_, kMaxTerFilter);
  read("ZplFilter", zplFilter_, kMaxZplFilter);
  read("DaltModus", daltModus_, kSelectorCount - 1);
}

void CDatFilter::Save(std::string_view section) const {
  Profile& profile = Platform::GetProfile();
  profile.WriteInt(section, "KunFilter", kunFilter_);
  profile.WriteInt(section, "ProFilter", proFilter_);
  profile.WriteInt(section, "GrpFilter", grpFilter_);
  profile.WriteInt(section, "TerFilter", terFilter_);
  profile.WriteInt(section, "ZplFilter", zplFilter_);
  profile.WriteInt(section, "DaltModus", daltModus_);
}

int CDatFilter::Selector(int selector) const {
  if (selector < 0) return daltModus_;
  return selector < kSelectorCount ? selector : kAllData;
}

CStr CDatFilter::GetText(int selector) const {
  const int index = Selector(selector);
  if (index == kAllData) return CStr("Alle Daten");
  if (index == 4) return CStr("Daten vor dem 01.01.") + CStr::CStr_FromInt(toYear_[4] + 1, "%d");
  return CStr("Daten ab dem 01.01.") + CStr::CStr_FromInt(fromYear_[index], "%d");
}

int CDatFilter::GetFromYear(int selector) const { return fromYear_[Selector(selector)]; }

int CDatFilter::GetToYear(int selector) const { return toYear_[Selector(selector)]; }

bool CDatFilter::IsInAgeSelector(const CDatum& date, int selector) const {
  const int index = Selector(selector);
  return date.IsYearInRange(fromYear_[index], toYear_[index]);
}

bool CDatFilter::SetKunFilter(int mask) { return SetInRange(kunFilter_, mask, 0, kMaxKunFilter); }
bool CDatFilter::SetProFilter(int mask) { return SetInRange(proFilter_, mask, 0, kMaxProFilter); }
bool CDatFilter::SetGrpFilter(int mask) { return SetInRange(grpFilter_, mask, 0, kMaxGrpFilter); }
bool CDatFilter::SetTerFilter(int mask) { return SetInRange(terFilter_, mask, 0, kMaxTerFilter); }
bool CDatFilter::SetZplFilter(int mask) { return SetInRange(zplFilter_, mask, 0, kMaxZplFilter); }

bool CDatFilter::SetDaltModus(int selector) {
  return SetInRange(daltModus_, selector, 0, kSelectorCount - 1);
}

bool CDatFilter::SetKinderModus(int mode) {
  return SetInRange(kinderModus_, mode, 0, kMaxKinderModus);
}
