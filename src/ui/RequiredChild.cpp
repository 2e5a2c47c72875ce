#include "RequiredChild.h"

#include <QtGlobal>
#include <cstdlib>

void MissingChild(const QObject* parent, const char* name) {
  const char* window = parent == nullptr ? "(none)" : parent->metaObject()->className();
  qFatal("The window %s has no control named \"%s\".", window, name);
  std::abort();  // qFatal does not return; the abort only tells the compiler so
}
