#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBuilders.h"
#include "database/slots/ProduktIndex.h"
#include "platform/TestPlatform.h"

namespace {

CProduktArray Produkte(const std::vector<std::string>& numbers) {
  CProduktArray produkte;
  for (const std::string& n : numbers) {
    produkte.Insert(test_records::Produkt({.bestellNr = n.c_str(), .status = 1}));
  }
  return produkte;
}

// The index must answer every query exactly as the slot's binary search does.
void ExpectSameAsFindByNumber(const CProduktArray& produkte, const std::vector<std::string>& queries) {
  const ProduktIndex index(produkte);
  for (const std::string& q : queries) {
    EXPECT_EQ(index.Find(CStr(q.c_str())), produkte.FindByNumber(CStr(q.c_str()))) << q;
  }
}

}  // namespace

TEST(ProduktIndex, FindsWhatTheBinarySearchFinds) {
  TestPlatform platform;
  // Numbers that differ only in case (also in Windows-1252 letters) are
  // held by two products each; the empty number by one.
  const CProduktArray produkte =
      Produkte({"C", "", "öl-2", "A-100", "b-7", "Öl-2", "AB", "ab", "x", "Straße", "STRASSE"});
  ExpectSameAsFindByNumber(produkte, {"A-100", "a-100", "B-7", "c", "ÖL-2", "öl-2", "Ab", "aB", "",
                                      "X", "straße", "STRAßE", "strasse", "A-10", "A-1000", "zz",
                                      "0", " C", "C "});
}

TEST(ProduktIndex, ManyNumbersAndAnEmptySlot) {
  TestPlatform platform;
  std::vector<std::string> numbers;
  std::vector<std::string> queries;
  for (int i = 0; i < 500; ++i) {
    numbers.push_back("P-" + std::to_string(i * 7));
    queries.push_back("p-" + std::to_string(i * 7));
    queries.push_back("P-" + std::to_string(i * 7 + 1));
  }
  ExpectSameAsFindByNumber(Produkte(numbers), queries);
  ExpectSameAsFindByNumber(Produkte({}), {"", "A"});
}
