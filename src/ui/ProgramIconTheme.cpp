#include "ProgramIconTheme.h"

#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

// The compiled-in theme lives in the ui library; its resource is registered
// by name, so the linker keeps it in every program that sets the theme up.
static void RegisterIconResource() { Q_INIT_RESOURCE(pelk_icons); }

namespace {

constexpr const char* kResourceFolder = ":/icons";
constexpr const char* kInstalledTheme = "breeze";

// The compiled-in folder first; then the desktop's folders and, where its
// platform integration names none (a bare X session), the system's data
// folders, for the installed theme that the program's theme inherits from
// and that Qt's own dialogs use.
QStringList IconFolders() {
  QStringList folders{QString::fromLatin1(kResourceFolder)};
  QStringList candidates = QIcon::themeSearchPaths();
  candidates << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                          QStringLiteral("icons"), QStandardPaths::LocateDirectory);
  for (const QString& folder : candidates) {
    if (!folders.contains(folder)) folders << folder;
  }
  return folders;
}

}  // namespace

QString ProgramIconThemeName() { return QStringLiteral("pelk"); }

void UseProgramIconTheme() {
  RegisterIconResource();
  const QStringList folders = IconFolders();
  if (QIcon::themeSearchPaths() != folders) QIcon::setThemeSearchPaths(folders);
  if (QIcon::fallbackThemeName() != QLatin1String(kInstalledTheme)) {
    QIcon::setFallbackThemeName(QString::fromLatin1(kInstalledTheme));
  }
  if (QIcon::themeName() != ProgramIconThemeName()) QIcon::setThemeName(ProgramIconThemeName());
}
