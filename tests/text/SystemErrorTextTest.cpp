#include "text/SystemErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <system_error>

// The causes a user meets read in German under the "C" locale, where the
// system's own texts are English; every other number keeps the system's text.
TEST(SystemErrorText, CommonCausesInGermanTheRestAsTheSystemSaysThem) {
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  struct Case {
    int errorNumber;
    const char* expected;  // nullptr: the system's text
  };
  const Case cases[] = {
      {ENOSPC, "Kein Speicherplatz auf dem Gerät"},
      {EDQUOT, "Speicherplatzkontingent überschritten"},
      {EACCES, "Zugriff verweigert"},
      {EPERM, "Zugriff verweigert"},
      {EROFS, "Schreibgeschütztes Dateisystem"},
      {ENOENT, "Datei oder Ordner nicht gefunden"},
      {ENOTDIR, "Kein Ordner"},
      {EISDIR, "Ist ein Ordner"},
      {EEXIST, "Datei ist bereits vorhanden"},
      {ENAMETOOLONG, "Dateiname zu lang"},
      {EBUSY, "Datei wird verwendet"},
      {ETXTBSY, "Datei wird verwendet"},
      {EMFILE, "Zu viele geöffnete Dateien"},
      {EIO, "Ein-/Ausgabefehler"},
      {EINVAL, "Ungültiges Argument"},
      {EFBIG, "Datei zu groß"},
      {kNotRegularFile, "keine gewöhnliche Datei"},
      {EXDEV, nullptr},
      {0, nullptr},
      {987654, nullptr},
  };
  for (const Case& c : cases) {
    const std::string system = std::error_code(c.errorNumber, std::generic_category()).message();
    EXPECT_EQ(SystemErrorText(c.errorNumber), c.expected != nullptr ? c.expected : system)
        << c.errorNumber;
  }
}
