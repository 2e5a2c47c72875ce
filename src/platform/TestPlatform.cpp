#include "TestPlatform.h"

#include "Platform.h"

TestPlatform::TestPlatform() { Platform::Install(&profile, &prompts, &clock); }

TestPlatform::~TestPlatform() { Platform::Uninstall(); }
