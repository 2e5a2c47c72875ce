#include "QtText.h"

#include <QList>

#include "text/Cp1252.h"

QString ToQString(const CStr& text) {
  QString out;
  out.reserve(text.GetLength());
  for (int i = 0; i < text.GetLength(); ++i) {
    out.append(QChar(static_cast<char16_t>(cp1252::ToUnicode(text.GetAt(i)))));
  }
  return out;
}

CStr FromQString(const QString& text, bool* lossy) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const uint cp : text.toUcs4()) {
    const int byte = cp1252::FromUnicode(cp);
    if (byte < 0) {
      bytes += '?';
      if (lossy) *lossy = true;
    } else {
      bytes += static_cast<char>(byte);
    }
  }
  return CStr::FromBytes(bytes);
}

bool IsRepresentable(const QString& text) {
  for (const uint cp : text.toUcs4()) {
    if (cp1252::FromUnicode(cp) < 0) return false;
  }
  return true;
}
