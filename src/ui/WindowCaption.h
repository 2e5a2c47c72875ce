#pragma once

#include <QString>

class QWidget;

// The longest window title the program sets, in characters.
inline constexpr int kMaxCaptionLength = 120;

// The title cut to kMaxCaptionLength characters, its end replaced by "...",
// so that a record's long texts (a name of thousands of characters) never make
// a title wider than any screen; a shorter title stays as it is.
QString CutCaption(const QString& caption);

// Sets the window's title, cut as above.
void SetWindowCaption(QWidget* window, const QString& caption);
