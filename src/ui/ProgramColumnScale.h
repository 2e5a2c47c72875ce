#pragma once

#include <optional>

#include "lists/CColumnScale.h"

// The program's one scale of list column widths: found from the
// application's dialog font when it is first asked for, and kept for the
// rest of the run, so that every list of every window scales alike.
const CColumnScale& ProgramColumnScale();
// Sets the scale; nullopt finds it from the dialog font again at its next use.
void SetProgramColumnScale(std::optional<CColumnScale> scale);
