#pragma once

#include <QDialog>
#include <memory>

#include "ui/CPreviewPageCache.h"

class CPreviewPageView;
class CPrintProtocol;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QScrollArea;
class QSpinBox;

// The print preview: the pages of a printout on the printer's paper, one or
// two at a time, drawn only when shown. The page count is asked once; the
// buttons and keys move through the pages (PgUp, PgDn, Home, End; the wheel
// while the pages fit the window's height), show one or two pages, zoom in
// and out or fit the page width. "Drucken ..." closes the preview and asks
// its caller to print; "Schließen" and Escape close it.
class CPrintPreviewDialog : public QDialog {
  Q_OBJECT

 public:
  // The printout has begun on the paper's device.
  CPrintPreviewDialog(CPrintProtocol& printout, QPagedPaintDevice& paper,
                      QWidget* parent = nullptr);
  ~CPrintPreviewDialog() override;

  // The sizes zooming steps through, as a share of the paper's real size.
  static constexpr double kMinZoom = 0.2;
  static constexpr double kMaxZoom = 2.0;

  // Whether the preview closed with "Drucken ...".
  bool IsPrintChosen() const { return printChosen_; }

  int GetPageCount() const { return pageCount_; }
  int GetCurrentPage() const { return current_; }
  bool IsTwoPages() const { return twoPages_; }
  double GetZoom() const { return zoom_; }
  const CPreviewPageCache& GetCache() const { return cache_; }

  // Shows page p (kept within the printout) first.
  void GoToPage(int page);
  void SetTwoPages(bool two);
  void ZoomIn();
  void ZoomOut();
  // The sheets as wide as the window.
  void FitWidth();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  QPushButton* AddButton(const QString& text, const char* icon);
  // Handles the page keys; false for other keys.
  bool HandlePageKey(int key);
  // The pixels a millimetre of paper takes on this screen at the zoom.
  double PixelsPerMm() const;
  // The zoom at which the shown sheets fill the window's width, or its
  // height as well with wholePage.
  double FittingZoom(bool wholePage) const;
  void SetZoom(double zoom);
  int PagesShown() const { return twoPages_ ? 2 : 1; }
  void Refresh();
  void Print();

  CPreviewPageCache cache_;
  int pageCount_ = 0;
  int current_ = 1;
  bool twoPages_ = false;
  double zoom_ = 1.0;
  // The whole page (or both) fits the window until the user zooms.
  bool wholePage_ = true;
  bool printChosen_ = false;

  QScrollArea* scroll_ = nullptr;
  CPreviewPageView* view_ = nullptr;
  QSpinBox* pageBox_ = nullptr;
  QLabel* ofLabel_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* first_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* last_ = nullptr;
  QPushButton* pages_ = nullptr;
  QPushButton* zoomIn_ = nullptr;
  QPushButton* zoomOut_ = nullptr;
};

// Shows the printout in the preview on the printer's paper: laid out on it
// first (false when it cannot be printed, the preview then does not open).
// printChosen tells whether the user closed it with "Drucken ...". The
// printout's layout is given back when the preview closes.
bool RunPrintPreview(CPrintProtocol& printout, QPagedPaintDevice& paper, QWidget* parent,
                     bool& printChosen);
