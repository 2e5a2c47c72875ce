#include "CAutoEdit.h"

#include <QKeyEvent>
#include <algorithm>

#include "Cp1252Validator.h"
#include "desktop/QtText.h"

namespace {

// Byte order of the Windows-1252 texts.
bool ByteLess(const CStr& a, const CStr& b) { return a.Bytes() < b.Bytes(); }

}  // namespace

CAutoEdit::CAutoEdit(QWidget* parent) : QLineEdit(parent) { InstallCp1252Validator(this); }

void CAutoEdit::AddCandidate(const CStr& text) {
  if (text.IsEmpty()) return;
  ++candidates_[text];
  prepared_ = false;
}

void CAutoEdit::CopyCandidates(const CAutoEdit& other) {
  candidates_ = other.candidates_;
  prepared_ = false;
}

void CAutoEdit::Prepare() {
  prepared_ = true;
  sorted_.clear();
  sorted_.reserve(candidates_.size());
  for (const auto& entry : candidates_) sorted_.push_back(entry.first);
  std::sort(sorted_.begin(), sorted_.end(), ByteLess);
  counts_.clear();
  counts_.reserve(sorted_.size());
  for (const CStr& text : sorted_) counts_.push_back(candidates_.find(text)->second);
}

CStr CAutoEdit::FindCompletion(const CStr& text) {
  if (!prepared_) Prepare();
  const std::string& prefix = text.Bytes();
  auto it = std::lower_bound(sorted_.begin(), sorted_.end(), text, ByteLess);
  const CStr* best = nullptr;
  int bestCount = 0;
  for (; it != sorted_.end() && it->Bytes().compare(0, prefix.size(), prefix) == 0; ++it) {
    const int count = counts_[static_cast<std::size_t>(it - sorted_.begin())];
    if (count > bestCount) {
      best = &*it;
      bestCount = count;
    }
  }
  return best == nullptr ? CStr() : *best;
}

void CAutoEdit::keyPressEvent(QKeyEvent* event) {
  if (!prepared_) Prepare();
  QLineEdit::keyPressEvent(event);
  const QString typed = event->text();
  if (typed.isEmpty() || typed.at(0).unicode() < 0x20 || typed.at(0).unicode() == 0x7F ||
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return;
  }
  Complete();
}

void CAutoEdit::Complete() {
  const QString shown = text();
  const CStr completion = FindCompletion(FromQString(shown));
  if (completion.IsEmpty()) return;
  const QString full = ToQString(completion);
  setText(full);
  setSelection(static_cast<int>(shown.size()), static_cast<int>(full.size() - shown.size()));
  emit Completed();
}
