#include "CDatabaseSet.h"

#include "platform/Platform.h"
#include "platform/Profile.h"

CDatabaseSet::CDatabaseSet() {
  DatFilter.Load("DatFilter");
  const Profile& profile = Platform::GetProfile();
  BzrMode = profile.GetIntInRange("Setting", "BzrMode", kDefaultBzrMode, 0, 6);
  GJMonat = profile.GetIntInRange("Setting", "GJMonat", 1, 1, 12);
}

void CDatabaseSet::SaveIfAsked(bool save, int flags) {
  // Wired to the database save together with loading and saving.
  (void)save;
  (void)flags;
}
