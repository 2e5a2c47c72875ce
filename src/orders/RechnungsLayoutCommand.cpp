#include "RechnungsLayoutCommand.h"

#include <QApplication>

#include "CRechnungsLayoutDialog.h"
#include "app/CPelkDoc.h"
#include "app/DialogCommand.h"

namespace rechnungs_layout_command {

void RunRechnungsLayoutDialog(CPelkDoc& doc) {
  RunDialogCommand<CRechnungsLayoutDialog>(
      [&doc](const CRechnungsLayoutDialog& dialog) { doc.RechnungsLayouts = dialog.GetLayouts(); },
      doc.RechnungsLayouts, QApplication::activeWindow());
}

}  // namespace rechnungs_layout_command
