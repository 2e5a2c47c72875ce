#include "CPreviewPageCache.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

#include "ui/CPainterSurface.h"
#include "ui/CPrintProtocol.h"

CPreviewPageCache::CPreviewPageCache(CPrintProtocol& printout, QPagedPaintDevice& paper)
    : printout_(printout), paper_(paper) {}

QSizeF CPreviewPageCache::PaperMillimetres() const {
  return paper_.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

std::size_t CPreviewPageCache::GetKeptBytes() const {
  std::size_t bytes = 0;
  for (const Entry& entry : entries_) bytes += static_cast<std::size_t>(entry.image.sizeInBytes());
  return bytes;
}

const QImage& CPreviewPageCache::Page(int page, double pixelsPerMm) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->page == page && it->pixelsPerMm == pixelsPerMm) {
      entries_.splice(entries_.begin(), entries_, it);
      return entries_.front().image;
    }
  }
  const QSize sheet = SheetPixels(pixelsPerMm);
  MakeRoom(static_cast<std::size_t>(sheet.width()) * static_cast<std::size_t>(sheet.height()) * 4);
  entries_.push_front({page, pixelsPerMm, Draw(page, pixelsPerMm)});
  return entries_.front().image;
}

// The page shown beside the new one always stays; older ones go when there
// are too many or they would take too much memory. They go before the new
// picture is made, so the two are never held at once.
void CPreviewPageCache::MakeRoom(std::size_t bytes) {
  while (static_cast<int>(entries_.size()) >= kCapacity ||
         (entries_.size() > 1 && GetKeptBytes() + bytes > kByteBudget)) {
    entries_.pop_back();
  }
}

QSize CPreviewPageCache::SheetPixels(double pixelsPerMm) const {
  const QSizeF paper = PaperMillimetres();
  return {std::max(1, static_cast<int>(std::lround(paper.width() * pixelsPerMm))),
          std::max(1, static_cast<int>(std::lround(paper.height() * pixelsPerMm)))};
}

// The sheet in white with the page drawn from the printable area's corner,
// in hundredths of a millimetre.
QImage CPreviewPageCache::Draw(int page, double pixelsPerMm) {
  QImage image(SheetPixels(pixelsPerMm), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const double pixelsPerUnit = pixelsPerMm / 100.0;
  painter.scale(pixelsPerUnit, pixelsPerUnit);
  CPainterSurface surface(painter, paper_);
  const PrintPoint offset = surface.GetPrintableOffset();
  painter.translate(offset.x, offset.y);
  printout_.PrintPage(surface, page);
  ++drawCount_;
  return image;
}
