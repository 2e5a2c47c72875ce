#pragma once

class QKeyEvent;

// Whether the key typed a printable character (no control character, no
// Ctrl or Alt shortcut): only such keys let an edit complete its text.
bool TypesCharacter(const QKeyEvent& event);
