#include "CAutoTextEdit.h"

#include <QKeyEvent>
#include <QTextCursor>

#include "CompletionKeys.h"
#include "DdxHelpers.h"
#include "desktop/QtText.h"

CAutoTextEdit::CAutoTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
}

void CAutoTextEdit::keyPressEvent(QKeyEvent* event) {
  QPlainTextEdit::keyPressEvent(event);
  if (TypesCharacter(*event) && textCursor().atEnd()) Complete();
}

void CAutoTextEdit::Complete() {
  const QString shown = document()->toPlainText();
  const CStr completion = candidates_.FindCompletion(FromQString(MultiLineEditText(this)));
  if (completion.IsEmpty()) return;
  QString full = ToQString(completion);
  full.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (full == shown) return;
  setPlainText(full);
  QTextCursor cursor = textCursor();
  cursor.setPosition(static_cast<int>(shown.size()));
  cursor.setPosition(static_cast<int>(full.size()), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  emit Completed();
}
