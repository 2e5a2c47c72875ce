#pragma once

#include <variant>
#include <vector>

#include "text/CStr.h"
#include "records/GlobalConstants.h"
#include "ui/CPrintSection.h"
#include "ui/CPrintTable.h"
#include "ui/CPrintTableEx.h"

class CDatabaseSet;
class CPrintDC;
class QWidget;

// The printout of a record card: label blocks of field labels and field
// texts under the card's title, the observation periods in every page's
// header line.
namespace card_printout {

// A block headed title + heading with one row per field from first to last:
// the field's label and ":", and the field's text of the record.
template <typename T>
CPrintSection FieldBlock(const T& record, int alignment, const CStr& heading, int first, int last) {
  CPrintSection section(alignment, heading);
  for (int field = first; field <= last; ++field) {
    section.AddRow(GlobalConstants::Get().FieldLabel(T::kRecordType, field) + CStr(":"),
                   record.GetFieldText(field));
  }
  return section;
}

// Prints the blocks in order, stopping at the first that fails; false when
// one failed.
bool WriteBlocks(CPrintDC& dc, const std::vector<CPrintSection>& blocks);

// Any block of a card printout: a label block, a table or a check table.
using CardBlock = std::variant<CPrintSection, CPrintTable, CPrintTableEx>;
bool WriteBlocks(CPrintDC& dc, const std::vector<CardBlock>& blocks);

// The blocks as a printout named title on the application's printer, in
// either orientation, without a page selection; false when nothing printed.
bool Print(const CStr& title, const CDatabaseSet& db, std::vector<CPrintSection> blocks,
           QWidget* parent);
// The same with blocks of any kind and the heading line given (empty: the
// page headers carry none).
bool Print(const CStr& title, const CStr& heading, std::vector<CardBlock> blocks, QWidget* parent);

}  // namespace card_printout
