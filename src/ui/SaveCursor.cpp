#include "SaveCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

SaveCursor::SaveCursor() {
  const QPixmap disk = QIcon::fromTheme(QStringLiteral("document-save")).pixmap(32, 32);
  if (disk.isNull()) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::setOverrideCursor(QCursor(disk));
  }
}

SaveCursor::~SaveCursor() { QGuiApplication::restoreOverrideCursor(); }
