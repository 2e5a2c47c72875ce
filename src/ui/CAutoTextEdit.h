#pragma once

#include <QPlainTextEdit>

#include "text/CCompletionCandidates.h"
#include "text/CStr.h"

// The multi-line edit that completes as CAutoEdit does: after each typed
// character at the end of the text, the whole text is the prefix and the
// most frequent candidate beginning with it becomes the text, its completed
// tail selected. Candidates hold their line breaks as the files keep them
// ("\r\n"); the edit matches and shows them as its own line breaks. A
// character typed inside the text completes nothing.
class CAutoTextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit CAutoTextEdit(QWidget* parent = nullptr);

  // Appends a candidate; an empty text is not taken.
  void AddCandidate(const CStr& text) { candidates_.Add(text); }

 signals:
  // The text was completed.
  void Completed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Complete();

  CCompletionCandidates candidates_;
};
