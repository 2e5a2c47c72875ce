#include "CardPrintout.h"

#include "database/set/CDatabaseSet.h"
#include "ui/CPrintDC.h"
#include "ui/CReportPrintout.h"

namespace card_printout {

bool WriteBlocks(CPrintDC& dc, const std::vector<CPrintSection>& blocks) {
  for (const CPrintSection& block : blocks) {
    if (!dc.PrintLabelBlock(block)) return false;
  }
  return true;
}

namespace {

struct BlockWriter {
  CPrintDC& dc;
  bool operator()(const CPrintSection& block) const { return dc.PrintLabelBlock(block); }
  bool operator()(const CPrintTable& block) const { return dc.PrintTable(block); }
  bool operator()(const CPrintTableEx& block) const { return dc.PrintCheckTable(block); }
};

}  // namespace

bool WriteBlocks(CPrintDC& dc, const std::vector<CardBlock>& blocks) {
  for (const CardBlock& block : blocks) {
    if (!std::visit(BlockWriter{dc}, block)) return false;
  }
  return true;
}

bool Print(const CStr& title, const CStr& heading, std::vector<CardBlock> blocks, QWidget* parent) {
  CReportPrintout report(title, heading, [blocks = std::move(blocks)](CPrintDC& dc) {
    return WriteBlocks(dc, blocks);
  });
  return PrintReport(report, PaperNeed::Either, false, false, parent);
}

bool Print(const CStr& title, const CDatabaseSet& db, std::vector<CPrintSection> blocks,
           QWidget* parent) {
  CReportPrintout report(title, db.GetPeriodText(), [blocks = std::move(blocks)](CPrintDC& dc) {
    return WriteBlocks(dc, blocks);
  });
  return PrintReport(report, PaperNeed::Either, false, false, parent);
}

}  // namespace card_printout
