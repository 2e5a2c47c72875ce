#include "CExtraktParam.h"

#include "ProfileValues.h"

namespace {

constexpr std::string_view kPriorityName = "_ExPrior";
constexpr std::string_view kFieldName = "_ExParam";
constexpr std::string_view kOperatorName = "_ExOp";
constexpr std::string_view kReferenceName = "_ExRefStr";
constexpr std::string_view kLinkName = "_ExLogig";

}  // namespace

void CExtraktParam::SetCondition(int i, int priority, int field, int op, const CStr& reference) {
  SetPriority(i, priority);
  SetField(i, field);
  SetOperator(i, op);
  SetReference(i, reference);
}

void CExtraktParam::Load(std::string_view section, std::string_view prefix) {
  using namespace ProfileValues;
  for (int i = 0; i < kConditionCount; ++i) {
    priority_[i] =
        ReadInt(section, IndexedName(prefix, kPriorityName, i), priority_[i], IsPriority);
    field_[i] = ReadInt(section, IndexedName(prefix, kFieldName, i), field_[i], IsFieldNumber);
    operator_[i] =
        ReadInt(section, IndexedName(prefix, kOperatorName, i), operator_[i], IsOperatorCode);
    reference_[i] = ReadString(section, IndexedName(prefix, kReferenceName, i), reference_[i]);
    if (i < kLinkCount) {
      link_[i] = ReadInt(section, IndexedName(prefix, kLinkName, i), link_[i], IsLink);
    }
  }
}

void CExtraktParam::Save(std::string_view section, std::string_view prefix) const {
  using namespace ProfileValues;
  for (int i = 0; i < kConditionCount; ++i) {
    WriteInt(section, IndexedName(prefix, kPriorityName, i), priority_[i]);
    WriteInt(section, IndexedName(prefix, kFieldName, i), field_[i]);
    WriteInt(section, IndexedName(prefix, kOperatorName, i), operator_[i]);
    WriteString(section, IndexedName(prefix, kReferenceName, i), reference_[i]);
    if (i < kLinkCount) WriteInt(section, IndexedName(prefix, kLinkName, i), link_[i]);
  }
}
