#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "FixtureChecks.h"
#include "RecordArchiveChecks.h"
#include "RecordBytes.h"
#include "platform/TestPlatform.h"
#include "records/CArchive.h"
#include "records/CGruppe.h"
#include "records/CKinder.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CTermin.h"
#include "records/CUmsatz.h"
#include "records/CUrlaub.h"
#include "records/CZielPlan.h"

// The archive encoding of every stored record type, each through the same
// tests: its hand-written bytes read with every member in place and written
// back to the same bytes, other versions refused, every shorter prefix
// failing, and the size of its smallest record.

namespace {

using namespace fixture_checks;
using namespace record_bytes;

CShortArray ShortList(std::initializer_list<short> values) {
  CShortArray list;
  for (short v : values) list.Add(v);
  return list;
}

// What a record type's tests use: its bytes, what reading them gives, the
// versions it refuses and its smallest record with that record's size.
template <typename T>
struct RecordCase;

template <>
struct RecordCase<CKunde> {
  static constexpr const char* kName = "CKunde";
  static std::string Bytes() { return CustomerBytes(); }
  static void ExpectFields(const CKunde& k) {
    ExpectTexts(k, kCommonTexts);
    ExpectTexts(k, kDerivedEmpty);
    ExpectTexts(k, {{3, "Frau"}, {10, "Ja"}, {14, "zedo@example.at"}, {17, ""}, {18, "Herr"},
                    {19, "Karl"}, {20, "Viduro"}, {21, "20.11.1958"}, {22, "15.06.1990"}});
    ExpectSkinFixture(k.GetSkinData());
    const CKundeHealthData& health = k.GetHealthData();
    EXPECT_EQ(health.GetGroesse(), 170);
    EXPECT_EQ(health.GetGewicht(), 65);
    EXPECT_EQ(health.CountAnswers(), 2);
    EXPECT_EQ(health.GetZaehler(5), 3);
    EXPECT_EQ(health.GetZaehler(78), 99);
    EXPECT_EQ(health.GetNotiz().ToUtf8(), "Notiz");
    EXPECT_TRUE(k.IsValid());
  }
  static std::vector<int> RefusedVersions() { return {0, 256, 262, -1}; }
  // The partner is held in the record (salutation, two names, birthday).
  static CKunde Smallest() { return CKunde(); }
  static constexpr std::size_t kSmallestSize = 185;
};

template <>
struct RecordCase<CProdukt> {
  static constexpr const char* kName = "CProdukt";
  static std::string Bytes() { return ProductBytes(CProdukt::kCurrentVersion); }
  static void ExpectFields(const CProdukt& p) { ExpectProductFixture(p, 20.0f); }
  static std::vector<int> RefusedVersions() { return {0, 256, 261, 262, -260}; }
  static CProdukt Smallest() { return CProdukt(); }
  static constexpr std::size_t kSmallestSize = 47;
};

template <>
struct RecordCase<CUmsatz> {
  static constexpr const char* kName = "CUmsatz";
  static std::string Bytes() { return SaleBytes(CUmsatz::kCurrentVersion); }
  static void ExpectFields(const CUmsatz& sale) { ExpectSaleFixture(sale); }
  static std::vector<int> RefusedVersions() { return {257, 260, 0, -1}; }
  // Number 4, two dates 12 each, empty text 1, two doubles 16, days 2, flag
  // 1, empty text 1.
  static CUmsatz Smallest() { return CUmsatz(); }
  static constexpr std::size_t kSmallestSize = 4 + 24 + 1 + 16 + 2 + 1 + 1;
};

template <>
struct RecordCase<CGruppe> {
  static constexpr const char* kName = "CGruppe";
  static std::string Bytes() { return GroupBytes(); }
  static void ExpectFields(const CGruppe& g) {
    EXPECT_EQ(g.GetGruppenNr(), 12);
    EXPECT_EQ(g.GetName().ToUtf8(), "Körperpflege");
    EXPECT_EQ(g.GetStatus(), 2);
  }
  static std::vector<int> RefusedVersions() { return {0, 256, 258, 260}; }
  static CGruppe Smallest() { return CGruppe(); }
  static constexpr std::size_t kSmallestSize = 7;
};

template <>
struct RecordCase<CKinder> {
  static constexpr const char* kName = "CKinder";
  static std::string Bytes() { return OwnDataBytes(); }
  static void ExpectFields(const CKinder& child) {
    EXPECT_EQ(child.GetKundenNr(), 10517);
    EXPECT_EQ(child.GetKindKundenNr(), 0);
    EXPECT_EQ(child.GetKindVorname(), CStr("Lena"));
    EXPECT_EQ(child.GetKindNachname(), CStr("Müller"));
    EXPECT_EQ(child.GetGeburtsdatum(), CDatum(1990, 1, 3));
    EXPECT_EQ(child.GetBemerkungen(), CStr("Bem."));
    // What is not stored keeps its default.
    EXPECT_EQ(child.GetAnrede(), 2);
    EXPECT_EQ(child.GetPartnerAnrede(), 2);
    // Without a customer number of its own the child stores names, birthday
    // and remarks after the two numbers.
    EXPECT_EQ(StoreRecord(child).size(), 8u + 5 + 7 + 12 + 5);
  }
  static std::vector<int> RefusedVersions() { return {0, 256, 258, 261}; }
  // A child that is a customer itself stores only the two numbers.
  static CKinder Smallest() {
    CKinder child;
    child.SetKindKundenNr(10600);
    return child;
  }
  static constexpr std::size_t kSmallestSize = 8;
};

template <>
struct RecordCase<CTermin> {
  static constexpr const char* kName = "CTermin";
  static std::string Bytes() { return AppointmentBytes(); }
  static void ExpectFields(const CTermin& termin) {
    EXPECT_EQ(termin.GetKundenNr(), 10517);
    EXPECT_EQ(termin.GetStatus(), CTermin::kFixed);
    EXPECT_EQ(termin.GetDatum(), CDatum(2009, 4, 7, 14, 0));
    EXPECT_EQ(termin.GetThema(), CStr("Pflege"));
    EXPECT_EQ(termin.GetGruppenNummern(), ShortList({3, 12}));
    EXPECT_EQ(termin.GetBemerkungen(), CStr("Bem."));
    EXPECT_EQ(termin.GetAnrede(), 2);
  }
  static std::vector<int> RefusedVersions() { return {0, 256, 258}; }
  static CTermin Smallest() { return CTermin(); }
  static constexpr std::size_t kSmallestSize = 4 + 4 + 12 + 1 + 4 + 1;
};

template <>
struct RecordCase<CUrlaub> {
  static constexpr const char* kName = "CUrlaub";
  static std::string Bytes() { return VacationBytes(); }
  static void ExpectFields(const CUrlaub& urlaub) {
    EXPECT_EQ(urlaub.GetKundenNr(), 10517);
    EXPECT_EQ(urlaub.GetAbreise(), CDatum(2009, 7, 10));
    EXPECT_EQ(urlaub.GetRueckkunft(), CDatum(2009, 7, 24));
    EXPECT_EQ(urlaub.GetReiseziel(), CStr("Kreta"));
    EXPECT_EQ(urlaub.GetBemerkungen(), CStr("Bem."));
  }
  static std::vector<int> RefusedVersions() { return {0, 255, 257}; }
  static CUrlaub Smallest() { return CUrlaub(); }
  static constexpr std::size_t kSmallestSize = 30;
};

template <>
struct RecordCase<CZielPlan> {
  static constexpr const char* kName = "CZielPlan";
  static std::string Bytes() { return GroupPlanBytes(); }
  static void ExpectFields(const CZielPlan& plan) {
    EXPECT_EQ(plan.GetName(), CStr("Ziel 2009"));
    EXPECT_EQ(plan.GetZeitraum().From, CDatum(2009, 1, 1));
    EXPECT_EQ(plan.GetZeitraum().To, CDatum(2013, 12, 31, 23, 59, 59));
    EXPECT_FALSE(plan.HasAlleGruppen());
    EXPECT_EQ(plan.GetGruppenNummern(), ShortList({3, 12}));
    EXPECT_EQ(plan.GetUmsatzZiel(), 50000.0);
    EXPECT_EQ(plan.GetTerminZiel(), 100);
    EXPECT_EQ(plan.GetNeukundenZiel(), 20);
    EXPECT_EQ(plan.GetPartnerZiel(), 5);
    EXPECT_EQ(plan.GetMonat(), CDatum(2009, 4, 1));
    EXPECT_EQ(plan.GetUmsatz(CZielPlan::kPlan), 1000.0);
    EXPECT_EQ(plan.GetAnzahl(CZielPlan::kTermine, CZielPlan::kPlan), 8);
    EXPECT_EQ(plan.GetAnzahl(CZielPlan::kNeukunden, CZielPlan::kPlan), 2);
    EXPECT_EQ(plan.GetAnzahl(CZielPlan::kPartner, CZielPlan::kPlan), 1);
    EXPECT_EQ(plan.GetEvents(), CStr("Messe"));
    EXPECT_EQ(plan.GetMonatsBemerkungen(), CStr("Bem. Monat"));
    EXPECT_EQ(plan.GetPlanBemerkungen(), CStr("Bem. Plan"));
    EXPECT_TRUE(plan.IsValid());
  }
  static std::vector<int> RefusedVersions() { return {0, 256, 258}; }
  // A new plan: empty texts, no group list.
  static CZielPlan Smallest() { return CZielPlan(CDatum(2009, 4, 16)); }
  static constexpr std::size_t kSmallestSize = 1 + 24 + 1 + 8 + 12 + 12 + 8 + 12 + 3;
};

using RecordTypes =
    ::testing::Types<CKunde, CProdukt, CUmsatz, CGruppe, CKinder, CTermin, CUrlaub, CZielPlan>;

class RecordTypeNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return RecordCase<T>::kName;
  }
};

