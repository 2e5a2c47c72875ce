#include "CTipCtrl.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <algorithm>


CTipCtrl::CTipCtrl(QWidget* dialog) : QObject(dialog) {}

void CTipCtrl::AddControlTool(QWidget* control, const QString& text) {
  if (control != nullptr) control->setToolTip(text);
}

void CTipCtrl::AddControlToolRes(QWidget* control, const QString& commandText) {
  const qsizetype lineBreak = commandText.indexOf(QLatin1Char('\n'));
  AddControlTool(control, lineBreak < 0 ? commandText : commandText.mid(lineBreak + 1));
}

void CTipCtrl::AddRectTool(QWidget* window, const QString& text, const QRect& rect, int toolId) {
  AddTool({window, text, nullptr, rect, toolId});
}

void CTipCtrl::AddRectTool(QWidget* window, TextCallback text, const QRect& rect, int toolId) {
  AddTool({window, QString(), std::move(text), rect, toolId});
}

void CTipCtrl::AddTool(RectTool tool) {
  QWidget* window = tool.window;
  if (window == nullptr) return;
  const bool watched =
      std::any_of(rectTools_.begin(), rectTools_.end(),
                  [window](const RectTool& other) { return other.window == window; });
  if (!watched) window->installEventFilter(this);
  rectTools_.push_back(std::move(tool));
}

void CTipCtrl::RemoveTool(QWidget* window, int toolId) {
  std::erase_if(rectTools_, [window, toolId](const RectTool& tool) {
    return tool.window == window && tool.id == toolId;
  });
}

QString CTipCtrl::TextOf(const RectTool& tool) {
  return tool.callback ? tool.callback(tool.id) : tool.text;
}

const CTipCtrl::RectTool* CTipCtrl::FindRectTool(const QWidget* window, const QPoint& point) const {
  for (const RectTool& tool : rectTools_) {
    if (tool.window == window && tool.rect.contains(point)) return &tool;
  }
  return nullptr;
}

QString CTipCtrl::RectToolAt(const QWidget* window, const QPoint& point) const {
  const RectTool* tool = FindRectTool(window, point);
  return tool == nullptr ? QString() : TextOf(*tool);
}

bool CTipCtrl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
  auto* window = qobject_cast<QWidget*>(watched);
  auto* help = static_cast<QHelpEvent*>(event);
  const RectTool* tool = FindRectTool(window, help->pos());
  if (tool == nullptr) return QObject::eventFilter(watched, event);
  const QString text = TextOf(*tool);
  if (text.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help->globalPos(), text, window, tool->rect);
  }
  return true;
}
