#pragma once

#include <QLineEdit>
#include <utility>

#include "text/CCompletionCandidates.h"
#include "text/CStr.h"

// An edit that completes what is typed from a list of earlier values: after
// each typed character the whole text is taken as a prefix, and the
// candidate beginning with it that occurred most often (the first in sort
// order among equals) becomes the text, its completed tail selected so that
// the next character types over it. Matching is case-sensitive. Backspace
// and other control characters complete nothing.
class CAutoEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CAutoEdit(QWidget* parent = nullptr);

  // Appends a candidate; an empty text is not taken.
  void AddCandidate(const CStr& text) { candidates_.Add(text); }
  // The candidates of the other edit, in place of this one's.
  void CopyCandidates(const CAutoEdit& other) { candidates_ = other.candidates_; }
  // The candidates given, in place of this one's (gathered once, shared by
  // several edits).
  void SetCandidates(const CCompletionCandidates& candidates) { candidates_ = candidates; }
  void SetCandidates(CCompletionCandidates&& candidates) { candidates_ = std::move(candidates); }

  // The completion of the text: the candidate to show, empty when none.
  CStr FindCompletion(const CStr& text) { return candidates_.FindCompletion(text); }

 signals:
  // The text was completed.
  void Completed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Complete();

  CCompletionCandidates candidates_;
};
