#include "QtPrompts.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include "QtText.h"

namespace {

QMessageBox::Icon ToQtIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Question: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons ToQtButtons(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
  }
}

PromptAnswer FromQtButton(int button) {
  switch (button) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    default: return PromptAnswer::Cancel;
  }
}

// Room a title bar needs beside its caption: the window's icon and buttons.
constexpr int kTitleBarRoom = 140;
// Room of a message box beside its text: margins, the icon and its gap.
constexpr int kBoxRoom = 120;

// The widest a message box's text may become before it wraps (Qt's own
// limit for the whole box on a screen of this width, less the box's room).
int WidestText(const QMessageBox& box) {
  const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  const int available = screen != nullptr ? screen->availableGeometry().width() : 1024;
  const int boxLimit = available <= 1024 ? available : std::min(available - 480, 1000);
  return boxLimit - kBoxRoom;
}

int WidestLine(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  int widest = 0;
  for (const QString& line : label.text().split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest + metrics.averageCharWidth();
}

// The box is made wide enough that the text breaks only where its own line
// ends are, as long as its longest line fits the screen; and that the title
// bar shows the whole caption.
void FitWidth(QMessageBox& box) {
  const int limit = WidestText(box);
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    label->setMinimumWidth(std::min(WidestLine(*label), limit));
  }
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int caption = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(std::min(caption, limit + kBoxRoom), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

}  // namespace

QMessageBox* CreatePromptBox(const CStr& text, const CStr& caption, PromptIcon icon,
                             PromptButtons buttons, QWidget* parent, PromptBox::Placement place) {
  auto* box = new PromptBox(ToQtIcon(icon), ToQString(caption), ToQString(text),
                            ToQtButtons(buttons), parent, std::move(place));
  box->setWindowModality(Qt::ApplicationModal);
  FitWidth(*box);
  return box;
}

QtPrompts::QtPrompts(PromptBox::Placement place) : place_(std::move(place)) {}

PromptAnswer QtPrompts::Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                            PromptButtons buttons) {
  const std::unique_ptr<QMessageBox> box(
      CreatePromptBox(text, caption, icon, buttons, QApplication::activeWindow(), place_));
  return FromQtButton(box->exec());
}

void QtPrompts::EndProgram(int exitCode) { std::exit(exitCode); }
