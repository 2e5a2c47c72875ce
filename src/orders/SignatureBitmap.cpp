#include "SignatureBitmap.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include "database/orders/CBestellung.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/CArchiveException.h"
#include "records/PickedFile.h"

namespace {

void ShowError(const CStr& text) { Platform::GetPrompts().ShowError(text, CStr("Unterschrift laden...")); }

void ReportUnreadableSignature() {
  ShowError(CStr("Beim Laden der Unterschriftdatei ist ein Fehler aufgetreten!\n"
                 "Entweder die angegebene Datei kann nicht geöffnet werden\n"
                 "oder sie hat kein Bitmapformat (.bmp)."));
}

// The picked file opened into the device, without waiting and only as a
// regular file; one that is there but cannot be used says why.
bool OpenPicked(const CStr& path, QFile& file) {
  try {
    PickedFile picked(QFile::encodeName(ToQString(path)).toStdString());
    if (!file.open(picked.Descriptor(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return false;
    picked.Release();
    return true;
  } catch (const CArchiveException& e) {
    if (PickedFile::IsUnusable(e)) ShowError(CStr(e.what()));
    return false;
  }
}

}  // namespace

bool LoadSignatureBitmap(CBestellung& order, QImage& bitmap) {
  bitmap = QImage();
  const CStr path = order.GetSignaturePath();
  if (path.IsEmpty()) return true;
  QFile file;
  QImageReader reader(&file, "bmp");
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  if (OpenPicked(path, file) && reader.read(&bitmap)) return true;
  bitmap = QImage();
  ReportUnreadableSignature();
  order.ClearSignaturePath();
  return false;
}
