#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/TestPlatform.h"
#include "records/CDatum.h"
#include "records/CGebListe.h"
#include "records/CKaufListe.h"
#include "records/CKinder.h"
#include "records/CSortKeys.h"
#include "text/CStr.h"
#include "records/CTermin.h"
#include "records/CUmsatz.h"
#include "records/CZielPlan.h"
#include "records/FieldValues.h"
#include "records/RecordTemplates.h"

namespace {

// For every pair of values: codes that differ give the comparison's order,
// and equal codes that are both exact mean equal values.
template <typename V>
void ExpectCodesKeepTheOrder(const std::vector<V>& values,
                             const std::function<int(const V&, const V&)>& compare,
                             const std::function<SortCode(const V&)>& codeOf, const char* what) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = 0; j < values.size(); ++j) {
      const SortCode a = codeOf(values[i]);
      const SortCode b = codeOf(values[j]);
      const int order = compare(values[i], values[j]);
      if (a.code != b.code) {
        EXPECT_EQ(a.code < b.code ? -1 : 1, order) << what << ": values " << i << " and " << j;
      } else if (a.exact && b.exact) {
        EXPECT_EQ(order, 0) << what << ": values " << i << " and " << j;
      }
    }
  }
}

std::vector<CStr> Texts() {
  return {"",
          "a",
          "A",
          "ab",
          CStr::FromBytes(std::string("ab\0", 3)),
          CStr::FromBytes(std::string("a\0b", 3)),
          "abcdefg",
          "ABCDEFG",
          "abcdefgh",
          "abcdefgH",
          "abcdefgi",
          "abcdefghijklmnop",
          "abcdefghijklmno",
          "ABCDEFGHIJKLMNO",
          "abcdefghijklmnoq",
          "abcdefghijklmnpq",
          "abcdefgHIJ",
          "abcdefgh\xe4",
          "abcdefgh\xc4",
          "abcdefghz",
          CStr::FromBytes(std::string("abcdefgh\0", 9)),
          "Schneider-Meyer",
          "Schneider-Meier",
          "Schneider",
          "Müller",
          "MÜLLER",
          "Müller-Lüdenscheid",
          "Müller-Lüdenscheidt",
          "Mueller",
          "Ärger",
          "ärger",
          "Zoë",
          CStr::FromBytes("\xff"),
          CStr::FromBytes("\xff\xff\xff\xff\xff\xff\xff"),
          CStr::FromBytes("\xff\xff\xff\xff\xff\xff\xff\xff"),
          CStr::FromBytes("\xff\xff\xff\xff\xff\xff\xff\xff\xff")};
}

CDatum Raw(int status, double value) {
  CDatum date;
  date.SetRaw(status, value);
  return date;
}

std::vector<CDatum> Dates() {
  return {CDatum(),
          Raw(CDatum::kInvalid, 40000.0),
          Raw(CDatum::kValid, 0.0),
          Raw(CDatum::kValid, -0.0),
          Raw(CDatum::kValid, -1.25),  // 29 December 1899, 6:00
          Raw(CDatum::kValid, -1.75),  // 29 December 1899, 18:00
          Raw(CDatum::kValid, 1e300),  // far beyond the calendar: not valid
          CDatum(100, 1, 1),
          CDatum(1899, 12, 24, 23, 59, 59),
          CDatum(1960, 2, 29),
          CDatum(1960, 2, 29, 12, 30, 0),
          CDatum(1961, 2, 28),
          CDatum(1985, 3, 1),
          CDatum(2024, 3, 1),
          CDatum(2024, 3, 1, 0, 0, 1),
          CDatum(2026, 12, 31, 23, 59, 59),
          CDatum(9999, 12, 31, 23, 59, 59)};
}

