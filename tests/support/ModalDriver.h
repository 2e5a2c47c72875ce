#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>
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

// Runs the action on the modal widget of type D as soon as it is open,
// polling for up to three seconds (for one that opens from inside another
// dialog's handler); one that never opens fails the test.
template <typename D, typename F>
void WhenModal(F action, int tries = 0) {
  QTimer::singleShot(10, qApp, [action = std::move(action), tries]() mutable {
    auto* modal = qobject_cast<D*>(QApplication::activeModalWidget());
    if (modal == nullptr) {
      if (tries < 300) {
        WhenModal<D>(std::move(action), tries + 1);
      } else {
        ADD_FAILURE() << "the expected dialog did not open";
      }
      return;
    }
    action(modal);
    if (modal->isVisible()) static_cast<QDialog*>(modal)->reject();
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

// Takes the file as a user would: typed into the name field, then accepted.
inline void ChooseFile(QFileDialog* dialog, const QString& path) {
  const QFileInfo file(path);
  dialog->setDirectory(file.absolutePath());
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setText(file.fileName());
  static_cast<QDialog*>(dialog)->accept();
}
inline void ChooseFile(QFileDialog* dialog, const std::string& path) {
  ChooseFile(dialog, QString::fromStdString(path));
}
