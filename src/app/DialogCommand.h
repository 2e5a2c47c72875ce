#pragma once

#include <utility>

// The glue of a command that runs one of the program's dialogs on the
// document: the dialog is made from the arguments and runs modal; only when
// it ends with OK does `apply` take its result into the document and show
// what changed. False after Cancel.
template <typename Dialog, typename Apply, typename... Args>
bool RunDialogCommand(Apply&& apply, Args&&... args) {
  Dialog dialog(std::forward<Args>(args)...);
  if (dialog.DoModal() != Dialog::kIdOk) return false;
  std::forward<Apply>(apply)(dialog);
  return true;
}
