#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// The tooltips of a dialog: tips on its controls and on
// rectangles of a window. The tips show whether or not the dialog is active.
class CTipCtrl : public QObject {
  Q_OBJECT

 public:
  explicit CTipCtrl(QWidget* dialog = nullptr);

  // A tip on the control.
  void AddControlTool(QWidget* control, const QString& text);
  // The same with a command text whose tip follows a line break (a status-bar
  // text, "\n", the tip); a text without a line break is the tip itself.
  void AddControlToolRes(QWidget* control, const QString& commandText);
  // The text of a tip asked for when it is shown, by the tool id.
  using TextCallback = std::function<QString(int toolId)>;

  // A tip over a rectangle of a window (in its coordinates).
  void AddRectTool(QWidget* window, const QString& text, const QRect& rect, int toolId);
  // The same with a text asked for each time the tip shows; an empty text
  // shows no tip.
  void AddRectTool(QWidget* window, TextCallback text, const QRect& rect, int toolId);
  // Removes the tools of the window with the id.
  void RemoveTool(QWidget* window, int toolId);

  // The tip shown at a point of the window, empty where there is none.
  QString RectToolAt(const QWidget* window, const QPoint& point) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct RectTool {
    QPointer<QWidget> window;
    QString text;
    TextCallback callback;
    QRect rect;
    int id;
  };

  const RectTool* FindRectTool(const QWidget* window, const QPoint& point) const;
  void AddTool(RectTool tool);
  static QString TextOf(const RectTool& tool);

  std::vector<RectTool> rectTools_;
};
