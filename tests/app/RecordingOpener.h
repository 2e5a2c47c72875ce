#pragma once

#include <QStringList>
#include <QUrl>

#include "app/DesktopLinks.h"

// Takes the place of the desktop's opener while it lives: keeps the
// addresses it was asked to open and answers as told.
class RecordingOpener {
 public:
  explicit RecordingOpener(bool opens = true) {
    desktop_links::SetOpener([this, opens](const QUrl& url) {
      urls.push_back(QString::fromLatin1(url.toEncoded()));
      return opens;
    });
  }
  ~RecordingOpener() { desktop_links::SetOpener({}); }
  RecordingOpener(const RecordingOpener&) = delete;
  RecordingOpener& operator=(const RecordingOpener&) = delete;

  QStringList urls;
};
