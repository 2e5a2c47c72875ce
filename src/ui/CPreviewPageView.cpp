#include "CPreviewPageView.h"

#include <QPainter>
#include <QPaintEvent>
#include <cmath>

#include "ui/CPreviewPageCache.h"

namespace {

const QColor kShadow(64, 64, 64);
constexpr int kShadowOffset = 3;

}  // namespace

CPreviewPageView::CPreviewPageView(CPreviewPageCache& cache, QWidget* parent)
    : QWidget(parent), cache_(cache) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CPreviewPageView::DeskSize(int count, double pixelsPerMm) const {
  const QSizeF paper = cache_.PaperMillimetres();
  const int width = static_cast<int>(std::lround(paper.width() * pixelsPerMm));
  const int height = static_cast<int>(std::lround(paper.height() * pixelsPerMm));
  return {count * width + (count + 1) * kGap, height + 2 * kGap};
}

void CPreviewPageView::Show(int first, int count, int pageCount, double pixelsPerMm) {
  first_ = first;
  count_ = count;
  pageCount_ = pageCount;
  pixelsPerMm_ = pixelsPerMm;
  resize(DeskSize(count, pixelsPerMm));
  update();
}

QRect CPreviewPageView::SheetRect(int index) const {
  const QSize desk = DeskSize(1, pixelsPerMm_);
  const int width = desk.width() - 2 * kGap;
  const int height = desk.height() - 2 * kGap;
  // The sheets are centred when the window is wider than the desk.
  const int spare = std::max(0, this->width() - DeskSize(count_, pixelsPerMm_).width());
  return {spare / 2 + kGap + index * (width + kGap), kGap, width, height};
}

void CPreviewPageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), DeskColor());
  for (int i = 0; i < count_ && first_ + i <= pageCount_; ++i) {
    const QRect sheet = SheetRect(i);
    if (!event->rect().intersects(sheet.adjusted(0, 0, kShadowOffset, kShadowOffset))) continue;
    painter.fillRect(sheet.translated(kShadowOffset, kShadowOffset), kShadow);
    painter.drawImage(sheet.topLeft(), cache_.Page(first_ + i, pixelsPerMm_));
  }
}
