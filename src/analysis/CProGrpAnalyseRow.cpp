#include "CProGrpAnalyseRow.h"

#include "text/Comparison.h"
#include "records/FieldValues.h"
#include "text/NumberText.h"
#include "records/Rounding.h"

// The name column's title keeps the program's spelling.
const std::array<const char*, CProGrpAnalyseRow::kFieldCount + 1> ProGrpAnalyseColumns = {
    "Zeile",           "Grp.Nr.",         "Produktguppenbezeichnung",
    "Wert BZR1",       "Wert BZR2",       "Anteil BZR1 [%]",
    "Anteil BZR2 [%]", "Differenz [%]",   "Steigerung [%]"};

CStr CProGrpAnalyseRow::GetFieldText(int field) const {
  switch (field) {
    case 1: return CStr::CStr_FromInt(gruppenNr, "%d");
    case 2: return name;
    case 3: return FormatNumber(value[0], format);
    case 4: return FormatNumber(value[1], format);
    case 5: return FormatNumber(share[0], "%.2f");
    case 6: return FormatNumber(share[1], "%.2f");
    case 7: return FormatNumber(difference, "%+.2f");
    case 8: return FormatDoubleOr(increase, "%+.1f", kIncreaseMarker, CStr("++"));
    default: return CStr();
  }
}

int CProGrpAnalyseRow::CompareField(const CProGrpAnalyseRow& other, int field) const {
  switch (field) {
    case 1: return CompareShort(gruppenNr, other.gruppenNr);
    case 2: return name.CompareEmptyLast(other.name);
    case 3: return CompareDouble(value[0], other.value[0]);
    case 4: return CompareDouble(value[1], other.value[1]);
    case 5: return CompareDouble(share[0], other.share[0]);
    case 6: return CompareDouble(share[1], other.share[1]);
    case 7: return CompareDouble(difference, other.difference);
    case 8: return CompareDouble(increase, other.increase);
    default: return 0;
  }
}

bool CProGrpAnalyseRow::IsEqual(const CProGrpAnalyseRow& other) const {
  for (int field = 1; field <= kFieldCount; ++field) {
    if (GetFieldText(field) != other.GetFieldText(field)) return false;
  }
  return true;
}
