#include "ImportRows.h"

namespace import_rows {

bool CanRemove(int marked, int shown) { return marked > 0 && marked < shown; }

}  // namespace import_rows
