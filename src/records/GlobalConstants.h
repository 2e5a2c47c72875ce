#pragma once

#include <array>

#include "CDatum.h"
#include "text/CStr.h"
#include "FieldTexts.h"
#include "RecordType.h"

// The one read-only table of fixed texts and numbers that every part of the
// program shares. Built on first use; nothing changes it afterwards.
class GlobalConstants {
 public:
  static const GlobalConstants& Get();

  CStr VersionString;
  CStr CurrencySuffix;
  CStr SupportMailAddress;
  CStr WebPageAddress;
  std::array<CStr, 6> DataFolderNames;  // sub-folders of the program directory, ending in "/"
  std::array<CStr, kRecordTypeCount> DatabaseFileNames;
  std::array<CStr, kRecordTypeCount> DatabaseMagics;
  std::array<CStr, 8> FileExtensions;
  std::array<CStr, 14> CustomerStatusNames;  // index = bit of the status flag
  std::array<CStr, 2> ProductStatusNames;
  std::array<CStr, 2> GroupStatusNames;
  std::array<CStr, 4> AppointmentStatusNames;
  std::array<CStr, 3> TargetPlanStatusNames;
  std::array<CStr, 3> ChildFilterNames;
  std::array<CStr, 3> SalutationNames;
  std::array<CStr, 4> PlanningKinds;
  std::array<CStr, kRecordTypeCount> RecordDataNames;
  std::array<CStr, kRecordTypeCount> DatabaseNames;
  std::array<CStr, kRecordTypeCount> RecordTypeAbbrevs;
  std::array<CStr, kRecordTypeCount> ListNames;
  std::array<CStr, 12> MonthNames;
  std::array<CStr, 8> CompareOperators;  // by operator code
  CStr DefaultMarker;

  // The accepted range of dates and the first days of the four seasons (only
  // their month and day count).
  CDatum MinDate;
  CDatum MaxDate;
  std::array<CDatum, 4> SeasonStarts;

  std::array<int, kRecordTypeCount> ListFieldCounts;
  std::array<int, kRecordTypeCount> ListTabOrder;  // record type of each register tab

  // Field labels and column titles, index type * 60 + field.
  FieldTextTable FieldLabels;
  FieldTextTable FieldHeaders;

  // The tab of a record type (the inverse of ListTabOrder).
  int TabOfRecordType(int type) const;
  const CStr& FieldLabel(int type, int field) const;
  const CStr& FieldHeader(int type, int field) const;

 private:
  GlobalConstants();
};
