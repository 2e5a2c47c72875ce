#pragma once

#include <string_view>

#include "CColumnLayout.h"
#include "ListEngine.h"
#include "records/CExtraktParam.h"
#include "records/CSortKeys.h"
#include "records/CSuchParam.h"

// Everything the document holds of one list: the rows counted in its buffer,
// the current row and the other end of the marked range, its column layout,
// its sort keys and its search and extraction parameters.
struct CListState {
  // Profile sections of the list settings; each value is named after the
  // list's three-letter code ("Kun_SortKey[0]", "Kun_SpLay").
  static constexpr const char* kLayoutSection = "SpLay";
  static constexpr const char* kSortSection = "SortKrit";
  static constexpr const char* kSearchSection = "SuchKrit";
  static constexpr const char* kExtractSection = "ExtractKrit";

  int RowCount = 0;
  int CurRow = -1;    // -1: none
  int RangeEnd = -1;  // the other end of the marked range; -1: none
  CColumnLayout Layout;
  CSortKeys SortKeys;
  CSuchParam SuchParam;
  CExtraktParam ExtraktParam;

  // The count, current row and marked range, as the list engine takes them.
  ListState GetPosition() const { return {RowCount, CurRow, RangeEnd}; }
  void SetPosition(const ListState& position);

  // The list kind's defaults (layout, sort keys), then what the profile holds
  // of the list's layout, sort keys, search and extraction.
  void LoadSettings(int kind);
  // Writes one of the four settings of the list of the kind to the profile,
  // where LoadSettings reads it.
  static void SaveSetting(int kind, const CColumnLayout& layout);
  static void SaveSetting(int kind, const CSortKeys& keys);
  static void SaveSetting(int kind, const CSuchParam& search);
  static void SaveSetting(int kind, const CExtraktParam& extract);
};

// The list's three-letter code, the prefix of its profile values ("Kun");
// empty for an unknown kind.
std::string_view ListPrefix(int kind);
