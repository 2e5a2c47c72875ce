#include "CArchiveException.h"

#include <utility>

#include "text/SystemErrorText.h"

namespace {

std::string Describe(CArchiveException::Reason reason, const std::string& path) {
  const std::string file = path.empty() ? std::string("Die Datei") : "Die Datei \"" + path + "\"";
  switch (reason) {
    case CArchiveException::Reason::kEndOfFile: return file + " endet unerwartet.";
    case CArchiveException::Reason::kDamaged: return file + " ist beschädigt (ungültige Länge oder Anzahl).";
    case CArchiveException::Reason::kOpenFailed: return file + " konnte nicht geöffnet werden.";
    case CArchiveException::Reason::kReadFailed: return file + " konnte nicht gelesen werden.";
    case CArchiveException::Reason::kWriteFailed: return file + " konnte nicht geschrieben werden.";
  }
  return file + " konnte nicht verarbeitet werden.";
}

}  // namespace

CArchiveException::CArchiveException(Reason reason, std::string path, int errorCode)
    : reason_(reason), path_(std::move(path)), errorCode_(errorCode), message_(Describe(reason_, path_)) {
  if (errorCode_ != 0) message_ += " (" + SystemErrorText(errorCode_) + ")";
}
