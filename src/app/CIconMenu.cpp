#include "CIconMenu.h"

#include <QAction>
#include <QKeyEvent>

CIconMenu::CIconMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

CIconMenu* CIconMenu::AddPopup(const QString& caption) {
  auto* popup = new CIconMenu(caption, this);
  addMenu(popup);
  return popup;
}

int CIconMenu::FindMnemonic(const QList<QAction*>& items, QChar character) {
  const QString key = QStringLiteral("&") + QString(character).toLower();
  for (qsizetype position = 0; position < items.size(); ++position) {
    if (items[position]->text().toLower().contains(key)) return static_cast<int>(position);
  }
  return -1;
}

// A printable character typed without Ctrl (keys with Ctrl are shortcuts).
bool CIconMenu::IsMenuCharacter(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.size() != 1 || !text[0].isPrint() || text[0].isSpace()) return false;
  return (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) == 0;
}

void CIconMenu::keyPressEvent(QKeyEvent* event) {
  if (!IsMenuCharacter(*event)) {
    QMenu::keyPressEvent(event);
    return;
  }
  const QList<QAction*> items = actions();
  const int position = FindMnemonic(items, event->text()[0]);
  if (position >= 0) Choose(items[position]);
  event->accept();
}

// Runs the item's command or opens its popup, as Return on it does; a
// disabled or hidden item does nothing.
void CIconMenu::Choose(QAction* item) {
  if (!item->isEnabled() || !item->isVisible() || item->isSeparator()) return;
  setActiveAction(item);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QMenu::keyPressEvent(&enter);
}
