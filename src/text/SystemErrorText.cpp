#include "SystemErrorText.h"

#include <cerrno>
#include <system_error>

namespace {

struct GermanText {
  int errorNumber;
  const char* text;
};

constexpr GermanText kGermanTexts[] = {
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
    {EFBIG, "Datei zu groß"},
    {EINVAL, "Ungültiges Argument"},
    {kNotRegularFile, "keine gewöhnliche Datei"},
};

}  // namespace

std::string SystemErrorText(int errorNumber) {
  for (const GermanText& german : kGermanTexts) {
    if (german.errorNumber == errorNumber) return german.text;
  }
  return std::error_code(errorNumber, std::generic_category()).message();
}
