#pragma once

#include <QLineEdit>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/CStr.h"

// An edit that completes what is typed from a list of earlier values: after
// each typed character the whole text is taken as a prefix, and the
// candidate beginning with it that occurred most often (the first in sort
// order among equals) becomes the text, its completed tail selected so that
// the next character types over it. Matching is case-sensitive. Backspace
// and other control characters complete nothing.
//
// The candidates are counted as they are added (each text is kept once, so a
// card over tens of thousands of records copies little); they are sorted
// once, at the first character typed; candidates added after that are
// counted in at the next character.
class CAutoEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CAutoEdit(QWidget* parent = nullptr);

  // Appends a candidate; an empty text is not taken.
  void AddCandidate(const CStr& text);
  // The candidates of the other edit, in place of this one's.
  void CopyCandidates(const CAutoEdit& other);

  // The completion of the text: the candidate to show, empty when none.
  CStr FindCompletion(const CStr& text);

 signals:
  // The text was completed.
  void Completed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Prepare();
  void Complete();

  struct BytesHash {
    std::size_t operator()(const CStr& text) const {
      return std::hash<std::string>()(text.Bytes());
    }
  };

  std::unordered_map<CStr, int, BytesHash> candidates_;  // how often each text was added
  bool prepared_ = false;
  std::vector<CStr> sorted_;      // after Prepare: ascending, each text once
  std::vector<int> counts_;       // the count of each sorted text
};
