#include "FieldTexts.h"

void FillFieldTexts(FieldTextTable& labels, FieldTextTable& headers, const CStr& currencySuffix) {
  (void)currencySuffix;
  for (int type = 0; type < kRecordTypeCount; ++type) {
    labels[type * kFieldSlots] = CStr("(Kein)");
    headers[type * kFieldSlots] = CStr("\nZeile");
  }
}
