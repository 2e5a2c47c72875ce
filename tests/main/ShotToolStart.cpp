#include "ShotToolStart.h"

#include <clocale>
#include <cstdio>

ShotToolStart::ShotToolStart(int argc, char* argv[], const char* tool) {
  std::setlocale(LC_NUMERIC, "C");
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR [YYYY-MM-DD]\n", tool);
    failure_ = 2;
    return;
  }
  out_ = QDir(QString::fromLocal8Bit(argv[1]));
  int year = 2026;
  int month = 12;
  int day = 13;
  if (argc > 2 && std::sscanf(argv[2], "%d-%d-%d", &year, &month, &day) != 3) {
    failure_ = 2;
    return;
  }
  platform_.clock.Set({year, month, day, 10, 0, 0});
  app_ = std::make_unique<FullApp>();
  if (!app_->InitInstance()) {
    for (const auto& box : platform_.prompts.Boxes()) {
      std::fprintf(stderr, "%s\n", box.text.ToUtf8().c_str());
    }
    failure_ = 1;
  }
}
