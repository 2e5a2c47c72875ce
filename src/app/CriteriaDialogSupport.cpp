#include "CriteriaDialogSupport.h"

#include <QIcon>
#include <QLabel>

#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"
#include "records/RecordType.h"
#include "database/slots/RecordKinds.h"

namespace criteria_dialogs {

namespace {

constexpr int kHeadingIconSize = 32;

using record_kinds::IsKind;

}  // namespace

int FieldCount(int kind) {
  if (!IsKind(kind)) return 0;
  return GlobalConstants::Get().ListFieldCounts[static_cast<std::size_t>(kind)];
}

const CStr& ListName(int kind) {
  static const CStr kNone;
  if (!IsKind(kind)) return kNone;
  return GlobalConstants::Get().ListNames[static_cast<std::size_t>(kind)];
}

std::vector<CStr> FieldLabels(int kind, int first) {
  std::vector<CStr> labels;
  const GlobalConstants& constants = GlobalConstants::Get();
  for (int field = first; field < FieldCount(kind); ++field) {
    labels.push_back(constants.FieldLabel(kind, field));
  }
  return labels;
}

bool AskNewDefault(const CStr& question) {
  return Platform::GetPrompts().AskYesNo(question, CStr("Neuen Standard festlegen ..."));
}

void SetHeadingIcon(QLabel* headingIcon, const QString& themeName) {
  if (headingIcon != nullptr) {
    headingIcon->setPixmap(QIcon::fromTheme(themeName).pixmap(kHeadingIconSize));
  }
}

}  // namespace criteria_dialogs
