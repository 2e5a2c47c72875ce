#include "ZielPlanPrintout.h"

#include "CZielPlanDruckDialog.h"
#include "MonthPlanColumns.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/GlobalConstants.h"
#include "ui/CPrintDC.h"
#include "ui/CPrintSection.h"
#include "ui/CPrintTable.h"
#include "ui/CReportPrintout.h"

namespace zielplan_printout {

namespace {

constexpr const char* kSection = "ZielDlg";
constexpr const char* kModeValue = "ZplPrtMode";
constexpr int kAllKinds = 0x0F;
// The plan fields of the data block, in order.
constexpr int kBlockFields[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 46};

CStr Title(const CZielPlan& plan) { return CStr("Zielplan ") + plan.GetName(); }

CPrintSection DataBlock(const CZielPlan& plan) {
  CPrintSection section(kAlignLeft, Title(plan));
  for (const int field : kBlockFields) {
    section.AddRow(GlobalConstants::Get().FieldLabel(kZielPlan, field) + CStr(":"),
                   plan.GetFieldText(field));
  }
  return section;
}

CPrintTable MonthTable(std::span<const CZielPlan> months, int kind) {
  CPrintTable table(static_cast<int>(MonthPlanColumns.size()),
                    GlobalConstants::Get().PlanningKinds[static_cast<std::size_t>(kind)]);
  const std::array<int, 12> fields = MonthPlanFields(kind);
  for (std::size_t c = 0; c < fields.size(); ++c) {
    table.SetColumn(static_cast<int>(c), MonthPlanColumns[c].title,
                    MonthPlanColumns[c].alignment);
    for (const CZielPlan& month : months) table.AddCell(static_cast<int>(c), month.GetFieldText(fields[c]));
  }
  return table;
}

}  // namespace

int LoadMode() { return Platform::GetProfile().GetInt(kSection, kModeValue, -1) & kAllKinds; }

void StoreMode(int mode) { Platform::GetProfile().WriteInt(kSection, kModeValue, mode); }

bool WritePlan(CPrintDC& dc, std::span<const CZielPlan> months, int mask) {
  if (months.empty() || !dc.PrintLabelBlock(DataBlock(months.front()))) return false;
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    if ((mask & (1 << kind)) != 0 && !dc.PrintTable(MonthTable(months, kind))) return false;
  }
  return true;
}

bool PrintPlan(std::span<const CZielPlan> months, QWidget* parent) {
  if (months.empty()) return false;
  CZielPlanDruckDialog choice(LoadMode(), parent);
  if (choice.DoModal() != CZielPlanDruckDialog::kIdOk) return false;
  const int mask = choice.GetMode();
  StoreMode(mask);
  if (mask == 0) return false;
  const CStr title = Title(months.front());
  CReportPrintout report(title, title, [months, mask](CPrintDC& dc) {
    return WritePlan(dc, months, mask);
  });
  return PrintReport(report, PaperNeed::Landscape, false, false, parent);
}

}  // namespace zielplan_printout
