#include "TestPlatform.h"

#include "Platform.h"

TestPlatform::TestPlatform() {
  Platform::Install(&profile, &prompts, &clock);
  Platform::SetCurrencyQuestion(&currency);
}

TestPlatform::~TestPlatform() { Platform::Uninstall(); }
