#include "CPrintPreviewDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <array>

#include "desktop/QtText.h"
#include "ui/CPainterSurface.h"
#include "ui/CPreviewPageView.h"
#include "ui/CPrintProtocol.h"

namespace {

constexpr std::array kZoomSteps{0.2, 0.25, 0.33, 0.5, 0.67, 0.75, 1.0, 1.25, 1.5, 2.0};
constexpr double kMillimetresPerInch = 25.4;

bool IsPageKey(int key) {
  return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home ||
         key == Qt::Key_End;
}

// The page pictures are large blocks that the allocator keeps for later
// once a few were freed; they go back to the system when the preview closes.
void GiveBackMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

CPrintPreviewDialog::CPrintPreviewDialog(CPrintProtocol& printout, QPagedPaintDevice& paper,
                                         QWidget* parent)
    : QDialog(parent), cache_(printout, paper), pageCount_(printout.GetPageCount()) {
  setWindowTitle(QStringLiteral("Seitenansicht - ") + ToQString(printout.GetDocName()));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  BuildControls();
  if (const QScreen* screen = parent ? parent->screen() : QApplication::primaryScreen()) {
    resize(screen->availableGeometry().size() * 4 / 5);
  }
  Refresh();
}

CPrintPreviewDialog::~CPrintPreviewDialog() = default;

QPushButton* CPrintPreviewDialog::AddButton(const QString& text, const char* icon) {
  auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), text, this);
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

void CPrintPreviewDialog::BuildControls() {
  auto* bar = new QHBoxLayout;
  first_ = AddButton(QStringLiteral("Erste Seite"), "go-first");
  previous_ = AddButton(QStringLiteral("Vorherige Seite"), "go-previous");
  pageBox_ = new QSpinBox(this);
  pageBox_->setObjectName(QStringLiteral("pageNumber"));
  pageBox_->setRange(1, std::max(pageCount_, 1));
  pageBox_->setKeyboardTracking(false);
  pageBox_->setAccelerated(true);
  ofLabel_ = new QLabel(QStringLiteral("von %1").arg(pageCount_), this);
  next_ = AddButton(QStringLiteral("Nächste Seite"), "go-next");
  last_ = AddButton(QStringLiteral("Letzte Seite"), "go-last");
  pages_ = AddButton(QStringLiteral("Zwei Seiten"), "view-split-left-right");
  zoomIn_ = AddButton(QStringLiteral("Vergrößern"), "zoom-in");
  zoomOut_ = AddButton(QStringLiteral("Verkleinern"), "zoom-out");
  QPushButton* fit = AddButton(QStringLiteral("Seitenbreite"), "zoom-fit-width");
  QPushButton* print = AddButton(QStringLiteral("Drucken ..."), "document-print");
  QPushButton* close = AddButton(QStringLiteral("Schließen"), "window-close");

  bar->addWidget(first_);
  bar->addWidget(previous_);
  bar->addWidget(new QLabel(QStringLiteral("Seite"), this));
  bar->addWidget(pageBox_);
  bar->addWidget(ofLabel_);
  bar->addWidget(next_);
  bar->addWidget(last_);
  bar->addSpacing(12);
  bar->addWidget(pages_);
  bar->addWidget(zoomIn_);
  bar->addWidget(zoomOut_);
  bar->addWidget(fit);
  bar->addStretch(1);
  bar->addWidget(print);
  bar->addWidget(close);

  view_ = new CPreviewPageView(cache_);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(view_);
  scroll_->setAlignment(Qt::AlignCenter);
  QPalette desk = scroll_->palette();
  desk.setColor(QPalette::Dark, CPreviewPageView::DeskColor());
  scroll_->setPalette(desk);
  scroll_->setBackgroundRole(QPalette::Dark);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("pageStatus"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(scroll_, 1);
  layout->addWidget(status_);

  connect(first_, &QPushButton::clicked, this, [this] { GoToPage(1); });
  connect(previous_, &QPushButton::clicked, this, [this] { GoToPage(current_ - PagesShown()); });
  connect(next_, &QPushButton::clicked, this, [this] { GoToPage(current_ + PagesShown()); });
  connect(last_, &QPushButton::clicked, this, [this] { GoToPage(pageCount_); });
  connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) { GoToPage(page); });
  connect(pages_, &QPushButton::clicked, this, [this] { SetTwoPages(!twoPages_); });
  connect(zoomIn_, &QPushButton::clicked, this, &CPrintPreviewDialog::ZoomIn);
  connect(zoomOut_, &QPushButton::clicked, this, &CPrintPreviewDialog::ZoomOut);
  connect(fit, &QPushButton::clicked, this, &CPrintPreviewDialog::FitWidth);
  connect(print, &QPushButton::clicked, this, &CPrintPreviewDialog::Print);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  // The spin box and the scroll area would take the page keys for
  // themselves.
  pageBox_->installEventFilter(this);
  scroll_->installEventFilter(this);
  scroll_->viewport()->installEventFilter(this);
}

double CPrintPreviewDialog::PixelsPerMm() const {
  return logicalDpiX() / kMillimetresPerInch * zoom_;
}

