#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "CWindowPlacement.h"

namespace {

const QScreen* ScreenAt(const CWindowPlacement& placement) {
  const QPoint centre((placement.left + placement.right) / 2, (placement.top + placement.bottom) / 2);
  if (const QScreen* screen = QGuiApplication::screenAt(centre)) return screen;
  return QGuiApplication::primaryScreen();
}

CWindowPlacement::Area AreaOf(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

void LoadWindowPlacement(QWidget* window, std::string_view section) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (window == nullptr || primary == nullptr) return;
  const QSize screenSize = primary->geometry().size();
  const CWindowPlacement stored =
      CWindowPlacement::Load(section, screenSize.width(), screenSize.height());
  const QRect visible = ScreenAt(stored)->availableGeometry();
  const QSize minimum = window->minimumSize();
  const CWindowPlacement opening =
      stored.ForOpening(AreaOf(visible), minimum.width(), minimum.height());
  window->setGeometry(opening.left, opening.top, opening.Width(), opening.Height());
  if (opening.showCmd == CWindowPlacement::kShowMaximized) {
    window->showMaximized();
  } else {
    window->showNormal();
  }
}

void SaveWindowPlacement(const QWidget* window, std::string_view section) {
  if (window == nullptr) return;
  const bool minimised = window->isMinimized();
  const bool maximised = window->isMaximized();
  const QRect normal = minimised || maximised ? window->normalGeometry() : window->geometry();
  CWindowPlacement placement;
  placement.left = normal.x();
  placement.top = normal.y();
  placement.right = normal.x() + normal.width();
  placement.bottom = normal.y() + normal.height();
  placement.showCmd = minimised   ? CWindowPlacement::kShowMinimized
                      : maximised ? CWindowPlacement::kShowMaximized
                                  : CWindowPlacement::kShowNormal;
  placement.flags = minimised && maximised ? CWindowPlacement::kRestoreToMaximized : 0;
  placement.Save(section);
}
