#pragma once

#include <QIcon>

// The image of a command for its menu item and toolbar button: the program's
// icon theme's icon of the name in the command table, or, where the theme
// has no fitting image, a simple one the program draws itself. A command that
// shows a check mark or radio dot, or an unknown id, has none.
QIcon CommandIcon(int commandId);
