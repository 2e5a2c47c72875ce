#pragma once

#include <stdexcept>
#include <string>

class Clock;
class CurrencyQuestion;
class Progress;
class Profile;
class Prompts;

// Where the core finds the outside world. The application installs the real
// services at start; tests install doubles. Header-only, so that the core
// libraries can reach the services without linking anything.
class Platform {
 public:
  static Profile& GetProfile() { return Checked(profile_, "profile"); }
  static Prompts& GetPrompts() { return Checked(prompts_, "prompts"); }
  static Clock& GetClock() { return Checked(clock_, "clock"); }
  static bool IsInstalled() { return profile_ && prompts_ && clock_; }

  static void Install(Profile* profile, Prompts* prompts, Clock* clock) {
    profile_ = profile;
    prompts_ = prompts;
    clock_ = clock;
  }
  static void Uninstall() {
    Install(nullptr, nullptr, nullptr);
    currency_ = nullptr;
    progress_ = nullptr;
  }

  // The currency question of the database reader, installed apart because
  // only the shell provides its dialog.
  static CurrencyQuestion& GetCurrencyQuestion() { return Checked(currency_, "currency"); }
  static void SetCurrencyQuestion(CurrencyQuestion* currency) { currency_ = currency; }

  // The program directory (the working directory at start), ending in "/".
  static const std::string& GetProgramDir() { return programDir_; }
  static void SetProgramDir(const std::string& dir) {
    programDir_ = dir;
    if (!programDir_.empty() && programDir_.back() != '/') programDir_ += '/';
  }

  // The progress of the start-up; without one, steps show nowhere.
  static Progress* GetProgress() { return progress_; }
  static void SetProgress(Progress* progress) { progress_ = progress; }

 private:
  template <typename T>
  static T& Checked(T* service, const char* what) {
    if (service == nullptr) throw std::logic_error(what);
    return *service;
  }

  static inline Profile* profile_ = nullptr;
  static inline Prompts* prompts_ = nullptr;
  static inline Clock* clock_ = nullptr;
  static inline CurrencyQuestion* currency_ = nullptr;
  static inline Progress* progress_ = nullptr;
  static inline std::string programDir_;
};
