#include "DemowarenCommand.h"

#include <QApplication>

#include "CDemowarenDialog.h"
#include "app/CPelkDoc.h"
#include "lists/CListRebuildBatch.h"

namespace demowaren_command {

bool RunDemowarenDialog(CPelkDoc& doc, int statusMask, const CStr& bestellNr) {
  const CListRebuildBatch batch(doc, CListRebuildBatch::AtEnd::kKeep);
  CDemowarenDialog dialog(doc.Databases, statusMask, bestellNr, QApplication::activeWindow());
  dialog.DoModal();
  return dialog.IsSaved();
}

}  // namespace demowaren_command
