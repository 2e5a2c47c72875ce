#include "IndicatorTable.h"

#include <QHeaderView>
#include <algorithm>

#include "database/set/CDatabaseSet.h"
#include "records/GlobalConstants.h"
#include "ui/CSortListCtrl.h"
#include "ui/ProgramColumnScale.h"

namespace indicator_table {

namespace {

constexpr const char* kPeriodFormat = "%d.%m.%y";
constexpr int kTitleWidth = 145;
// Room beside a cell's text.
constexpr int kCellMargin = 16;
constexpr int kIncreaseRow = 3;

}  // namespace

void Init(CSortListCtrl* list, std::span<const Column> columns, const char* section,
          const char* prefix) {
  if (list == nullptr) return;
  // The title column is wide enough for a period's title in the list's font.
  const int titleWidth =
      list->fontMetrics().horizontalAdvance(QStringLiteral("BRZ1: 00.00.00 bis 00.00.00")) +
      kCellMargin;
  list->InsertColumn(0, "Parameter", Qt::AlignLeft,
                     std::max(kTitleWidth, ProgramColumnScale().ReferenceAtLeast(titleWidth)));
  std::vector<int> fields{1};
  for (const Column& column : columns) {
    const int c = list->GetColumnCount();
    list->InsertColumn(c, column.title, Qt::AlignRight, column.width);
    fields.push_back(c + 1);
  }
  list->SetColumnFields(fields);
  list->SetTintedBkColor();
  list->LoadLayout(section, prefix);
  list->InitListStyle();
  // The rows are fixed: the headers sort nothing.
  list->horizontalHeader()->setSectionsClickable(false);
}

std::vector<CStr> RowTitles(const CDatabaseSet& db) {
  return {CStr("BRZ1: ") + db.BZR1.GetText(kPeriodFormat),
          CStr("BZR2: ") + db.BZR2.GetText(kPeriodFormat), CStr("Differenz"), CStr("Steigerung")};
}

CStr UnitText(Unit unit, int row) {
  if (unit == Unit::kPercent || row == kIncreaseRow) return CStr(" [%]");
  if (unit == Unit::kCount) return CStr(" [1]");
  return CStr(" ") + GlobalConstants::Get().CurrencySuffix;
}

void Show(CSortListCtrl* list, std::vector<CIndikatorZeile>& rows) {
  if (list != nullptr) list->FillList(rows, static_cast<int>(rows.size()), -1);
}

}  // namespace indicator_table
