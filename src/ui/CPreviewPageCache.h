#pragma once

#include <QImage>
#include <cstddef>
#include <list>

class CPrintProtocol;
class QPagedPaintDevice;

// The pages of a print preview drawn as pictures of the whole sheet, a few
// at a time: a page is drawn when it is first asked for at a size and kept
// while it is among the last few asked for, so the memory follows what the
// preview shows, not the printout's length.
class CPreviewPageCache {
 public:
  // The printout has begun on the paper's device.
  CPreviewPageCache(CPrintProtocol& printout, QPagedPaintDevice& paper);

  // At most this many pages are kept, and beyond the two last asked for
  // (two pages side by side) none once their pictures together would pass
  // kByteBudget.
  static constexpr int kCapacity = 4;
  static constexpr std::size_t kByteBudget = std::size_t{16} << 20;

  // The sheet's size in millimetres.
  QSizeF PaperMillimetres() const;
  // The picture of page p (1-based) with the sheet pixelsPerMm pixels a
  // millimetre wide and high; drawn now unless kept from before.
  const QImage& Page(int page, double pixelsPerMm);
  // Drops every kept picture.
  void Clear() { entries_.clear(); }

  int GetKeptCount() const { return static_cast<int>(entries_.size()); }
  std::size_t GetKeptBytes() const;
  // The pages drawn so far, counting a page again when it was drawn again.
  int GetDrawCount() const { return drawCount_; }

 private:
  struct Entry {
    int page;
    double pixelsPerMm;
    QImage image;
  };

  QSize SheetPixels(double pixelsPerMm) const;
  QImage Draw(int page, double pixelsPerMm);
  // Drops the pages asked for longest ago until a picture of the bytes
  // fits beside the rest.
  void MakeRoom(std::size_t bytes);

  CPrintProtocol& printout_;
  QPagedPaintDevice& paper_;
  std::list<Entry> entries_;  // the last asked for first
  int drawCount_ = 0;
};
