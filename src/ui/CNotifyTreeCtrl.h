#pragma once

#include <QTreeWidget>

// A tree that tells its owner of double clicks with either mouse button. The
// right button neither selects nor opens a context menu.
class CNotifyTreeCtrl : public QTreeWidget {
  Q_OBJECT

 public:
  static constexpr int kLeftButton = 0;
  static constexpr int kRightButton = 1;

  explicit CNotifyTreeCtrl(QWidget* parent = nullptr);

 signals:
  // kLeftButton after the tree's own handling of a left double click,
  // kRightButton for a right double click (which the tree does not handle).
  void DoubleClicked(int button);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
