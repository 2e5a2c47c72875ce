#pragma once

// What the rows of both import dialogs share.
namespace import_rows {

// "Entfernen" takes the marked rows out while some, but not all, are marked.
bool CanRemove(int marked, int shown);

}  // namespace import_rows
