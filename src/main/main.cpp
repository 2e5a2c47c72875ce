#include <QApplication>

#include "app/CPelkApp.h"

int main(int argc, char* argv[]) {
  QApplication qtApp(argc, argv);
  CPelkApp app;
  return app.Run();
}
