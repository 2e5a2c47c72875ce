#include "SignatureBitmap.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "database/orders/CBestellung.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"

namespace {

void ReportUnreadableSignature() {
  Platform::GetPrompts().ShowError(
      CStr("Beim Laden der Unterschriftdatei ist ein Fehler aufgetreten!\n"
           "Entweder die angegebene Datei kann nicht geöffnet werden\n"
           "oder sie hat kein Bitmapformat (.bmp)."),
      CStr("Unterschrift laden..."));
}

}  // namespace

bool LoadSignatureBitmap(CBestellung& order, QImage& bitmap) {
  bitmap = QImage();
  const CStr path = order.GetSignaturePath();
  if (path.IsEmpty()) return true;
  const QString file = ToQString(path);
  QImageReader reader(file, "bmp");
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  if (QFileInfo(file).isFile() && reader.read(&bitmap)) return true;
  bitmap = QImage();
  ReportUnreadableSignature();
  order.ClearSignaturePath();
  return false;
}
