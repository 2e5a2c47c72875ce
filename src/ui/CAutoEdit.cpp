#include "CAutoEdit.h"

#include <QKeyEvent>

#include "CompletionKeys.h"
#include "Cp1252Validator.h"
#include "desktop/QtText.h"

CAutoEdit::CAutoEdit(QWidget* parent) : QLineEdit(parent) { InstallCp1252Validator(this); }

void CAutoEdit::keyPressEvent(QKeyEvent* event) {
  QLineEdit::keyPressEvent(event);
  if (TypesCharacter(*event)) Complete();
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
