#pragma once

#include <QString>

#include "text/CStr.h"

// The one crossing between the program's Windows-1252 texts and Qt's Unicode.
QString ToQString(const CStr& text);

// Characters Windows-1252 cannot hold become '?' and set *lossy; callers that
// take typed input refuse such text before it gets here.
CStr FromQString(const QString& text, bool* lossy = nullptr);

// True when every character of the text has a Windows-1252 byte.
bool IsRepresentable(const QString& text);