template <typename T>
class RecordArchive : public ::testing::Test {
 protected:
  // The plans' elapsed share depends on today's date.
  RecordArchive() { platform.clock.Set(LocalTime{2009, 4, 16, 10, 30, 0}); }

  TestPlatform platform;
};

TYPED_TEST_SUITE(RecordArchive, RecordTypes, RecordTypeNames);

TYPED_TEST(RecordArchive, ReadsItsBytesAndWritesTheSameBytesBack) {
  using Case = RecordCase<TypeParam>;
  const std::string bytes = Case::Bytes();
  const TypeParam record = LoadRecord<TypeParam>(bytes);
  Case::ExpectFields(record);

  const std::string written = StoreRecord(record);
  EXPECT_EQ(written, bytes);
  const TypeParam again = LoadRecord<TypeParam>(written);
  EXPECT_TRUE(again.IsEqual(record));
  EXPECT_EQ(StoreRecord(again), written);
}

// A refused version returns false before reading a byte and leaves the
// record as it was.
TYPED_TEST(RecordArchive, OtherVersionsAreRefusedBeforeAByteIsRead) {
  using Case = RecordCase<TypeParam>;
  const std::string bytes = Case::Bytes();
  for (int version : Case::RefusedVersions()) {
    TypeParam record = LoadRecord<TypeParam>(bytes);
    const TypeParam before = record;
    CArchive in = CArchive::LoadFromBytes(bytes);
    EXPECT_FALSE(record.Serialize(in, version)) << "version " << version;
    EXPECT_EQ(in.Remaining(), bytes.size()) << "version " << version;
    EXPECT_TRUE(record.IsEqual(before)) << "version " << version;
  }
}

TYPED_TEST(RecordArchive, EveryShorterPrefixFails) {
  ExpectEveryTruncationFails<TypeParam>(RecordCase<TypeParam>::Bytes());
}

TYPED_TEST(RecordArchive, TheSmallestRecordHasTheSizeOfItsLayoutAndReadsBack) {
  using Case = RecordCase<TypeParam>;
  const TypeParam smallest = Case::Smallest();
  const std::string bytes = StoreRecord(smallest);
  EXPECT_EQ(bytes.size(), Case::kSmallestSize);
  EXPECT_EQ(StoreRecord(LoadRecord<TypeParam>(bytes)), bytes);
}

}  // namespace
