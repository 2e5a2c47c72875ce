#pragma once

#include <QWidget>

class CPreviewPageCache;

// The sheets the print preview shows: one page, or two side by side, on a
// grey desk, at a size of so many pixels a millimetre. Pages are asked of
// the cache only when painted.
class CPreviewPageView : public QWidget {
  Q_OBJECT

 public:
  CPreviewPageView(CPreviewPageCache& cache, QWidget* parent = nullptr);

  // The desk's margin around and between the sheets, in pixels.
  static constexpr int kGap = 16;
  // The desk's colour, also that of the window around it.
  static QColor DeskColor() { return {128, 128, 128}; }

  // Shows count pages (1 or 2) from page first at the size; pages beyond
  // the last are left out.
  void Show(int first, int count, int pageCount, double pixelsPerMm);
  // The size of the desk for count sheets at the size.
  QSize DeskSize(int count, double pixelsPerMm) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect SheetRect(int index) const;

  CPreviewPageCache& cache_;
  int first_ = 1;
  int count_ = 1;
  int pageCount_ = 0;
  double pixelsPerMm_ = 1.0;
};
