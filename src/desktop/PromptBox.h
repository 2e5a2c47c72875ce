#pragma once

#include <QMessageBox>
#include <functional>

class QShowEvent;

// A message box that is placed as it opens, once it has settled its size
// for its text: by the program's rule for its windows, over its owner. Left
// to itself, a box without a place of its own goes wherever the window
// manager puts new windows (with some, the top left corner of the screen).
class PromptBox : public QMessageBox {
 public:
  // Places the box (of its final size) over its owner (none: the screen).
  using Placement = std::function<void(QWidget* box, const QWidget* owner)>;

  PromptBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons,
            QWidget* owner, Placement place);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Placement place_;
};
