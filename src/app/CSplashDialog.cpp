#include "CSplashDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "desktop/QtText.h"
#include "ui_splashdialog.h"

CSplashDialog::CSplashDialog(QWidget* parent)
    : CBasisDialog(kTemplateId, parent), ui_(std::make_unique<Ui::SplashDialog>()) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

CSplashDialog::~CSplashDialog() = default;

bool CSplashDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  QPalette tinted = palette();
  tinted.setColor(QPalette::Window, GetTint());
  setPalette(tinted);
  setAutoFillBackground(true);
  QLabel* picture = ui_->pictureLabel;
  QPalette teal = picture->palette();
  teal.setColor(QPalette::Window, QColor(0, 150, 150));
  teal.setColor(QPalette::WindowText, Qt::white);
  picture->setPalette(teal);
  picture->setAutoFillBackground(true);
  ui_->progressBar->setRange(0, kStepCount);
  ui_->progressBar->setValue(0);
  return true;
}

void CSplashDialog::ShowModeless() {
  OnInitDialog();
  show();
  Repaint();
}

void CSplashDialog::Step(const CStr& text) {
  ui_->stepLabel->setText(ToQString(text));
  Advance();
}

void CSplashDialog::Advance() {
  QProgressBar* bar = ui_->progressBar;
  bar->setValue(std::min(bar->value() + 1, bar->maximum()));
  Repaint();
}

int CSplashDialog::GetPosition() const { return ui_->progressBar->value(); }

QString CSplashDialog::GetText() const { return ui_->stepLabel->text(); }

// The start-up runs without the event loop: the dialog is painted now. The
// keys typed at it meanwhile reach it now, while it still exists: the
// application keeps them for the main window (the dialog itself takes none).
void CSplashDialog::Repaint() {
  if (!isVisible()) return;
  QCoreApplication::processEvents();
  repaint();
}
