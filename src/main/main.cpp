#include <QApplication>
#include <utility>

#include "FeatureRegistration.h"
#include "app/CPelkApp.h"
#include "app/CommandEntries.h"

int main(int argc, char* argv[]) {
  QApplication qtApp(argc, argv);
  CommandEntries entries;
  RegisterFeatures(entries);
  CPelkApp app(std::move(entries));
  return app.Run();
}
