#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

// GUI tests run on Qt's offscreen platform unless told otherwise, in the "C"
// numeric locale, with one application object for the whole program.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
