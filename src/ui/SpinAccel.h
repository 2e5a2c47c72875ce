#pragma once

#include <initializer_list>

#include "CSpinButtons.h"

// Sets the acceleration table of the dialog's spin control `c<spinId>`, in
// the order given ({{0, 1}, {1, 5}, {2, 10}}: 1 at once, 5 after one
// second, 10 after two). Nothing happens when the dialog has no such spin.
void SetSpinAccel(QWidget* dialog, int spinId, std::initializer_list<SpinAccel> table);
