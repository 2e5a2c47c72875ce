#include "BestellCommand.h"

#include <QApplication>

#include "CBestellDialog.h"
#include "app/CPelkDoc.h"

namespace bestell_command {

// Each booking of the dialog is a change of its own: its notice rebuilds
// what it touched, and the dialog's end rebuilds only what else changed.
void RunBestellDialog(CPelkDoc& doc) {
  {
    CBestellDialog dialog(doc.Databases, QApplication::activeWindow());
    dialog.DoModal();
  }
  doc.RefreshShownList();
}

}  // namespace bestell_command
