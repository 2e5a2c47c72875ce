#include "CDatabaseSet.h"

#include "platform/Platform.h"
#include "platform/Profile.h"

CDatabaseSet::CDatabaseSet() {
  DatFilter.Load("DatFilter");
  const Profile& profile = Platform::GetProfile();
  BzrMode = profile.GetIntInRange("Setting", "BzrMode", kDefaultBzrMode, 0, 6);
  GJMonat = profile.GetIntInRange("Setting", "GJMonat", 1, 1, 12);
}
