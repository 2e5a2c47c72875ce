// A save that did not write a database's file puts that database back to
// what the file holds, so memory and files agree again.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "FileSizeLimit.h"
#include "RecordBuilders.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/TestPlatform.h"

namespace {

namespace fs = std::filesystem;

using test_records::Gruppe;
using test_records::Kind;
using test_records::Kunde;
using test_records::Produkt;
using test_records::Umsatz;
using test_records::Urlaub;

// The care group of the number named.
const test_records::GruppeFields kPflege{.name = "Pflege", .status = 1};

const test_records::ProduktFields kCreme{.bezeichnung = "Creme", .status = 1, .gruppe = 1};
// Sales of one customer, product and day have equal keys; the units tell them apart.
const test_records::UmsatzFields kA1OnJune30{.bestellNr = "A-1", .kauf = CDatum(2024, 6, 30)};
const test_records::UrlaubFields kJuly1To8{.abreise = CDatum(2024, 7, 1),
                                           .rueckkunft = CDatum(2024, 7, 8)};
const test_records::UrlaubFields kJuly10To17{.abreise = CDatum(2024, 7, 10),
                                             .rueckkunft = CDatum(2024, 7, 17)};

// Equal records in any order (records with equal keys may come back
// differently ordered, as after a start), under the same currency label.
template <typename Slot>
::testing::AssertionResult SameRecords(const char* what, const Slot& expected, const Slot& actual) {
  if (expected.GetCount() != actual.GetCount()) {
    return ::testing::AssertionFailure() << what << ": " << actual.GetCount() << " records, "
                                         << expected.GetCount() << " expected";
  }
  if (expected.GetCurrencyLabel() != actual.GetCurrencyLabel()) {
    return ::testing::AssertionFailure() << what << ": another currency label";
  }
  std::vector<bool> taken(static_cast<std::size_t>(actual.GetCount()));
  for (int i = 0; i < expected.GetCount(); ++i) {
    bool found = false;
    for (int j = 0; j < actual.GetCount() && !found; ++j) {
      found = !taken[j] && actual.At(j).IsEqual(expected.At(i));
      if (found) taken[j] = true;
    }
    if (!found) return ::testing::AssertionFailure() << what << ": record " << i << " missing";
  }
  return ::testing::AssertionSuccess();
}

void ExpectSameData(const CDatabaseData& expected, const CDatabaseData& actual) {
  EXPECT_TRUE(SameRecords("Kunden", expected.Kunden, actual.Kunden));
  EXPECT_TRUE(SameRecords("Produkte", expected.Produkte, actual.Produkte));
  EXPECT_TRUE(SameRecords("Umsaetze", expected.Umsaetze, actual.Umsaetze));
  EXPECT_TRUE(SameRecords("Gruppen", expected.Gruppen, actual.Gruppen));
  EXPECT_TRUE(SameRecords("Kinder", expected.Kinder, actual.Kinder));
  EXPECT_TRUE(SameRecords("Termine", expected.Termine, actual.Termine));
  EXPECT_TRUE(SameRecords("Urlaube", expected.Urlaube, actual.Urlaube));
  EXPECT_TRUE(SameRecords("ZielPlaene", expected.ZielPlaene, actual.ZielPlaene));
}

// The folder takes no new file: its permissions stop an ordinary user; for
// root, whom they do not stop, no file may grow beyond 0 bytes either.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const fs::path& dir) : dir_(dir) {
    ::chmod(dir_.c_str(), 0555);
    if (::geteuid() == 0) limit_.emplace(0);
  }
  ~UnwritableFolder() { ::chmod(dir_.c_str(), 0755); }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

 private:
  fs::path dir_;
  std::optional<FileSizeLimit> limit_;
};

enum class Refusal { kCheck, kUnwritableFolder };

class RefusedSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { platform.clock.Set({2024, 8, 1, 9, 0, 0}); }

  std::unique_ptr<CDatabaseSet> NewSet() const {
    auto set = std::make_unique<CDatabaseSet>();
    set->SetProgramDir(dir_.Str());
    return set;
  }
  // Every file of the folder with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>()};
    }
    return files;
  }
  // Two customers, a group, a product, three sales (two with equal keys) and
  // a vacation, written to the folder.
  void WriteSampleFiles(const CStr& productsCurrency) const {
    auto set = NewSet();
    set->Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
    set->Kunden.Insert(Kunde({.nr = 10001, .status = 2, .nachname = "Huber"}));
    set->Gruppen.Insert(Gruppe(kPflege, {.nr = 1}));
    set->Produkte.Insert(Produkt(kCreme, {.bestellNr = "A-1", .preis = 100.0}));
    set->Produkte.SetCurrencyLabel(productsCurrency);
    for (const double units : {1.0, 2.0})
      set->Umsaetze.Insert(Umsatz(kA1OnJune30, {.kundenNr = 10000, .einheiten = units}));
    set->Umsaetze.Insert(Umsatz(kA1OnJune30, {.kundenNr = 10001, .einheiten = 3.0}));
    set->Urlaube.Insert(Urlaub(kJuly1To8, {.kundenNr = 10000}));
    ASSERT_TRUE(set->SaveDatabases(kDbAll));
  }
  // Changes every kind of edit makes, none of them saved.
  static void ChangeInMemory(CDatabaseSet& set) {
    set.InsertKunde(Kunde({.nr = 10002, .status = 2, .nachname = "Huber"}), false);
    CProdukt dearer = set.Produkte.At(0);
    dearer.SetVerkaufspreis(250.0);
    set.ReplaceProdukt(set.Produkte.At(0), dearer, false);
    set.DeleteUmsatz(set.Umsaetze.At(0), false);
    set.InsertUrlaub(Urlaub(kJuly10To17, {.kundenNr = 10001}), false);
  }
  // Makes the save of the flags fail; false when the save succeeded.
  bool RefusedSave(CDatabaseSet& set, Refusal refusal, int flags) {
    if (refusal == Refusal::kCheck) {
      set.Kinder.Insert(Kind({.kundenNr = 10099, .kindVorname = "Lena"}));  // no such parent
      platform.prompts.Script(PromptAnswer::Ok);  // the finding, then the refusal
      return !set.SaveDatabases(flags);
    }
    const UnwritableFolder unwritable(dir_.Path());
    return !set.SaveDatabases(flags);
  }
  // The boxes of the refusal itself; the put-back adds none and asks nothing.
  void ExpectOnlyTheRefusalWasShown(Refusal refusal) const {
    const auto& boxes = platform.prompts.Boxes();
    ASSERT_FALSE(boxes.empty());
    const std::size_t questions = refusal == Refusal::kCheck ? 1 : 0;  // the finding
    for (std::size_t i = questions; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].buttons, PromptButtons::Ok) << boxes[i].text.ToUtf8();
      EXPECT_EQ(boxes[i].icon, PromptIcon::Error) << boxes[i].text.ToUtf8();
    }
    const std::string last = boxes.back().text.ToUtf8();
    EXPECT_TRUE(last.find("nicht gespeichert") != std::string::npos ||
                last.find("nicht ordnungsgemäß gespeichert") != std::string::npos)
        << last;
  }

  TestPlatform platform;
  TempFolder dir_{"refused"};
};

const Refusal kRefusals[] = {Refusal::kCheck, Refusal::kUnwritableFolder};

const char* NameOf(Refusal refusal) {
  return refusal == Refusal::kCheck ? "failing check" : "unwritable folder";
}

}  // namespace

