#include "CPelkFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>

#include "CPelkApp.h"
#include "WindowPlacement.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "platform/qt/QtText.h"

namespace {

// The framework's own record of the bars (positions, floating) in "CtrlBars".
constexpr const char* kBarStateValue = "BarState";

}  // namespace

CPelkFrame::CPelkFrame(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("CPelkFrame"));
  setWindowTitle(ToQString(CPelkApp::GetMainWindowTitle()));
  setMinimumSize(kMinWidth, kMinHeight);
  clockPane_ = new QLabel(this);
  clockPane_->setObjectName(QStringLiteral("c%1").arg(kClockPane));
  statusBar()->addPermanentWidget(clockPane_);
  connect(&clock_, &QTimer::timeout, this, &CPelkFrame::UpdateClock);
  clock_.start(1000);
  UpdateClock();
  RestoreBarState();
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SaveState(); });
}

CPelkFrame::~CPelkFrame() = default;

CStr CPelkFrame::ScreenRefusal(int width, int height, int depth) {
  if (width >= kMinScreenWidth && height >= kMinScreenHeight && depth >= kMinScreenDepth) return {};
  return CStr("Für dieses Programm ist eine minimale Auflösung von ") +
         CStr::CStr_FromInt(kMinScreenWidth, "%d") + CStr(" x ") +
         CStr::CStr_FromInt(kMinScreenHeight, "%d") +
         CStr(" Bildpunkten\nsowie eine Farbtiefe von mindestens ") +
         CStr::CStr_FromInt(kMinScreenDepth, "%d") + CStr(" Bit erforderlich!");
}

bool CPelkFrame::CheckScreen() const {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
  const CStr refusal = ScreenRefusal(pixels.width(), pixels.height(), screen->depth());
  if (refusal.GetLength() == 0) return true;
  Platform::GetPrompts().ShowError(refusal, CStr("PELK"));
  return false;
}

QString CPelkFrame::ClockText(const LocalTime& time) {
  return QString::asprintf("%02d.%02d.%04d %02d:%02d", time.day, time.month, time.year, time.hour,
                           time.minute);
}

void CPelkFrame::UpdateClock() {
  clockPane_->setText(ClockText(Platform::GetClock().Now()));
  clockPane_->repaint();
}

QString CPelkFrame::GetClockText() const { return clockPane_->text(); }

void CPelkFrame::SaveState() {
  clock_.stop();
  const QByteArray state = saveState();
  Platform::GetProfile().WriteBinary(kBarSection, kBarStateValue,
                                     std::vector<unsigned char>(state.begin(), state.end()));
  SaveWindowPlacement(this, kPlacementSection);
}

void CPelkFrame::RestoreBarState() {
  std::vector<unsigned char> state;
  if (!Platform::GetProfile().GetBinary(kBarSection, kBarStateValue, state)) return;
  restoreState(QByteArray(reinterpret_cast<const char*>(state.data()),
                          static_cast<qsizetype>(state.size())));
}

void CPelkFrame::closeEvent(QCloseEvent* event) {
  SaveState();
  QMainWindow::closeEvent(event);
}

void CPelkFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && !isMinimized()) wasMaximized_ = isMaximized();
  QMainWindow::changeEvent(event);
}
