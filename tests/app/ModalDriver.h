#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <utility>

// Runs the action on the modal dialog of type D once it is open, then closes
// the dialog if the action left it open, so a failed check never hangs a test.
template <typename D, typename F>
void WhenOpen(F action) {
  QTimer::singleShot(0, qApp, [action = std::move(action)]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<D*>(modal);
    if (dialog == nullptr) {
      ADD_FAILURE() << "the expected dialog is not open";
      if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
      return;
    }
    action(dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

// Runs the dialog with the action and returns what DoModal returned.
template <typename D, typename F>
int RunWith(D& dialog, F action) {
  QTimer::singleShot(0, &dialog, [&dialog, action = std::move(action)]() mutable {
    action(&dialog);
    if (dialog.isVisible()) dialog.reject();
  });
  return dialog.DoModal();
}
