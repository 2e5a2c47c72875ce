#pragma once

#include "text/CStr.h"

// "PELK - Kontura": the main window's caption and the caption of the
// program's own messages, the document template's text up to its first line
// end.
CStr GetAppTitle();