TEST_F(RefusedSaveTest, EveryDatabaseHoldsWhatItsFileHoldsAndTheFilesStayAsTheyWere) {
  for (const Refusal refusal : kRefusals) {
    SCOPED_TRACE(NameOf(refusal));
    WriteSampleFiles(CurrencyLabelOf(kProdukt));
    auto set = NewSet();
    ASSERT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
    const CDatabaseSet before(*set);
    const auto files = Files();
    platform.prompts.Reset();

    ChangeInMemory(*set);
    EXPECT_TRUE(RefusedSave(*set, refusal, kDbAll));

    ExpectSameData(before, *set);
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(set->GetLastWrittenFlags(), kDbNone);
    ExpectOnlyTheRefusalWasShown(refusal);
    EXPECT_EQ(platform.prompts.Pending(), 0);
    EXPECT_TRUE(platform.currency.AskedFor().empty());
  }
}

// The products file is still in another currency: read again, it gets the
// factors its load applied, or none when the conversion was declined; nobody
// is asked and the file stays as it is.
TEST_F(RefusedSaveTest, AProductsFileInAnotherCurrencyComesBackAsItsLoadConvertedIt) {
  const CStr schilling("\xF6S");
  for (const Refusal refusal : kRefusals) {
    for (const bool convert : {true, false}) {
      SCOPED_TRACE(std::string(NameOf(refusal)) + (convert ? ", converted" : ", declined"));
      WriteSampleFiles(schilling);
      auto set = NewSet();
      platform.currency.Accept(1.0, 13.7603);
      if (!convert) platform.currency.Decline();
      platform.prompts.Script(PromptAnswer::No);  // not saved converted now
      ASSERT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
      EXPECT_DOUBLE_EQ(set->Produkte.At(0).GetVerkaufspreis(), convert ? 7.27 : 100.0);
      const std::size_t asked = platform.currency.AskedFor().size();
      const CDatabaseSet before(*set);
      const auto files = Files();
      platform.prompts.Reset();

      ChangeInMemory(*set);
      EXPECT_TRUE(RefusedSave(*set, refusal, kDbAll));

      ExpectSameData(before, *set);
      EXPECT_EQ(set->Produkte.GetCurrencyLabel(), convert ? CurrencyLabelOf(kProdukt) : schilling);
      EXPECT_EQ(Files(), files);
      EXPECT_EQ(platform.currency.AskedFor().size(), asked);
      ExpectOnlyTheRefusalWasShown(refusal);
    }
  }
}

// A database whose load failed goes back to empty, as that load left it,
// while no save has written its file; once one has, it is read again.
TEST_F(RefusedSaveTest, ADatabaseWhoseLoadFailedGoesBackToEmptyUntilASaveWroteIt) {
  const std::string damaged("\x05\x01\x00\x00\x0Dpelk-urlbase", 18);
  struct Case {
    const char* name;
    bool damagedFile;  // else missing
    bool savedSince;
  };
  for (const Case& c : {Case{"missing", false, false}, Case{"damaged", true, false},
                        Case{"missing, saved since", false, true}}) {
    SCOPED_TRACE(c.name);
    WriteSampleFiles(CurrencyLabelOf(kProdukt));
    fs::remove(dir_.Path() / "pelkurl.dat");
    if (c.damagedFile) std::ofstream(dir_.Path() / "pelkurl.dat", std::ios::binary) << damaged;
    auto set = NewSet();
    ASSERT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kIncomplete);
    ASSERT_EQ(set->Urlaube.GetCount(), 0);
    if (c.savedSince) {
      set->InsertUrlaub(Urlaub(kJuly1To8, {.kundenNr = 10000}), true);
      ASSERT_EQ(set->GetLastWrittenFlags(), kDbUrlaube);
    }
    const auto files = Files();
    platform.prompts.Reset();

    set->InsertUrlaub(Urlaub(kJuly10To17, {.kundenNr = 10001}), false);
    EXPECT_TRUE(RefusedSave(*set, Refusal::kCheck, kDbAll));

    EXPECT_EQ(set->Urlaube.GetCount(), c.savedSince ? 1 : 0);
    EXPECT_EQ(set->Kunden.GetCount(), 2);  // read again
    EXPECT_EQ(Files(), files);
    ExpectOnlyTheRefusalWasShown(Refusal::kCheck);
  }
}

