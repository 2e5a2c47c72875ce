#include "TestPlatform.h"

#include "Platform.h"

TestPlatform::TestPlatform() {
  Platform::Install(&profile, &prompts, &clock);
  Platform::SetCurrencyQuestion(&currency);
}

TestPlatform::~TestPlatform() { Platform::Uninstall(); }

void TestPlatform::InstallInstead(Profile* otherProfile, Prompts* otherPrompts) {
  Platform::Install(otherProfile != nullptr ? otherProfile : &profile,
                    otherPrompts != nullptr ? otherPrompts : &prompts, &clock);
}
