#include "Platform.h"

#include <stdexcept>
#include <string>

namespace {

Profile* gProfile = nullptr;
Prompts* gPrompts = nullptr;
Clock* gClock = nullptr;

template <typename T>
T& Checked(T* service, const char* what) {
  if (service == nullptr) throw std::logic_error(std::string("platform service missing: ") + what);
  return *service;
}

}  // namespace

Profile& Platform::GetProfile() { return Checked(gProfile, "profile"); }
Prompts& Platform::GetPrompts() { return Checked(gPrompts, "prompts"); }
Clock& Platform::GetClock() { return Checked(gClock, "clock"); }
bool Platform::IsInstalled() { return gProfile && gPrompts && gClock; }

void Platform::Install(Profile* profile, Prompts* prompts, Clock* clock) {
  gProfile = profile;
  gPrompts = prompts;
  gClock = clock;
}

void Platform::Uninstall() { Install(nullptr, nullptr, nullptr); }
