#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

#include "database/slots/RecordKinds.h"
#include "text/CStr.h"
#include "records/RecordType.h"

class CDatabaseSet;
class CListRows;

// The model of the totals bar: how many rows of the current list are marked,
// and for the lists with figures worth adding up, the sums over the marked
// rows, shown one page (a parameter with up to four labelled values) at a
// time. Sums are computed only by Update; paging only reads the sum record
// again, so the bar can be filled as often as it likes without any scan.
// The page of each list kind is kept in profile section "StatBar".
class CListTotals {
 public:
  static constexpr const char* kSection = "StatBar";
  static constexpr int kValueCount = 4;
  static constexpr int kMaxPages = 7;

  using ParamTable = std::array<std::array<CStr, kMaxPages>, kRecordTypeCount>;
  using LabelTable =
      std::array<std::array<std::array<CStr, kValueCount>, kMaxPages>, kRecordTypeCount>;

  // The list the totals are taken of: its kind, its row count, the current
  // row and the end of the marked range (-1: none).
  struct ListState {
    int kind = kKunde;
    int rowCount = 0;
    int curRow = -1;
    int rangeEnd = -1;
  };

  // Default sum records, empty texts, every page 0.
  CListTotals() = default;

  // Reads the page of each list kind ("Param[0]" .. "Param[9]"); a missing
  // or out-of-range value keeps the current page.
  void LoadSettings(std::string_view section = kSection);
  // Writes the page of each list kind.
  void SaveSettings(std::string_view section = kSection) const;

  // Recomputes the count text and the sums of a list given by its state, its
  // rows and the database set (whose sales and observation periods the sums
  // of some kinds read), then the texts of its page.
  void Update(const ListState& list, const CListRows& rows, const CDatabaseSet& databases);
  // Moves the page of the list kind of the last update by step (-1, 0, +1),
  // wrapping at both ends, and fills parameter name, labels and values.
  void ChangePage(int step);

  // ---- the page tables, built once
  // The number of pages of a list kind (0 for the kinds without sums).
  static int PageCount(int kind);
  // The parameter name of each page; empty past a kind's pages.
  static const ParamTable& TotalsBarParams();
  // The four value labels of each page; empty past a kind's pages.
  static const LabelTable& TotalsBarLabels();
  // The field of the sum record shown in a value slot; 0: no value.
  static int ValueField(int kind, int page, int slot);

  // ---- what the bar shows
  int GetKind() const { return kind_; }
  int GetPage(int kind) const;
  const CStr& GetCountText() const { return countText_; }
  const CStr& GetParamName() const { return paramName_; }
  const CStr& GetLabel(int slot) const;
  const CStr& GetValue(int slot) const;
  // The parameter label, its name and the page control are shown with a name.
  bool IsParamShown() const { return !paramName_.IsEmpty(); }
  // Paging is possible when the list kind has more than one page.
  bool CanChangePage() const { return PageCount(kind_) > 1; }
  // A label and its value are shown when the value is not empty.
  bool IsValueShown(int slot) const { return !GetValue(slot).IsEmpty(); }

  // ---- the sum records of the last update of each row type
  const CKunde& GetKundeSums() const { return std::get<kKunde>(sums_); }
  const CProdukt& GetProduktSums() const { return std::get<kProdukt>(sums_); }
  const CUmsatz& GetUmsatzSums() const { return std::get<kUmsatz>(sums_); }
  const CGruppe& GetGruppeSums() const { return std::get<kGruppe>(sums_); }
  const CKaufListe& GetKaufListeSums() const { return std::get<kKaufListe>(sums_); }
  const CTermin& GetTerminSums() const { return std::get<kTermin>(sums_); }
  const CZielPlan& GetZielPlanSums() const { return std::get<kZielPlan>(sums_); }

 private:
  // One sum record of each kind's row type, in kind order; the kinds without
  // sums keep a default record.
  template <std::size_t... Kinds>
  static auto SumRecordsOf(std::index_sequence<Kinds...>)
      -> std::tuple<record_kinds::RowOf<static_cast<int>(Kinds)>...>;
  using SumRecords = decltype(SumRecordsOf(std::make_index_sequence<kRecordTypeCount>()));

  void ComputeSums(int kind, int first, int count, const CListRows& rows,
                   const CDatabaseSet& databases);
  // The text of a field of the kind's sum record; empty for field 0 and the
  // kinds without sums.
  CStr SumText(int kind, int field) const;

  int kind_ = kKunde;
  std::array<int, kRecordTypeCount> page_{};
  SumRecords sums_;
  CStr countText_;
  CStr paramName_;
  std::array<CStr, kValueCount> labels_;
  std::array<CStr, kValueCount> values_;
};