TEST_F(RefusedSaveTest, TheLastWrittenFlagsNameEachFileWritten) {
  WriteSampleFiles(CurrencyLabelOf(kProdukt));
  auto set = NewSet();
  ASSERT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);

  EXPECT_TRUE(set->SaveDatabases(kDbKunden | kDbUmsaetze));
  EXPECT_EQ(set->GetLastWrittenFlags(), kDbKunden | kDbUmsaetze);
  EXPECT_TRUE(set->SaveDatabases(kDbAll));
  EXPECT_EQ(set->GetLastWrittenFlags(), 0xFF);
  EXPECT_EQ(set->InsertKunde(Kunde({.nr = 10002, .status = 2, .nachname = "Huber"}), true), kDbKunden);
  EXPECT_EQ(set->GetLastWrittenFlags(), kDbKunden);

  EXPECT_TRUE(RefusedSave(*set, Refusal::kCheck, kDbKunden));
  EXPECT_EQ(set->GetLastWrittenFlags(), kDbNone);
  set->Kinder.RemoveAt(0, 1);

  // A damaged vacations file is kept, the sales are written beside it.
  std::ofstream(dir_.Path() / "pelkurl.dat", std::ios::binary)
      << std::string("\x05\x01\x00\x00\x0Dpelk-urlbase", 18);
  set = NewSet();
  platform.prompts.Reset();
  ASSERT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kIncomplete);
  set->InsertUrlaub(Urlaub(kJuly1To8, {.kundenNr = 10000}), false);
  set->InsertUmsatz(Umsatz(kA1OnJune30, {.kundenNr = 10001, .einheiten = 4.0}), false);
  EXPECT_FALSE(set->SaveDatabases(kDbUrlaube | kDbUmsaetze));
  EXPECT_EQ(set->GetLastWrittenFlags(), kDbUmsaetze);
  EXPECT_EQ(set->Urlaube.GetCount(), 0);   // as its failed load left it
  EXPECT_EQ(set->Umsaetze.GetCount(), 4);  // written, kept
}

TEST_F(RefusedSaveTest, TheNamedInsertsAddToTheirDatabaseAndReturnItsFlag) {
  auto set = NewSet();
  set->LoadDatabases();
  CTermin termin;
  termin.SetKundenNr(10000);
  termin.SetDatum(CDatum(2024, 7, 1, 10, 0, 0));
  const struct {
    const char* name;
    std::function<int()> insert;
    std::function<int()> count;
    int flag;
  } cases[] = {
      {"Kunde",
       [&] {
         return set->InsertKunde(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}), false);
       },
       [&] { return set->Kunden.GetCount(); }, kDbKunden},
      {"Produkt",
       [&] {
         return set->InsertProdukt(Produkt(kCreme, {.bestellNr = "A-1", .preis = 1.0}), false);
       },
       [&] { return set->Produkte.GetCount(); }, kDbProdukte},
      {"Umsatz",
       [&] {
         return set->InsertUmsatz(Umsatz(kA1OnJune30, {.kundenNr = 10000, .einheiten = 1.0}),
                                  false);
       },
       [&] { return set->Umsaetze.GetCount(); }, kDbUmsaetze},
      {"Gruppe", [&] { return set->InsertGruppe(Gruppe(kPflege, {.nr = 1}), false); },
       [&] { return set->Gruppen.GetCount(); }, kDbGruppen},
      {"Termin", [&] { return set->InsertTermin(termin, false); },
       [&] { return set->Termine.GetCount(); }, kDbTermine},
      {"Urlaub", [&] { return set->InsertUrlaub(Urlaub(kJuly1To8, {.kundenNr = 10000}), false); },
       [&] { return set->Urlaube.GetCount(); }, kDbUrlaube},
  };
  std::vector<int> notices;
  set->AddChangeListener([&notices](int flags) { notices.push_back(flags); });
  const auto files = Files();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.insert(), c.flag);
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(notices.back(), c.flag);
  }
  EXPECT_EQ(Files(), files);  // nothing saved
}
