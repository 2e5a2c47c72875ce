#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

// Keyboard and mouse input sent straight to a widget, as the user's would
// arrive.
inline void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text)
    PressKey(widget, c.unicode() < 128 ? c.toUpper().unicode() : 0, Qt::NoModifier, QString(c));
}

inline void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, modifiers);
  QApplication::sendEvent(widget, &event);
}

// A press and release of the button.
inline void ClickMouse(QWidget* widget, const QPoint& at, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button, button, modifiers);
  SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

// A double click: press, release, double click, release.
inline void DoubleClickMouse(QWidget* widget, const QPoint& at, Qt::MouseButton button,
                             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ClickMouse(widget, at, button, modifiers);
  SendMouse(widget, QEvent::MouseButtonDblClick, at, button, button, modifiers);
  SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}