TEST(SortCode, CodesKeepTheOrderOfEveryKind) {
  ExpectCodesKeepTheOrder<CStr>(
      Texts(), [](const CStr& a, const CStr& b) { return a.CompareEmptyLast(b); },
      [](const CStr& v) { return v.SortCodeEmptyLast(); }, "texts");
  for (const bool byMonthDay : {false, true}) {
    ExpectCodesKeepTheOrder<CDatum>(
        Dates(), [byMonthDay](const CDatum& a, const CDatum& b) { return a.CompareInvalidLast(b, byMonthDay); },
        [byMonthDay](const CDatum& v) { return v.SortCodeInvalidLast(byMonthDay); },
        byMonthDay ? "anniversaries" : "dates");
  }
  const std::vector<std::int32_t> numbers = {std::numeric_limits<std::int32_t>::min(), -70000, -1, 0, 1, 127,
                                             std::numeric_limits<std::int32_t>::max()};
  ExpectCodesKeepTheOrder<std::int32_t>(
      numbers, [](const std::int32_t& a, const std::int32_t& b) { return KindCompare(FieldKind::Number, a, b); },
      [](const std::int32_t& v) { return KindSortCode(FieldKind::Number, v); }, "numbers");
  const std::vector<std::int16_t> shorts = {-32768, -1, 0, 9999, 32767};
  ExpectCodesKeepTheOrder<std::int16_t>(
      shorts, [](const std::int16_t& a, const std::int16_t& b) { return KindCompare(FieldKind::ShortNumber, a, b); },
      [](const std::int16_t& v) { return KindSortCode(FieldKind::ShortNumber, v); }, "short numbers");
  const std::vector<std::int8_t> bytes = {-128, -1, 0, 1, 2, 127};
  ExpectCodesKeepTheOrder<std::int8_t>(
      bytes, [](const std::int8_t& a, const std::int8_t& b) { return KindCompare(FieldKind::Salutation, a, b); },
      [](const std::int8_t& v) { return KindSortCode(FieldKind::Salutation, v); }, "salutations");
}

// The two-word text codes: codes that differ give the comparison's order
// (the first word first), equal exact codes mean equal texts.
TEST(SortCode, WideTextCodesKeepTheOrder) {
  const std::vector<CStr> texts = Texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = 0; j < texts.size(); ++j) {
      const WideSortCode a = texts[i].WideSortCodeEmptyLast();
      const WideSortCode b = texts[j].WideSortCodeEmptyLast();
      const int order = texts[i].CompareEmptyLast(texts[j]);
      const auto codeOrder = [](const WideSortCode& x, const WideSortCode& y) {
        for (int w = 0; w < 2; ++w) {
          if (x.code[w] != y.code[w]) return x.code[w] < y.code[w] ? -1 : 1;
        }
        return 0;
      };
      if (codeOrder(a, b) != 0) {
        EXPECT_EQ(codeOrder(a, b), order) << i << ", " << j;
      } else if (a.exact && b.exact) {
        EXPECT_EQ(order, 0) << i << ", " << j;
      }
    }
  }
  EXPECT_TRUE(CStr("").WideSortCodeEmptyLast().exact);
  EXPECT_TRUE(CStr("abcdefgh").WideSortCodeEmptyLast().exact);
  EXPECT_TRUE(CStr("abcdefghijklmno").WideSortCodeEmptyLast().exact);
  EXPECT_FALSE(CStr("abcdefghijklmnop").WideSortCodeEmptyLast().exact);
}

// Text fields give their two-word codes through the record; other fields
// their one-word code and a second word 0.
TEST(SortCode, WideCodesOfFields) {
  CUmsatz sale;
  sale.SetNachname("Schneider-Meyer");
  sale.SetKaufDatum(CDatum(2026, 5, 4));
  EXPECT_TRUE(HasWideSortCode<CUmsatz>(CUmsatz::kFieldNachname));
  EXPECT_FALSE(HasWideSortCode<CUmsatz>(CUmsatz::kFieldKaufDatum));
  EXPECT_FALSE(HasWideSortCode<CUmsatz>(0));
  const WideSortCode name = WideSortCodeOf(sale, CUmsatz::kFieldNachname);
  const WideSortCode expected = CStr("Schneider-Meyer").WideSortCodeEmptyLast();
  EXPECT_EQ(name.code[0], expected.code[0]);
  EXPECT_EQ(name.code[1], expected.code[1]);
  EXPECT_TRUE(name.exact);
  const WideSortCode day = WideSortCodeOf(sale, CUmsatz::kFieldKaufDatum);
  const SortCode narrow = SortCodeOf(sale, CUmsatz::kFieldKaufDatum);
  EXPECT_EQ(day.code[0], narrow.code);
  EXPECT_EQ(day.code[1], 0U);
  EXPECT_EQ(day.exact, narrow.exact);
}

TEST(SortCode, ShortTextsDatesAndNumbersAreExact) {
  EXPECT_TRUE(CStr("").SortCodeEmptyLast().exact);
  EXPECT_TRUE(CStr("Schulz").SortCodeEmptyLast().exact);
  EXPECT_TRUE(CStr("abcdefg").SortCodeEmptyLast().exact);
  EXPECT_FALSE(CStr("abcdefgh").SortCodeEmptyLast().exact);
  for (const CDatum& date : Dates()) {
    EXPECT_TRUE(date.SortCodeInvalidLast(false).exact);
    EXPECT_TRUE(date.SortCodeInvalidLast(true).exact);
  }
  EXPECT_TRUE(KindSortCode(FieldKind::Number, std::int32_t{-5}).exact);
}

