#include "BestellCommand.h"

#include <QApplication>

#include "CBestellDialog.h"
#include "app/CPelkDoc.h"
#include "lists/CListRebuildBatch.h"

namespace bestell_command {

void RunBestellDialog(CPelkDoc& doc) {
  {
    const CListRebuildBatch batch(doc, CListRebuildBatch::AtEnd::kKeep);
    CBestellDialog dialog(doc.Databases, QApplication::activeWindow());
    dialog.DoModal();
  }
  doc.ShowList(doc.ListKind, doc.ListMode, false);
}

}  // namespace bestell_command
