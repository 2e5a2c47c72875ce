#pragma once

#include <optional>

// How a command-line tool answers the questions of the database loader, so
// that each of its paths can be chosen without a person.
struct LoaderAnswers {
  // The factors the amounts of a file stored in another currency are
  // converted with.
  struct Factors {
    double multiplier = 1.0;
    double divisor = 1.0;
  };

  // A database with more records than it may hold: shorten it (OK) or stop
  // loading it (Cancel).
  bool shorten = true;
  // A file of an older version, upgraded on loading: write it back (OK).
  bool saveUpgraded = false;
  // A file stored in another currency: convert its amounts with these
  // factors; none keeps the amounts as stored.
  std::optional<Factors> currency;
  // Converted amounts of a file of the current version: write it back (OK).
  bool saveConverted = false;
  // Every other question: Cancel or No instead of OK or Yes.
  bool decline = false;
};