// Fields without a code (amounts) and custom fields with one (the use-up day).
TEST(SortCode, FieldsGiveTheirCodesThroughTheRecord) {
  CKaufListe row;
  row.SetNachname("Weber");
  row.SetAufbrauchDatum(CDatum(2026, 5, 4));
  row.SetUmsatz(12.5);
  EXPECT_EQ(SortCodeOf(row, CKaufListe::kFieldNachname).code, CStr("Weber").SortCodeEmptyLast().code);
  EXPECT_EQ(SortCodeOf(row, CKaufListe::kFieldAufbrauchDatum).code,
            CDatum(2026, 5, 4).SortCodeInvalidLast(false).code);
  for (const int field : {0, static_cast<int>(CKaufListe::kFieldUmsatz), CKaufListe::kFieldCount, -3}) {
    const SortCode none = SortCodeOf(row, field);
    EXPECT_EQ(none.code, 0U) << field;
    EXPECT_FALSE(none.exact) << field;
  }
}

// Every field of every record type: for every pair of records, the field's
// codes agree with the record's own comparison of the field. The records
// differ in the fields with codes of their own (custom fields among them).
template <typename T>
void ExpectFieldCodesKeepTheOrder(const std::vector<T>& records, const char* what) {
  for (int field = 0; field <= T::kFieldCount; ++field) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      for (std::size_t j = 0; j < records.size(); ++j) {
        const SortCode a = SortCodeOf(records[i], field);
        const SortCode b = SortCodeOf(records[j], field);
        const int order = records[i].CompareField(records[j], field);
        if (a.code != b.code) {
          EXPECT_EQ(a.code < b.code ? -1 : 1, order) << what << ", field " << field << ": " << i << ", " << j;
        } else if (a.exact && b.exact) {
          EXPECT_EQ(order, 0) << what << ", field " << field << ": " << i << ", " << j;
        }
      }
    }
  }
}

TEST(SortCode, EveryFieldOfEveryRecordTypeKeepsItsOrder) {
  TestPlatform platform;  // new plans and appointments take today's date
  const std::vector<CDatum> dates = Dates();
  const std::vector<CStr> texts = Texts();
  std::vector<CTermin> termine;
  std::vector<CKinder> kinder;
  std::vector<CZielPlan> plaene;
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const CStr& text = texts[i % texts.size()];
    CTermin termin;
    termin.SetDatum(dates[i]);
    termin.SetKundenNr(static_cast<int>(i % 3) - 1);
    termin.SetStatus(1 << (i % 4));
    termine.push_back(termin);
    CKinder kind;
    kind.SetAlter(static_cast<int>(i) - 5);
    kind.SetVorname(text);
    kinder.push_back(kind);
    CZielPlan plan;
    plan.SetMonat(dates[dates.size() - 1 - i]);
    plan.SetName(text);
    plan.SetZeitraum(CDateWindow(dates[i], dates[(i * 7) % dates.size()]));
    plaene.push_back(plan);
  }
  ExpectFieldCodesKeepTheOrder(termine, "appointments");
  ExpectFieldCodesKeepTheOrder(kinder, "children");
  ExpectFieldCodesKeepTheOrder(plaene, "target plans");
  // The custom fields with codes of their own.
  EXPECT_TRUE(SortCodeOf(termine[8], 7).exact);
  EXPECT_TRUE(SortCodeOf(kinder[0], 14).exact);
  EXPECT_TRUE(SortCodeOf(plaene[0], 10).exact);
}

// Rows that collide often on every field; the customer number tells them apart.
template <typename Row, typename Fill>
std::vector<Row> CollidingRows(int count, Fill fill) {
  const std::vector<CStr> texts = Texts();
  const std::vector<CDatum> dates = Dates();
  std::vector<Row> rows(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto pick = [i](std::size_t n, unsigned salt) {
      return static_cast<std::size_t>(((static_cast<unsigned>(i) + salt) * 2654435761u) >> 11) % n;
    };
    Row& row = rows[static_cast<std::size_t>(i)];
    row.SetKundenNr(i);
    row.SetStatus(1 << static_cast<int>(pick(4, 1)));
    row.SetAnrede(static_cast<std::int8_t>(pick(3, 2)));
    row.SetVorname(texts[pick(texts.size(), 3)]);
    row.SetNachname(texts[pick(texts.size(), 4)]);
    fill(row, texts[pick(texts.size(), 5)], dates[pick(dates.size(), 6)], static_cast<int>(pick(7, 7)) - 3);
  }
  return rows;
}

