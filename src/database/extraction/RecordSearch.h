#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "records/CExtraktParam.h"
#include "text/CStr.h"
#include "records/CSuchParam.h"
#include "text/Comparison.h"
#include "records/FieldValues.h"
#include "text/NumberText.h"
#include "records/RecordFields.h"
#include "records/Rounding.h"

// The search and the extraction of a list: both narrow the rows a list shows
// under the data filter to the records that match the user's criteria, and
// keep the rows' order. They work on the rows of any of the ten row types;
// CDatabaseSet::SearchRecords and ExtractRecords run them over a list.
namespace record_search {

// A copy of the text with its letters in capitals (the program's own
// Windows-1252 table, umlauts included).
CStr UpperCase(CStr text);

// The list fields a search looks in: the fields 1 .. fieldCount - 1 whose bit
// is set in the mask, in ascending order (bit 0 is never consulted).
std::vector<int> SelectedFields(std::uint64_t mask, int fieldCount);

// The rows of the source that pass the test, in source order, each tested
// once. The copies go into a vector of their exact size: grown row by row, a
// large result would take about three times its size in memory new from the
// system, page by page.
template <typename T, typename Test>
std::vector<T> KeptRows(const std::vector<T>& source, const Test& test) {
  std::vector<bool> kept(source.size());
  std::size_t count = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (test(source[i])) {
      kept[i] = true;
      ++count;
    }
  }
  std::vector<T> result;
  result.reserve(count);
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (kept[i]) result.push_back(source[i]);
  }
  return result;
}

// The test of a search, prepared once: whether a selected field of a row
// holds the term (exact: is the term), letter case ignored.
template <typename T>
class RowSearch {
 public:
  explicit RowSearch(const CSuchParam& param)
      : fields_(SelectedFields(param.GetFieldMask(), T::kFieldCount)),
        term_(UpperCase(param.GetText())),
        exact_(param.IsExact()) {}

  bool operator()(const T& row) const {
    for (int field : fields_) {
      const CStr text = UpperCase(row.GetFieldText(field));
      if (exact_ ? text == term_ : text.Find(term_) >= 0) return true;
    }
    return false;
  }

 private:
  std::vector<int> fields_;
  CStr term_;
  bool exact_;
};

// The rows of the source that the search finds; each row once, in source order.
template <typename T>
std::vector<T> SearchRows(const std::vector<T>& source, const CSuchParam& param) {
  return KeptRows(source, RowSearch<T>(param));
}

// ---- extraction

// How the eight conditions of an extraction combine: runs of adjacent
// conditions of equal priority are bracketed; inside a bracket and between
// brackets everything is evaluated from left to right by the links (0 AND,
// 1 OR; any other link leaves the value before it as it is).
class ConditionChain {
 public:
  static constexpr int kCount = CExtraktParam::kConditionCount;

  explicit ConditionChain(const CExtraktParam& param);
  // The result of the chain for the results of the eight conditions.
  bool Evaluate(const std::array<bool, kCount>& results) const;

  // value combined with r by the link.
  static bool Combine(bool value, int link, bool r);

 private:
  std::array<bool, kCount> opensGroup_{};
  std::array<int, CExtraktParam::kLinkCount> links_{};
};

// One condition of an extraction, prepared once for a run over many rows of
// type T: the number or yes/no of its reference text is read once, the field
// looked up once. Its result for a row is exactly the record's
// MatchesCondition (operators 0 to 6) or, for operator 7, whether the
// upper-cased reference occurs in the upper-cased display text of the field.
template <typename T>
class PreparedCondition {
 public:
  PreparedCondition(int field, int op, const CStr& reference)
      : field_(field), op_(op), reference_(reference) {
    Prepare();
  }

  bool operator()(const T& row) const { return test_(row); }

 private:
  using Def = FieldDef<T>;

