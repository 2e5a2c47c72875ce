#include "CTipCtrl.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "DdxHelpers.h"

CTipCtrl::CTipCtrl(QWidget* dialog) : QObject(dialog), dialog_(dialog) {}

void CTipCtrl::Create(QWidget* dialog) { dialog_ = dialog; }

void CTipCtrl::AddControlTool(int id, const QString& text) {
  if (auto* control = FindControl<QWidget>(dialog_, id)) control->setToolTip(text);
}

void CTipCtrl::AddControlToolRes(int id, const QString& commandText) {
  const qsizetype lineBreak = commandText.indexOf(QLatin1Char('\n'));
  AddControlTool(id, lineBreak < 0 ? commandText : commandText.mid(lineBreak + 1));
}

void CTipCtrl::AddRectTool(QWidget* window, const QString& text, const QRect& rect, int toolId) {
  if (window == nullptr) return;
  const bool watched = std::any_of(rectTools_.begin(), rectTools_.end(),
                                   [window](const RectTool& tool) { return tool.window == window; });
  if (!watched) window->installEventFilter(this);
  rectTools_.push_back({window, text, rect, toolId});
}

const CTipCtrl::RectTool* CTipCtrl::FindRectTool(const QWidget* window, const QPoint& point) const {
  for (const RectTool& tool : rectTools_) {
    if (tool.window == window && tool.rect.contains(point)) return &tool;
  }
  return nullptr;
}

QString CTipCtrl::RectToolAt(const QWidget* window, const QPoint& point) const {
  const RectTool* tool = FindRectTool(window, point);
  return tool == nullptr ? QString() : tool->text;
}

bool CTipCtrl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
  auto* window = qobject_cast<QWidget*>(watched);
  auto* help = static_cast<QHelpEvent*>(event);
  const RectTool* tool = FindRectTool(window, help->pos());
  if (tool == nullptr) return QObject::eventFilter(watched, event);
  QToolTip::showText(help->globalPos(), tool->text, window, tool->rect);
  return true;
}
