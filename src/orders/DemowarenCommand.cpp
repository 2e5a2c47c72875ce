#include "DemowarenCommand.h"

#include <QApplication>

#include "CDemowarenDialog.h"
#include "app/CPelkDoc.h"

namespace demowaren_command {

bool RunDemowarenDialog(CPelkDoc& doc, int statusMask, const CStr& bestellNr) {
  CDemowarenDialog dialog(doc.Databases, statusMask, bestellNr, QApplication::activeWindow());
  dialog.DoModal();
  return dialog.IsSaved();
}

}  // namespace demowaren_command