  void Prepare() {
    if (op_ == kOpContains) {
      const CStr upper = UpperCase(reference_);
      const int field = field_;
      test_ = [upper, field](const T& row) {
        return UpperCase(row.GetFieldText(field)).Find(upper) >= 0;
      };
      return;
    }
    if (field_ == 0) {
      test_ = [](const T&) { return true; };
      return;
    }
    const Def* def = record_fields::Find<T>(field_);
    if (def == nullptr) {
      test_ = [](const T&) { return false; };
      return;
    }
    if (def->kind == FieldKind::Custom) {
      test_ = [field = field_, op = op_, reference = reference_](const T& row) {
        return row.MatchesCondition(field, op, reference);
      };
      return;
    }
    std::visit([this, def](auto member) { this->PrepareMember(*def, member); }, def->member);
  }

  template <typename Member>
  void PrepareMember(const Def& def, Member member) {
    const int op = op_;
    if constexpr (std::is_same_v<Member, std::monostate>) {
      test_ = [](const T&) { return true; };
    } else if constexpr (std::is_same_v<Member, std::int32_t T::*> ||
                         std::is_same_v<Member, std::int16_t T::*>) {
      if (def.kind == FieldKind::StatusFlag) {
        PrepareByKind(def, member);
        return;
      }
      const int number = TextToInt(reference_.Bytes());
      test_ = [member, op, number](const T& row) { return MatchInt(row.*member, op, number); };
    } else if constexpr (std::is_same_v<Member, std::int8_t T::*>) {
      if (def.kind != FieldKind::YesNo) {
        PrepareByKind(def, member);
        return;
      }
      const int yes = IsYesText(reference_) ? 1 : 0;
      test_ = [member, op, yes](const T& row) { return MatchInt(row.*member, op, yes); };
    } else if constexpr (std::is_same_v<Member, double T::*>) {
      const double number = TextToDouble(reference_.Bytes());
      test_ = [member, op, number](const T& row) { return MatchDouble(row.*member, op, number); };
    } else if constexpr (std::is_same_v<Member, float T::*>) {
      // A 32-bit field is matched against the number narrowed to 32 bits.
      const auto number = static_cast<float>(TextToDouble(reference_.Bytes()));
      test_ = [member, op, number](const T& row) { return MatchDouble(row.*member, op, number); };
    } else if constexpr (std::is_same_v<Member, CShortArray T::*>) {
      const int number = TextToInt(reference_.Bytes());
      test_ = [member, op, number](const T& row) {
        for (short value : row.*member) {
          if (MatchInt(value, op, number)) return true;
        }
        return false;
      };
    } else {
      // Texts, dates, date windows and text lists: the field's own test.
      PrepareByKind(def, member);
    }
  }

  template <typename Member>
  void PrepareByKind(const Def& def, Member member) {
    test_ = [kind = def.kind, names = def.names, member, op = op_, reference = reference_](
                const T& row) { return KindMatch(kind, names, row.*member, op, reference); };
  }

  int field_;
  int op_;
  CStr reference_;
  std::function<bool(const T&)> test_;
};

// The test of an extraction, prepared once: whether the eight conditions,
// chained by their priorities and links, hold for a row.
template <typename T>
class RowExtraction {
 public:
  explicit RowExtraction(const CExtraktParam& param) : chain_(param) {
    conditions_.reserve(ConditionChain::kCount);
    for (int i = 0; i < ConditionChain::kCount; ++i) {
      conditions_.emplace_back(param.GetField(i), param.GetOperator(i), param.GetReference(i));
    }
  }

  bool operator()(const T& row) const {
    std::array<bool, ConditionChain::kCount> results{};
    for (std::size_t i = 0; i < results.size(); ++i) results[i] = conditions_[i](row);
    return chain_.Evaluate(results);
  }

 private:
  std::vector<PreparedCondition<T>> conditions_;
  ConditionChain chain_;
};

// The rows of the source that the extraction keeps; in source order.
template <typename T>
std::vector<T> ExtractRows(const std::vector<T>& source, const CExtraktParam& param) {
  return KeptRows(source, RowExtraction<T>(param));
}

}  // namespace record_search
