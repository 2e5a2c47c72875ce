#pragma once

#include <QObject>
#include <QString>

// Reports a control that a window lacks and stops the program: a look-up by
// a name the form does not have is a fault of the program, never of the
// user, and must not pass unnoticed (in the tests it fails the run at once).
[[noreturn]] void MissingChild(const QObject* parent, const char* name);

// The child of the window with that object name and type. Code reaches the
// controls of its own form through the generated form class; this look-up is
// for controls of a window the code did not build (a dialog opened by another
// one, the tests).
template <typename W>
W* RequiredChild(const QObject* parent, const char* name) {
  W* child = parent == nullptr ? nullptr : parent->findChild<W*>(QString::fromLatin1(name));
  if (child == nullptr) MissingChild(parent, name);
  return child;
}
