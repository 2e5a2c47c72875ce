#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <clocale>

#include "ui/ProgramIconTheme.h"

// GUI tests run on Qt's offscreen platform unless told otherwise, in the "C"
// numeric locale, with one application object for the whole program. Text is
// measured in a font named here rather than in the desktop's default, which
// fontconfig resolves differently on every machine; CTest also limits the
// fonts to the faces the install script brings (tests/fonts.conf). A run
// that measures as a desktop does names the desktop's family in
// PELK_TEST_FONT_FAMILY (with fonts of its own in FONTCONFIG_FILE). Icons come
// from the program's own theme, as in the program.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const QByteArray family = qgetenv("PELK_TEST_FONT_FAMILY");
  QApplication::setFont(QFont(family.isEmpty() ? QStringLiteral("Liberation Sans")
                                               : QString::fromUtf8(family),
                              9));
  std::setlocale(LC_NUMERIC, "C");
  UseProgramIconTheme();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
