// Pictures of the program's windows: started in a data folder (the working
// directory) on a real display, the program opens each window the way the
// user does, and the whole screen is saved as a PNG file into the folder
// given, one picture per window, the main window first. Questions are
// answered by the prompts double; the clock stands at the day given. Each
// window's place and size is printed, and whether its fields or a list of it
// scroll.
//
//   window-shots OUT_DIR [YYYY-MM-DD]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>

#include "ShotToolStart.h"
#include "WindowWays.h"
#include "app/CPelkFrame.h"

namespace {

// Lets the window show and paint, then saves the screen.
void Shoot(const QString& path) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 400) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
  QGuiApplication::primaryScreen()->grabWindow(0).save(path);
}

QString FileName(int number, const char* window) {
  QString name = QString::fromUtf8(window);
  name.replace(QLatin1Char(' '), QLatin1Char('-'));
  return QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(name);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication qtApp(argc, argv);
  ShotToolStart start(argc, argv, "window-shots");
  if (start.Failure() != 0) return start.Failure();
  FullApp& app = start.App();
  const QDir& out = start.Out();
  Shoot(out.filePath(QStringLiteral("00-Hauptfenster.png")));
  int number = 0;
  for (const Way& way : WindowWays()) {
    ++number;
    int opened = 0;
    const std::size_t last = way.buttons.size();
    const QString path = out.filePath(FileName(number, way.window));
    const auto windows = OpenWindow(app, way, [&](QWidget*) {
      if (static_cast<std::size_t>(opened++) == last) Shoot(path);
    });
    for (const Opened& window : windows) {
      std::printf("%-34s %-50s %4d,%4d %4dx%4d%s%s\n", way.window, window.name.c_str(),
                  window.frame.x(), window.frame.y(), window.frame.width(), window.frame.height(),
                  window.scrolls ? " scrolls" : "", window.listScrolls ? " (a list scrolls)" : "");
    }
  }
  app.ExitInstance();
  return 0;
}
