#pragma once

#include <QList>
#include <QMenu>

class QAction;

// A popup menu of the program: items show their command's image beside the
// caption (or a check mark or radio dot), keys after a tab right-aligned,
// disabled items greyed. A typed character chooses the first item whose
// caption holds "&" and that character, case ignored: a command runs at once
// (even when another item has the same mnemonic), a popup opens, and a
// character that no item holds does nothing.
class CIconMenu : public QMenu {
  Q_OBJECT

 public:
  explicit CIconMenu(const QString& title = QString(), QWidget* parent = nullptr);

  // A popup of this menu, itself an icon menu.
  CIconMenu* AddPopup(const QString& caption);

  // The position of the item that the character chooses; -1 for none.
  static int FindMnemonic(const QList<QAction*>& items, QChar character);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static bool IsMenuCharacter(const QKeyEvent& event);
  void Choose(QAction* item);
};