std::vector<CSortKeys> EveryFieldAndSomeTriples(int fieldCount) {
  std::vector<CSortKeys> keys;
  for (int field = 0; field <= fieldCount; ++field) {
    keys.emplace_back(field, 0, 0, 1, 1, 1);
    keys.emplace_back(field, 0, 0, -1, 1, 1);
  }
  keys.emplace_back(5, 4, 1, 1, 1, 1);
  keys.emplace_back(4, 5, 6, -1, 1, -1);
  keys.emplace_back(6, 5, 4, 1, -1, 1);
  keys.emplace_back(3, 2, 0, 1, 1, 1);
  return keys;
}

template <typename Row>
void ExpectCodedSortGivesTheDirectOrder(const std::vector<Row>& original, const char* what) {
  for (const CSortKeys& keys : EveryFieldAndSomeTriples(Row::kFieldCount)) {
    std::vector<Row> direct = original;
    std::vector<Row> coded = original;
    const int hi = static_cast<int>(original.size()) - 1;
    QuickSortRecordsVia(RecordSortPath::kDirect, direct, 0, hi, keys);
    QuickSortRecordsVia(RecordSortPath::kThroughRefs, coded, 0, hi, keys);
    for (std::size_t i = 0; i < direct.size(); ++i) {
      ASSERT_EQ(coded[i].GetKundenNr(), direct[i].GetKundenNr())
          << what << ", keys " << keys.key[0] << "/" << keys.key[1] << "/" << keys.key[2] << " directions "
          << keys.dir[0] << "/" << keys.dir[1] << "/" << keys.dir[2] << ", row " << i;
    }
  }
}

TEST(SortCode, SortThroughCodedReferencesGivesExactlyTheDirectOrder) {
  constexpr int kRows = 1500;
  ExpectCodedSortGivesTheDirectOrder(
      CollidingRows<CGebListe>(kRows,
                               [](CGebListe& row, const CStr& text, const CDatum& date, int number) {
                                 row.SetGeburtsDatum(date);
                                 row.SetAlter(number);
                                 row.SetSternzeichen(text);
                                 row.SetBemerkungen(CStr::Format("%d", number * number));
                               }),
      "birthday rows");
  ExpectCodedSortGivesTheDirectOrder(
      CollidingRows<CKaufListe>(kRows,
                                [](CKaufListe& row, const CStr& text, const CDatum& date, int number) {
                                  row.SetArtikelBezeichnung(text);
                                  row.SetGruppenNr(static_cast<std::int16_t>(number));
                                  row.SetEinheiten(number * 0.5);
                                  row.SetUmsatz(number == 0 ? -0.0 : number * 1.25);
                                  row.SetLetzterKauf(date);
                                  row.SetAufbrauchDatum(Dates()[static_cast<std::size_t>(number + 3)]);
                                }),
      "purchase rows");
}

// Long names among many short ones, where a look at a few rows finds only
// short ones: their codes are not exact and the records decide.
TEST(SortCode, SortWithRareLongTextsGivesTheDirectOrder) {
  constexpr int kRows = 1500;
  std::vector<CKaufListe> rows = CollidingRows<CKaufListe>(
      kRows, [](CKaufListe& row, const CStr& text, const CDatum& date, int number) {
        row.SetArtikelBezeichnung(text);
        row.SetGruppenNr(static_cast<std::int16_t>(number));
        row.SetLetzterKauf(date);
      });
  const std::vector<CStr> longNames = {"Schneider-Meyer", "Schneider-Meier", "SCHNEIDER-MEYER-LANG",
                                       "Schneider-Meyer-Lang", "Schneider"};
  for (int i = 0; i < kRows; ++i) {
    CKaufListe& row = rows[static_cast<std::size_t>(i)];
    row.SetNachname(i % 97 == 50 ? longNames[static_cast<std::size_t>(i / 97) % longNames.size()] : CStr("Weber"));
    row.SetVorname(i % 89 == 60 ? longNames[static_cast<std::size_t>(i / 89) % longNames.size()] : CStr("Eva"));
  }
  ExpectCodedSortGivesTheDirectOrder(rows, "rare long names");
}

}  // namespace
