#pragma once

#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

// A small bordered text window that appears near the mouse pointer after a
// delay and vanishes for good when the mouse moves over it. Owners create
// one when the pointer comes to rest on an element with a text and delete it
// when the text under the pointer changes.
//
// The popup is as wide as its widest line (at most 400 pixels, longer lines
// wrap) and opens 22 pixels below the pointer, or above it and to its left
// where the parent's area would cut it off.
class CInfoPopup : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kMaxWidth = 400;
  static constexpr int kCursorGap = 22;

  CInfoPopup(QWidget* parent, const QString& text, int delayMs);

  QSize GetPopupSize() const { return size_; }
  // Where a popup of the size opens for the pointer at the point of an area.
  static QPoint PlaceAt(const QPoint& pointer, const QSize& size, const QRect& area);
  // Shows the popup for the pointer at the point of the parent.
  void ShowAt(const QPoint& pointer);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QSize ComputeSize() const;
  void OnDelay();

  QRect area_;
  QSize size_;
  QTimer timer_;
};
