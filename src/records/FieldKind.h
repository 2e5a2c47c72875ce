#pragma once

// How a record field is shown, compared and matched against a condition.
enum class FieldKind {
  None,             // field 0: the row column; no value
  Number,           // int32, "%d"
  OptionalNumber,   // int32, "%d", empty for 0
  ShortNumber,      // int16, "%d"
  Text,             // CStr
  StatusFlag,       // int32 holding one flag 1 << i of a name table
  Salutation,       // int8: 0 "Frau", 1 "Herr", 2 none
  YesNo,            // int8: 0 "Nein", 1 "Ja"
  Date,             // CDatum, "%d.%m.%Y"
  DateTime,         // CDatum, "%d.%m.%Y %H:%M"
  Anniversary,      // CDatum, "%d. %b. %Y", ordered by month and day first
  Window,           // CDateWindow, from " bis " to
  Amount,           // double, "%.2f"
  Difference,       // double, "%+.2f"
  Increase,         // double, "%+.1f", "++" for the marker
  Share,            // float, "%.1f"
  ShareDifference,  // float, "%+.1f"
  Count,            // int32, "%d"
  CountDifference,  // int32, "%+d"
  NumberList,       // CShortArray
  TextList,         // CStringArrayEx
  Percent,          // double, "%.1f"
  AchievedPercent,  // double, "%.1f", "++" for the marker
  Custom,           // handled by the record itself
};
