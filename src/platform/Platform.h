#pragma once

class Clock;
class Profile;
class Prompts;

// Where the core finds the outside world. The application installs the real
// services at start; tests install doubles.
class Platform {
 public:
  static Profile& GetProfile();
  static Prompts& GetPrompts();
  static Clock& GetClock();
  static bool IsInstalled();

  static void Install(Profile* profile, Prompts* prompts, Clock* clock);
  static void Uninstall();
};
