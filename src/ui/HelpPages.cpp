#include "HelpPages.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "desktop/QtText.h"

QString HelpPagePath(const QString& topic) {
  QString page = topic;
  while (page.startsWith('/')) page.remove(0, 1);
  return QString::fromStdString(Platform::GetProgramDir()) + QStringLiteral("pelkhlp/") + page;
}

void OpenHelpTopic(QWidget* parent, const QString& topic) {
  (void)parent;
  const QString path = HelpPagePath(topic);
  if (!QFileInfo(path).isFile()) {
    QString page = topic;
    while (page.startsWith('/')) page.remove(0, 1);
    Platform::GetPrompts().ShowInfo(
        CStr("Die Hilfeseite \"") + FromQString(page) + CStr("\" ist nicht installiert."),
        CStr("Onlinehilfe ..."));
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
