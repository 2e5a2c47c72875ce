#include "CardPrintout.h"

#include "database/CDatabaseSet.h"
#include "ui/CPrintDC.h"
#include "ui/CReportPrintout.h"

namespace card_printout {

bool WriteBlocks(CPrintDC& dc, const std::vector<CPrintSection>& blocks) {
  for (const CPrintSection& block : blocks) {
    if (!dc.PrintLabelBlock(block)) return false;
  }
  return true;
}

bool Print(const CStr& title, const CDatabaseSet& db, std::vector<CPrintSection> blocks,
           QWidget* parent) {
  CReportPrintout report(title, db.GetPeriodText(), [blocks = std::move(blocks)](CPrintDC& dc) {
    return WriteBlocks(dc, blocks);
  });
  return PrintReport(report, PaperNeed::Either, false, false, parent);
}

}  // namespace card_printout
