#pragma once

#include <QWidget>

class QTabBar;

// The list register: a bar with one tab per list, the customer-related lists
// first (the order of the register table of the global constants). Clicking
// a tab reports its list kind; selecting the tab of the list shown raises no
// click. The tabs never take the focus and ignore the mouse wheel, so a tab
// changes only by a click or by the list shown.
class CListRegister : public QWidget {
  Q_OBJECT

 public:
  explicit CListRegister(QWidget* parent = nullptr);

  // Selects the tab of the list kind, without a click.
  void SelectKind(int kind);
  // The list kind of the selected tab.
  int GetSelectedKind() const;
  // The list kind of a tab, and the tab of a list kind.
  static int KindOfTab(int tab);
  static int TabOfKind(int kind);

  QTabBar* GetTabs() const { return tabs_; }

 signals:
  void KindClicked(int kind);

 private:
  QTabBar* tabs_ = nullptr;
};
