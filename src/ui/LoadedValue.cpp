#include "LoadedValue.h"

#include <QWidget>

namespace {

const char* const kLoadedProperty = "pelkLoaded";
const char* const kShownProperty = "pelkShown";

}  // namespace

// A property is removed first: Qt keeps the old value when the new one
// compares equal (two null dates do, whatever their stored bytes; so do 0.0
// and -0.0).
void RememberLoad(QWidget* control, const QVariant& loaded, const QVariant& shown) {
  control->setProperty(kLoadedProperty, QVariant());
  control->setProperty(kLoadedProperty, loaded);
  control->setProperty(kShownProperty, shown);
}

bool IsUnchanged(const QWidget* control, const QVariant& shown) {
  const QVariant atLoad = control->property(kShownProperty);
  return atLoad.isValid() && atLoad == shown;
}

QVariant LoadedValue(const QWidget* control) { return control->property(kLoadedProperty); }
