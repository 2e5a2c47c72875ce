#pragma once

#include <string>
#include <vector>

#include "records/CArchiveException.h"

// What a save of several databases that failed tells the user, once: each
// cause in one box (failures with the same system error, or of the same kind
// without one, are one cause, however many files they hit), then one box
// that names every database the save left unsaved.
class FailedSaveReport {
 public:
  // The save as a whole rather than one database's file (its commit record,
  // an earlier save still to finish).
  static constexpr int kWholeSave = -1;

  // One failure: why it failed, told in German (UTF-8), and what makes two
  // failures one cause.
  struct Cause {
    static Cause Of(const CArchiveException& failure);
    static Cause OutOfMemory();

    std::string text;
    int key = 0;
  };

  // A failure of writing the database's file (or of the whole save).
  void AddFailure(int recordType, const Cause& cause);
  // A database of the save whose file was not written.
  void AddUnsaved(int recordType);

  bool HasFailures() const { return !causes_.empty() || !unsaved_.empty(); }

  // Shows each cause once, under the caption of the first database it hit,
  // then the databases left unsaved.
  void Tell() const;

 private:
  struct Failure {
    int recordType;
    Cause cause;
  };

  std::vector<Failure> causes_;
  std::vector<int> unsaved_;
};
