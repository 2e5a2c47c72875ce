#pragma once

#include <QString>

// The program's own icon theme "pelk", compiled into the program: every icon
// name the program uses is looked up there first, then in the installed
// Breeze theme, so the icons show on any desktop, also on a bare X session
// without an icon theme of its own. Set up once, before the first window or
// message of the program; calling it again changes nothing.
void UseProgramIconTheme();

// "pelk": the name of the program's icon theme.
QString ProgramIconThemeName();
