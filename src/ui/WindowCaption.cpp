#include "WindowCaption.h"

#include <QWidget>

QString CutCaption(const QString& caption) {
  if (caption.size() <= kMaxCaptionLength) return caption;
  static const QString kEllipsis = QStringLiteral("...");
  const QString cut = caption.left(kMaxCaptionLength - kEllipsis.size());
  return cut.trimmed() + kEllipsis;
}

void SetWindowCaption(QWidget* window, const QString& caption) {
  if (window != nullptr) window->setWindowTitle(CutCaption(caption));
}
