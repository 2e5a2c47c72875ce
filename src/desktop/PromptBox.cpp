#include "PromptBox.h"

#include <utility>

PromptBox::PromptBox(Icon icon, const QString& caption, const QString& text,
                     StandardButtons buttons, QWidget* owner, Placement place)
    : QMessageBox(icon, caption, text, buttons, owner), place_(std::move(place)) {}

// The box sizes itself for its text as it is shown; the place follows the
// size, before the window reaches the screen.
void PromptBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  if (place_) place_(this, parentWidget());
}
