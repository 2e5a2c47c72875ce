#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>
#include <clocale>

#include "platform/Platform.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtProfile.h"
#include "platform/qt/QtPrompts.h"

namespace {

// Qt's own buttons and dialogs in German ("Ja", "Nein", "Abbrechen").
void LoadGermanTranslations(QApplication& app, QTranslator& translator) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (translator.load(QStringLiteral("qtbase_de"), folder)) app.installTranslator(&translator);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Files and stored settings never depend on the machine's number format.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
  QApplication::setOrganizationName(QStringLiteral("Wendax"));
  QApplication::setApplicationName(QStringLiteral("Pelk"));

  QTranslator translator;
  LoadGermanTranslations(app, translator);

  QtProfile profile;
  QtPrompts prompts;
  QtClock clock;
  Platform::Install(&profile, &prompts, &clock);

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Pelk - ") + QDir::currentPath());
  window.resize(1024, 768);
  window.show();

  const int result = app.exec();
  Platform::Uninstall();
  return result;
}