double CPrintPreviewDialog::FittingZoom(bool wholePage) const {
  const QSize desk = view_->DeskSize(PagesShown(), 1.0);
  const QSize room = scroll_->viewport()->size();
  const double perMm = logicalDpiX() / kMillimetresPerInch;
  const double margin = (PagesShown() + 1) * CPreviewPageView::kGap;
  // Leave room for the vertical scroll bar a page wider than the window needs.
  const double width = room.width() - margin - (wholePage ? 0 : scroll_->verticalScrollBar()->sizeHint().width());
  double zoom = width / ((desk.width() - margin) * perMm);
  if (wholePage) {
    const double height = room.height() - 2.0 * CPreviewPageView::kGap;
    zoom = std::min(zoom, height / ((desk.height() - 2.0 * CPreviewPageView::kGap) * perMm));
  }
  return std::clamp(zoom, kMinZoom, kMaxZoom);
}

void CPrintPreviewDialog::SetZoom(double zoom) {
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  wholePage_ = false;
  Refresh();
}

void CPrintPreviewDialog::ZoomIn() {
  const auto* step = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                  [this](double z) { return z > zoom_ * 1.01; });
  SetZoom(step == kZoomSteps.end() ? kMaxZoom : *step);
}

void CPrintPreviewDialog::ZoomOut() {
  double chosen = kMinZoom;
  for (const double z : kZoomSteps) {
    if (z < zoom_ * 0.99) chosen = z;
  }
  SetZoom(chosen);
}

void CPrintPreviewDialog::FitWidth() { SetZoom(FittingZoom(false)); }

void CPrintPreviewDialog::GoToPage(int page) {
  const int lastFirst = std::max(pageCount_ - PagesShown() + 1, 1);
  current_ = std::clamp(page, 1, lastFirst);
  Refresh();
}

void CPrintPreviewDialog::SetTwoPages(bool two) {
  twoPages_ = two && pageCount_ > 1;
  if (wholePage_ && isVisible()) zoom_ = FittingZoom(true);
  GoToPage(current_);
}

void CPrintPreviewDialog::Refresh() {
  view_->Show(current_, PagesShown(), pageCount_, PixelsPerMm());
  const QSignalBlocker block(pageBox_);
  pageBox_->setValue(current_);
  const int lastShown = std::min(current_ + PagesShown() - 1, pageCount_);
  status_->setText(lastShown > current_
                       ? QStringLiteral("Seiten %1 und %2 von %3").arg(current_).arg(lastShown).arg(pageCount_)
                       : QStringLiteral("Seite %1 von %2").arg(current_).arg(pageCount_));
  first_->setEnabled(current_ > 1);
  previous_->setEnabled(current_ > 1);
  next_->setEnabled(lastShown < pageCount_);
  last_->setEnabled(lastShown < pageCount_);
  pages_->setText(twoPages_ ? QStringLiteral("Eine Seite") : QStringLiteral("Zwei Seiten"));
  pages_->setEnabled(pageCount_ > 1);
  zoomIn_->setEnabled(zoom_ < kMaxZoom);
  zoomOut_->setEnabled(zoom_ > kMinZoom);
}

void CPrintPreviewDialog::Print() {
  printChosen_ = true;
  accept();
}

bool CPrintPreviewDialog::HandlePageKey(int key) {
  switch (key) {
    case Qt::Key_PageUp: GoToPage(current_ - PagesShown()); return true;
    case Qt::Key_PageDown: GoToPage(current_ + PagesShown()); return true;
    case Qt::Key_Home: GoToPage(1); return true;
    case Qt::Key_End: GoToPage(pageCount_); return true;
    default: return false;
  }
}

void CPrintPreviewDialog::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier && HandlePageKey(event->key())) return;
  QDialog::keyPressEvent(event);
}

bool CPrintPreviewDialog::eventFilter(QObject* watched, QEvent* event) {
  // While the pages fit the window's height the wheel turns the pages.
  if (event->type() == QEvent::Wheel && watched == scroll_->viewport() &&
      scroll_->verticalScrollBar()->maximum() == 0) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta != 0) GoToPage(current_ + (delta < 0 ? PagesShown() : -PagesShown()));
    return true;
  }
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier && IsPageKey(key->key())) {
      if (event->type() == QEvent::KeyPress) HandlePageKey(key->key());
      event->accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CPrintPreviewDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!wholePage_ || !isVisible()) return;
  zoom_ = FittingZoom(true);
  Refresh();
}

// The whole page fits the window until the user zooms.
void CPrintPreviewDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!wholePage_) return;
  zoom_ = FittingZoom(true);
  Refresh();
}

bool RunPrintPreview(CPrintProtocol& printout, QPagedPaintDevice& paper, QWidget* parent,
                     bool& printChosen) {
  printChosen = false;
  bool begun = false;
  {
    CPainterSurface surface(paper);
    begun = printout.Begin(surface);
  }
  bool shown = false;
  if (begun) {
    CPrintPreviewDialog dialog(printout, paper, parent);
    shown = dialog.GetPageCount() > 0;
    if (shown) dialog.exec();
    printChosen = dialog.IsPrintChosen();
  }
  printout.End();
  GiveBackMemory();
  return shown;
}
