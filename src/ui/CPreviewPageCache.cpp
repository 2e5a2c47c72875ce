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
  entries_.push_front({page, pixelsPerMm, Draw(page, pixelsPerMm)});
  Trim();
  return entries_.front().image;
}

// The two pages shown side by side always stay; older ones go when there
// are too many or they take too much memory.
void CPreviewPageCache::Trim() {
  while (static_cast<int>(entries_.size()) > kCapacity ||
         (entries_.size() > 2 && GetKeptBytes() > kByteBudget)) {
    entries_.pop_back();
  }
}

// The sheet in white with the page drawn from the printable area's corner,
// in hundredths of a millimetre.
QImage CPreviewPageCache::Draw(int page, double pixelsPerMm) {
  const QSizeF paper = PaperMillimetres();
  QImage image(std::max(1, static_cast<int>(std::lround(paper.width() * pixelsPerMm))),
               std::max(1, static_cast<int>(std::lround(paper.height() * pixelsPerMm))),
               QImage::Format_RGB32);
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
