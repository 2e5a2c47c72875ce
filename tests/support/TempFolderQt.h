#pragma once

#include <QDir>
#include <QString>

#include "TempFolder.h"

// A temporary folder's path, and a file's in it, as Qt takes them.
inline QString QtPath(const TempFolder& folder) { return QString::fromStdString(folder.Str()); }
inline QString QtFilePath(const TempFolder& folder, const QString& name) {
  return QDir(QtPath(folder)).filePath(name);
}
