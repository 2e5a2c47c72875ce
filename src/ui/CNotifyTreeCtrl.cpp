#include "CNotifyTreeCtrl.h"

#include <QMouseEvent>

CNotifyTreeCtrl::CNotifyTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
  setContextMenuPolicy(Qt::PreventContextMenu);
}

void CNotifyTreeCtrl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTreeWidget::mousePressEvent(event);
}

void CNotifyTreeCtrl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTreeWidget::mouseReleaseEvent(event);
}

void CNotifyTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    emit DoubleClicked(kRightButton);
    return;
  }
  QTreeWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit DoubleClicked(kLeftButton);
}
