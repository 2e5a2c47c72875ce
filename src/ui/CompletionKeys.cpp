#include "CompletionKeys.h"

#include <QKeyEvent>

bool TypesCharacter(const QKeyEvent& event) {
  const QString typed = event.text();
  if (typed.isEmpty()) return false;
  const char16_t first = typed.at(0).unicode();
  if (first < 0x20 || first == 0x7F) return false;
  return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
}
