#include "cards/KundenKarteRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "RecordBuilders.h"
#include "TempFolder.h"
#include "cards/CCardPosition.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/CKundeArray.h"
#include "platform/TestPlatform.h"

namespace {

namespace rules = kunden_karte_rules;
using test_records::Kind;
using test_records::Kunde;

CKundeArray Kunden(std::initializer_list<int> numbers) {
  CKundeArray kunden;
  for (int n : numbers) kunden.Insert(Kunde(n));
  return kunden;
}

// The partner is offered while the customer has no partner customer, the
// child only for a marked row whose child is no customer yet.
TEST(KundenKarteRules, TheChooserOffersWhatTheCardCanMake) {
  const std::vector<CKinder> kinder = {Kind({.kundenNr = 10001, .vorname = "Ada",
                                             .nachname = "Weiß", .kindKundenNr = 0}),
                                       Kind({.kundenNr = 10001, .vorname = "Ben",
                                             .nachname = "Weiß", .kindKundenNr = 10007})};
  CKunde single = Kunde(10001);
  CKunde paired = single;
  paired.SetPartnerNr(10002);
  struct Case {
    const CKunde* working;
    int marked;
    int mask;
  };
  const Case cases[] = {
      {&single, -1, rules::kOfferEmpty | rules::kOfferPartner},
      {&single, 0, rules::kOfferEmpty | rules::kOfferPartner | rules::kOfferChild},
      {&single, 1, rules::kOfferEmpty | rules::kOfferPartner},
      {&single, 2, rules::kOfferEmpty | rules::kOfferPartner},
      {&paired, 0, rules::kOfferEmpty | rules::kOfferChild},
      {&paired, -1, rules::kOfferEmpty},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::NewCardChoices(*c.working, kinder, c.marked), c.mask)
        << c.working->GetPartnerNr() << " " << c.marked;
  }
}

// Only an empty new card asks the chooser; a copy, and any other mode,
// starts at once as the empty choice.
TEST(KundenKarteRules, OnlyAnEmptyNewCardShowsTheChooser) {
  const struct {
    int mode;
    bool chooser;
  } cases[] = {{card_new::kEmpty, true}, {card_new::kCopy, false}, {card_new::kContinued, false}};
  for (const auto& c : cases) EXPECT_EQ(rules::ShowsNewCardChooser(c.mode), c.chooser) << c.mode;
}

// The empty customer is always offered, also when its bit is missing; the
// partner and the child only with theirs; nothing outside the three.
TEST(KundenKarteRules, TheChooserLetsChooseOnlyWhatItOffers) {
  const struct {
    int offers;
    bool empty, partner, child;
  } cases[] = {
      {rules::kOfferEmpty, true, false, false},
      {0, true, false, false},
      {rules::kOfferEmpty | rules::kOfferPartner, true, true, false},
      {rules::kOfferChild, true, false, true},
      {rules::kOfferEmpty | rules::kOfferPartner | rules::kOfferChild, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offers);
    EXPECT_EQ(rules::IsChoiceOffered(c.offers, rules::kChoiceEmpty), c.empty);
    EXPECT_EQ(rules::IsChoiceOffered(c.offers, rules::kChoicePartner), c.partner);
    EXPECT_EQ(rules::IsChoiceOffered(c.offers, rules::kChoiceChild), c.child);
    EXPECT_FALSE(rules::IsChoiceOffered(c.offers | 8, rules::kChoiceCount));
    EXPECT_FALSE(rules::IsChoiceOffered(c.offers, -1));
  }
}

// A child choice without a child row starts an empty customer instead of
// reading past the children.
TEST(KundenKarteRules, AChildChoiceWithoutAChildRowStartsAnEmptyCustomer) {
  TestPlatform platform;
  const CKundeArray kunden = Kunden({10001});
  const std::vector<CKinder> kinder = {Kind({.kundenNr = 10001, .vorname = "Ada",
                                             .nachname = "Weiß", .kindKundenNr = 0})};
  const CKunde empty = kunden.NewKunde(nullptr, false);
  for (int row : {-1, 1}) {
    EXPECT_TRUE(rules::NewRecord(kunden, false, rules::kChoiceChild, Kunde(10001), kinder, row)
                    .IsEqual(empty))
        << row;
  }
  EXPECT_TRUE(rules::NewRecord(kunden, false, rules::kChoiceChild, Kunde(10001), kinder, 0)
                  .IsEqual(kunden.NewKundeFromKind(kinder[0])));
}

TEST(KundenKarteRules, ANumberIsADuplicateWhenAnotherStoredCustomerHasIt) {
  const CKundeArray kunden = Kunden({10001, 10002});
  struct Case {
    int working;
    int shown;
    bool duplicate;
  };
  const Case cases[] = {
      {10001, 10001, false}, {10002, 10001, true}, {10003, 10001, false}, {10001, 0, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(rules::IsDuplicateNumber(kunden, Kunde(c.working), Kunde(c.shown)), c.duplicate)
        << c.working << " " << c.shown;
  }
}

// After the analysis: the customer analysed last, else the working one,
// else none.
TEST(KundenKarteRules, AfterTheAnalysisTheCardShowsWhoIsStillStored) {
  const CKundeArray kunden = Kunden({10001, 10002});
  struct Case {
    int last;
    int working;
    int shown;
  };
  const Case cases[] = {{10002, 10001, 10002}, {10009, 10001, 10001}, {10009, 10008, 0},
                        {10001, 10001, 10001}};
  for (const Case& c : cases) {
    EXPECT_EQ(rules::AfterAnalysis(kunden, Kunde(c.last), Kunde(c.working)).GetKundenNr(), c.shown)
        << c.last << " " << c.working;
  }
}

TEST(KundenKarteRules, TextsOfTheCard) {
  CKunde created = Kunde(10042);
  created.SetVorname(CStr("Jörg"));
  EXPECT_EQ(rules::PartnerTakeOverText(created).ToUtf8(),
            "Die Daten für den Partner \"" + created.GetDisplayName(false, true).ToUtf8() +
                "\" werden von der neu angelegten\nKundenkarteikarte \"10042\" übernommen und "
                "automatisch aktualisiert!");
  const CKinder child = Kind({.kundenNr = 10001, .vorname = "Ada", .nachname = "Weiß",
                              .kindKundenNr = 0});
  EXPECT_EQ(rules::ChildTakeOverText(child, 10042).ToUtf8(),
            "Die Daten für das Kind \"" + child.GetFullName().ToUtf8() +
                "\" werden von der neu angelegten\nKundenkarteikarte \"10042 \" übernommenen und "
                "automatisch aktualisiert!");
  EXPECT_EQ(rules::PartnerLinkText(created).ToUtf8(),
            "Die Daten des Partners werden ab sofort von der Kundenkarteikarte des Kunden\n\"" +
                created.GetDisplayName(true, false).ToUtf8() +
                "\" übernommen und automatisch aktualisiert!");
  EXPECT_EQ(rules::ChildrenCaption(0).ToUtf8(), "Keine Kinder:");
  EXPECT_EQ(rules::ChildrenCaption(1).ToUtf8(), "Ein Kind:");
  EXPECT_EQ(rules::ChildrenCaption(3).ToUtf8(), "3 Kinder:");
  EXPECT_EQ(rules::LinkText(0, "Umsatzdatenlink").ToUtf8(), "0 Umsatzdatenlinks");
  EXPECT_EQ(rules::LinkText(1, "Umsatzdatenlink").ToUtf8(), "1 Umsatzdatenlink");
  EXPECT_EQ(rules::LinkText(12, "Termindatenlink").ToUtf8(), "12 Termindatenlinks");
}

}  // namespace

// Each completing edit offers the texts of its fields of every customer (and
// of the children for the names); the most frequent completes first.
TEST(KundenKarteRules, EachCompletingEditGathersItsOwnFields) {
  namespace rules = kunden_karte_rules;
  TestPlatform platform;
  CDatabaseSet db;
  CKunde anna = test_records::Kunde(10000);
  anna.SetVorname(CStr("Anna"));
  anna.SetNachname(CStr("Berger"));
  anna.SetPartnerVorname(CStr("Andreas"));
  anna.SetOrt(CStr("Graz"));
  anna.SetBeruf(CStr("Lehrerin"));
  CKunde bea = test_records::Kunde(10001);
  bea.SetVorname(CStr("Bea"));
  bea.SetNachname(CStr("Bauer"));
  bea.SetGeburtsname(CStr("Brandl"));
  bea.SetOrt(CStr("Graz"));
  bea.SetBeruf(CStr("Lektorin"));
  db.Kunden.Insert(anna);
  db.Kunden.Insert(bea);
  CKinder kind;
  kind.SetKundenNr(10000);
  kind.SetKindVorname(CStr("Andrea"));
  kind.SetKindNachname(CStr("Brunner"));
  db.Kinder.Insert(kind);
  auto candidates = rules::GatherCandidates(db);
  struct Case {
    rules::CompletingEdit edit;
    const char* typed;
    const char* completion;  // "" for none
  };
  const Case cases[] = {
      {rules::kFirstNames, "Andrea", "Andrea"},  // a child's first name
      {rules::kFirstNames, "Andr", "Andrea"},    // before "Andreas" in byte order
      {rules::kFirstNames, "Be", "Bea"},
      {rules::kLastNames, "Br", "Brandl"},       // a birth name before a child's last name
      {rules::kLastNames, "Bru", "Brunner"},
      {rules::kTowns, "G", "Graz"},
      {rules::kJobs, "Lek", "Lektorin"},
      {rules::kJobs, "Gr", ""},                  // a town is no job
      {rules::kStreets, "A", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(candidates[c.edit].FindCompletion(CStr(c.typed)).ToUtf8(), c.completion) << c.typed;
  }
  // The children dialog's name edits complete alike.
  CCompletionCandidates names[2];
  rules::AddFirstNames(names[0], db);
  rules::AddLastNames(names[1], db);
  for (const Case& c : cases) {
    if (c.edit != rules::kFirstNames && c.edit != rules::kLastNames) continue;
    EXPECT_EQ(names[c.edit == rules::kLastNames].FindCompletion(CStr(c.typed)).ToUtf8(),
              c.completion)
        << c.typed;
  }
}

// The card's own controls: the stored customer's tools want a customer who
// may be saved and is no new card, the analyses the program's offer, the
// mail a valid address, the partner's fields no linked partner, and the
// children a marked row or room.
TEST(KundenKarteRules, TheOwnControlsFollowTheWorkingCustomer) {
  const CKundeArray kunden = Kunden({10001, 10002});
  using State = rules::CustomerCardState;
  struct Case {
    const char* what;
    int working;
    const char* email;
    int partner;
    State state;  // new, children full, child marked, analysis, skin, nutrition offered
    // valid, warning, appointments, analysis, periods, skin, nutrition, mail, partner fields,
    // add, edit, delete child
    rules::CustomerControls expected;
  };
  const Case cases[] = {
      {"stored, all offered", 10001, "a@b.de", 0, {false, false, true, true, true, true},
       {true, false, true, true, true, true, true, true, true, true, true, true}},
      {"nothing offered or marked", 10001, "", 0, {false, false, false, false, false, false},
       {true, false, true, false, true, false, false, false, true, true, false, false}},
      {"new", 10001, "a@b.de", 0, {true, false, true, true, true, true},
       {true, false, false, false, false, true, true, true, true, false, false, false}},
      {"children full", 10001, "", 0, {false, true, true, false, false, false},
       {true, false, true, false, true, false, false, false, true, false, true, true}},
      {"partner linked", 10001, "", 10002, {false, false, false, false, false, false},
       {true, false, true, false, true, false, false, false, false, true, false, false}},
      {"number taken", 10002, "", 0, {false, false, true, true, true, true},
       {false, true, false, false, false, true, true, false, true, false, false, true}},
      // A malformed address also makes the customer invalid.
      {"malformed mail address", 10001, "ab.de", 0, {false, false, false, false, false, false},
       {false, false, false, false, false, false, false, false, true, false, false, false}},
  };
  for (const Case& c : cases) {
    CKunde working = Kunde(c.working);
    working.SetEmail(CStr(c.email));
    working.SetPartnerNr(c.partner);
    const rules::CustomerControls got = rules::ControlsFor(kunden, working, Kunde(10001), c.state);
    const rules::CustomerControls& want = c.expected;
    EXPECT_EQ(got.valid, want.valid) << c.what;
    EXPECT_EQ(got.warning, want.warning) << c.what;
    EXPECT_EQ(got.appointments, want.appointments) << c.what;
    EXPECT_EQ(got.analysis, want.analysis) << c.what;
    EXPECT_EQ(got.periods, want.periods) << c.what;
    EXPECT_EQ(got.skin, want.skin) << c.what;
    EXPECT_EQ(got.nutrition, want.nutrition) << c.what;
    EXPECT_EQ(got.sendMail, want.sendMail) << c.what;
    EXPECT_EQ(got.ownPartnerData, want.ownPartnerData) << c.what;
    EXPECT_EQ(got.addChild, want.addChild) << c.what;
    EXPECT_EQ(got.editChild, want.editChild) << c.what;
    EXPECT_EQ(got.deleteChild, want.deleteChild) << c.what;
  }
}

// The children dialog: a child that is a customer takes her data when the
// user agrees and keeps its former number when not; its own fields are
// open only while it is no customer, OK only for a valid child.
TEST(KundenKarteRules, AChildTakesACustomersDataOnlyWhenAgreed) {
  CKunde kunde = Kunde(10007);
  kunde.SetVorname(CStr("Lena"));
  kunde.SetGeburtsname(CStr("Roth"));
  EXPECT_EQ(rules::ChildLinkText(kunde).ToUtf8(),
            "Die Kinderdaten werden ab sofort von der Kundenkarteikarte des Kunden\n\"" +
                kunde.GetDisplayName(true, false).ToUtf8() +
                "\" übernommen und automatisch aktualisiert!");
  const auto child = [](const char* vorname, const char* nachname, int ownNumber) {
    CKinder kind;
    kind.SetKundenNr(10001);
    kind.SetKindVorname(CStr(vorname));
    kind.SetKindNachname(CStr(nachname));
    kind.SetKindKundenNr(ownNumber);
    return kind;
  };
  const CKinder chosen = child("Ada", "Weiß", 10007);
  const CKinder agreed = rules::AnsweredChildLink(chosen, 10005, kunde, true);
  EXPECT_EQ(agreed.GetKindKundenNr(), 10007);
  EXPECT_EQ(agreed.GetKindVorname().ToUtf8(), "Lena");
  EXPECT_EQ(agreed.GetBemerkungen().ToUtf8(), "Geburtsname Roth");
  const CKinder declined = rules::AnsweredChildLink(chosen, 10005, kunde, false);
  EXPECT_EQ(declined.GetKindKundenNr(), 10005);
  EXPECT_EQ(declined.GetKindVorname().ToUtf8(), "Ada");

  struct Case {
    const char* what;
    CKinder child;
    bool ownData;
    bool ok;
  };
  const Case cases[] = {
      {"own data", child("Ada", "", 0), true, true},
      {"only a last name", child("", "Weiß", 0), true, true},
      {"no name", child("", "", 0), true, false},
      {"a customer", child("Ada", "Weiß", 10007), false, true},
      {"the parent herself", child("Ada", "Weiß", 10001), false, false},
  };
  for (const Case& c : cases) {
    const rules::ChildControls got = rules::ChildControlsFor(c.child);
    EXPECT_EQ(got.ownData, c.ownData) << c.what;
    EXPECT_EQ(got.ok, c.ok) << c.what;
  }
}

// After a new customer was saved for the partner or a marked child, the
// agreed take-over links it and writes the changed database at once; a
// record no longer stored is left as it is. Both give the databases they
// changed (none for a record no longer stored).
TEST(KundenKarteRules, TheNewCustomerIsLinkedAsPartnerOrAsTheChildsOwnCustomer) {
  TestPlatform platform;
  TempFolder folder("link");
  CDatabaseSet db;
  db.SetProgramDir(folder.Str());
  const CKunde shown = Kunde(10001);
  db.Kunden.Insert(shown);
  CKunde created = Kunde(10002);
  created.SetVorname(CStr("Jonas"));
  created.SetGeburtsdatum(CDatum(1980, 5, 17));
  db.Kunden.Insert(created);
  CKinder child;
  child.SetKundenNr(10001);
  child.SetKindVorname(CStr("Ada"));
  child.SetKindNachname(CStr("Weiß"));
  db.Kinder.Insert(child);

  CKunde working = shown;
  working.SetBeruf(CStr("Ärztin"));  // unsaved edits of the card go along
  ASSERT_NE(rules::LinkNewPartner(db, shown, working, created), 0);
  const CKunde linked = db.Kunden.GetByNumber(10001);
  EXPECT_EQ(linked.GetPartnerNr(), 10002);
  EXPECT_EQ(linked.GetPartnerVorname().ToUtf8(), "Jonas");
  EXPECT_EQ(linked.GetPartnerGeburtsdatum(), CDatum(1980, 5, 17));
  EXPECT_EQ(linked.GetBeruf().ToUtf8(), "Ärztin");
  EXPECT_TRUE(folder.Has("pelkkun.dat"));

  ASSERT_NE(rules::LinkNewChild(db, child, created), 0);
  ASSERT_EQ(db.GetKinderOfKunde(10001).size(), 1u);
  EXPECT_EQ(db.GetKinderOfKunde(10001)[0].GetKindKundenNr(), 10002);
  EXPECT_TRUE(folder.Has("pelkkin.dat"));

  EXPECT_EQ(rules::LinkNewPartner(db, Kunde(10009), Kunde(10009), created), 0);
  CKinder other = child;
  other.SetKindVorname(CStr("Ben"));
  EXPECT_EQ(rules::LinkNewChild(db, other, created), 0);
  EXPECT_EQ(platform.prompts.Boxes().size(), 0u);
}

// The links count the customer's own sales and appointments; the analyses
// show data once anything in them differs from the empty analysis.
TEST(KundenKarteRules, TheCardCountsItsLinksAndSeesItsAnalyses) {
  TestPlatform platform;
  CDatabaseSet db;
  db.Kunden.Insert(Kunde(10001));
  db.Kunden.Insert(Kunde(10002));
  db.Umsaetze.Insert(test_records::Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "A-1",
                                           .kauf = CDatum(2026, 3, 1), .einheiten = 1}));
  db.Umsaetze.Insert(test_records::Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "B-2",
                                           .kauf = CDatum(2026, 3, 2), .einheiten = 1}));
  db.Umsaetze.Insert(test_records::Umsatz({.kundenNr = 10002, .status = 1, .bestellNr = "A-1",
                                           .kauf = CDatum(2026, 3, 3), .einheiten = 1}));
  CTermin termin = CTermin::CTermin_ForKunde(Kunde(10001), CDatum(2026, 3, 1, 10, 0, 0));
  db.Termine.Insert(termin);
  const rules::CustomerLinks links = rules::CountLinks(db, 10001);
  EXPECT_EQ(links.sales, 2);
  EXPECT_EQ(links.appointments, 1);
  EXPECT_EQ(links.Total(), 3);
  EXPECT_EQ(rules::CountLinks(db, 10003).Total(), 0);

  CKunde kunde = Kunde(10001);
  EXPECT_FALSE(rules::AnalysesOf(kunde).skin);
  EXPECT_FALSE(rules::AnalysesOf(kunde).nutrition);
  kunde.GetSkinData().SetNotiz(CStr("trocken"));
  EXPECT_TRUE(rules::AnalysesOf(kunde).skin);
  EXPECT_FALSE(rules::AnalysesOf(kunde).nutrition);
  kunde.GetHealthData().SetGroesse(170);
  EXPECT_TRUE(rules::AnalysesOf(kunde).nutrition);
  EXPECT_EQ(rules::PurchasesCaption(db).ToUtf8(),
            "Verwendete Produkte: (" + db.DatFilter.GetText(CDatabaseData::kDataFilter).ToUtf8() + ")");
}

// The partner list leaves out the customer and her children that are
// customers; the children dialog offers every customer but the parent and
// her partner that is no other child's own customer, and the child's own.
TEST(KundenKarteRules, ThePartnerAndTheChildsCustomerAreChosenFromTheFreeCustomers) {
  CKunde working = Kunde(10001);
  working.SetPartnerNr(10002);
  const std::vector<CKinder> kinder = {Kind({.kundenNr = 10001, .vorname = "Ada",
                                             .nachname = "Weiß", .kindKundenNr = 10003}),
                                       Kind({.kundenNr = 10001, .vorname = "Ben",
                                             .nachname = "Weiß", .kindKundenNr = 0})};
  EXPECT_EQ(rules::PartnerExcluded(working, kinder), (std::vector<int>{10001, 10003, 0}));
  EXPECT_EQ(rules::PartnerExcluded(working, {}), (std::vector<int>{10001}));

  TestPlatform platform;
  CDatabaseSet db;
  for (int number : {10001, 10002, 10003, 10004, 10005}) db.Kunden.Insert(Kunde(number));
  for (const CKinder& kind : kinder) db.Kinder.Insert(kind);
  db.Kinder.Insert(Kind({.kundenNr = 10002, .vorname = "Cem", .nachname = "Weiß",
                         .kindKundenNr = 10004}));
  struct Case {
    const char* what;
    CKinder child;
    std::vector<int> offered;
  };
  CKinder ada = kinder[0];
  ada.SetPartnerNr(10002);
  CKinder ben = kinder[1];
  ben.SetPartnerNr(10002);
  const Case cases[] = {
      {"a child that is a customer keeps its own", ada, {10003, 10005}},
      {"a child that is none", ben, {10005}},
      {"a child of a customer without partner",
       Kind({.kundenNr = 10004, .vorname = "Dan", .nachname = "Weiß", .kindKundenNr = 0}),
       {10001, 10002, 10005}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::ChildCustomerNumbers(db, c.child), c.offered) << c.what;
  }
}

// A marked purchase opens the customer's first sale of its product; a right
// double click or no marked row a new sale of the customer. A double click
// on the children edits only the marked child of a stored card.
TEST(KundenKarteRules, TheListsDoubleClicksOpenWhatIsMarked) {
  TestPlatform platform;
  CDatabaseSet db;
  const CKunde kunde = Kunde(10001);
  db.Kunden.Insert(kunde);
  db.Umsaetze.Insert(test_records::Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "A-1",
                                           .kauf = CDatum(2026, 3, 2), .einheiten = 2}));
  db.Umsaetze.Insert(test_records::Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "A-1",
                                           .kauf = CDatum(2026, 3, 1), .einheiten = 1}));
  const std::vector<CKaufListe> kaeufe = db.GetKaufListeOfKunde(10001, CDatabaseData::kDataFilter);
  ASSERT_EQ(kaeufe.size(), 1u);
  const CUmsatz first = db.Umsaetze.GetByKundeProdukt(10001, CStr("A-1"));
  struct Case {
    const char* what;
    int row;
    bool right;
    bool isNew;
  };
  const Case cases[] = {
      {"the marked purchase", 0, false, false},
      {"a right double click", 0, true, true},
      {"no marked row", -1, false, true},
      {"a row beyond the list", 1, false, true},
  };
  for (const Case& c : cases) {
    const rules::PurchaseSale open = rules::SaleOfPurchaseRow(db.Umsaetze, kunde, kaeufe, c.row, c.right);
    EXPECT_EQ(open.isNew, c.isNew) << c.what;
    EXPECT_EQ(open.sale.GetKundenNr(), 10001) << c.what;
    EXPECT_TRUE(c.isNew ? open.sale.GetBestellNr().IsEmpty() : open.sale.IsEqual(first)) << c.what;
  }

  EXPECT_EQ(rules::ChildEditRefusal(true, true).ToUtf8(), "Bitte zuerst die neue Karteikarte speichern");
  EXPECT_EQ(rules::ChildEditRefusal(false, false).ToUtf8(), "Bitte zuerst ein Kind markieren");
  EXPECT_TRUE(rules::ChildEditRefusal(false, true).IsEmpty());
}

// A new child is inserted and written; an edited one replaces the stored one
// only when it changed.
TEST(KundenKarteRules, AChildIsSavedOnlyWhenNewOrChanged) {
  TestPlatform platform;
  TempFolder folder("child");
  CDatabaseSet db;
  db.SetProgramDir(folder.Str());
  db.Kunden.Insert(Kunde(10001));
  CKinder ada = Kind({.kundenNr = 10001, .vorname = "", .nachname = "Weiß", .kindKundenNr = 0});
  ada.SetKindVorname(CStr("Ada"));
  EXPECT_NE(rules::SaveChild(db, nullptr, ada), 0);
  ASSERT_EQ(db.GetKinderOfKunde(10001).size(), 1u);
  EXPECT_TRUE(folder.Has("pelkkin.dat"));

  const CKinder stored = db.GetKinderOfKunde(10001)[0];
  std::filesystem::remove(folder.PathOf("pelkkin.dat"));
  EXPECT_EQ(rules::SaveChild(db, &stored, stored), 0);
  EXPECT_FALSE(folder.Has("pelkkin.dat"));
  CKinder renamed = stored;
  renamed.SetKindVorname(CStr("Alma"));
  EXPECT_NE(rules::SaveChild(db, &stored, renamed), 0);
  ASSERT_EQ(db.GetKinderOfKunde(10001).size(), 1u);
  EXPECT_EQ(db.GetKinderOfKunde(10001)[0].GetKindVorname().ToUtf8(), "Alma");
  EXPECT_TRUE(folder.Has("pelkkin.dat"));
}

TEST(KundenKarteRules, TheTitleNamesTheShownCustomer) {
  CKunde kunde = Kunde(10001);
  kunde.SetVorname(CStr("Anna"));
  EXPECT_EQ(rules::CardCaption(kunde, true).ToUtf8(), "Neue Kundenkarteikarte");
  EXPECT_EQ(rules::CardCaption(kunde, false).ToUtf8(),
            "Kundenkarteikarte für Kunde " + kunde.GetDisplayName(true, true).ToUtf8());
}

// The working customer takes a stored partner's data only when the user
// agrees, and keeps its former partner number when not.
TEST(KundenKarteRules, ThePartnersDataAreTakenOnlyWhenAgreed) {
  CKunde partner = Kunde(10007);
  partner.SetVorname(CStr("Jonas"));
  partner.SetGeburtsdatum(CDatum(1980, 5, 17));
  CKunde working = Kunde(10001);
  working.SetPartnerNr(10007);
  const CKunde agreed = rules::AnsweredPartnerLink(working, 10005, partner, true);
  EXPECT_EQ(agreed.GetPartnerNr(), 10007);
  EXPECT_EQ(agreed.GetPartnerVorname().ToUtf8(), "Jonas");
  EXPECT_EQ(agreed.GetPartnerGeburtsdatum(), CDatum(1980, 5, 17));
  const CKunde declined = rules::AnsweredPartnerLink(working, 10005, partner, false);
  EXPECT_EQ(declined.GetPartnerNr(), 10005);
  EXPECT_TRUE(declined.GetPartnerVorname().IsEmpty());
}

// Choosing a partner customer asks to take over that stored customer's data;
// "Keine" (0) asks nothing.
TEST(KundenKarteRules, OnlyAPartnerCustomerAsksToTakeOverItsData) {
  const CKundeArray kunden = Kunden({10001, 10007});
  const rules::PartnerLinkQuestion none = rules::PartnerLinkQuestionOf(kunden, 0);
  EXPECT_FALSE(none.asks);
  EXPECT_TRUE(none.text.IsEmpty());
  const rules::PartnerLinkQuestion chosen = rules::PartnerLinkQuestionOf(kunden, 10007);
  EXPECT_TRUE(chosen.asks);
  EXPECT_EQ(chosen.partner.GetKundenNr(), 10007);
  EXPECT_EQ(chosen.text, rules::PartnerLinkText(kunden.GetByNumber(10007)));
  EXPECT_EQ(chosen.caption.ToUtf8(), "Kundendaten übernehmen ...");
}

// A birthday picker's date is open only while its check is set and the
// person's own data may be edited: the partner's while no partner customer is
// linked, the child's while it is no customer.
TEST(KundenKarteRules, ABirthdayIsOpenOnlyWithItsCheckOnOwnData) {
  struct Case {
    const char* what;
    int linked;  // the partner's or the child's customer number
    bool checked;
    bool open;
  };
  const Case cases[] = {
      {"own data, checked", 0, true, true},
      {"own data, not checked", 0, false, false},
      {"a linked customer, checked", 10007, true, false},
  };
  const CKundeArray kunden = Kunden({10001});
  for (const Case& c : cases) {
    CKunde working = Kunde(10001);
    working.SetPartnerNr(c.linked);
    rules::CustomerCardState state;
    state.partnerBirthdayOn = c.checked;
    EXPECT_EQ(rules::ControlsFor(kunden, working, working, state).partnerBirthday, c.open) << c.what;
    CKinder child = Kind({.kundenNr = 10001, .vorname = "Ada", .nachname = "Weiß",
                          .kindKundenNr = c.linked});
    EXPECT_EQ(rules::ChildControlsFor(child, c.checked).birthday, c.open) << c.what;
  }
}

// The child's age counts the birthdays up to today, the sign follows the
// day; a child without a birthday has neither.
TEST(KundenKarteRules, AChildsAgeAndSignFollowItsBirthday) {
  struct Case {
    CDatum birthday;
    int age;
    const char* sign;
  };
  const Case cases[] = {
      {CDatum(2016, 3, 10), 10, "Fische"},
      {CDatum(2016, 4, 2), 9, "Widder"},
      {CDatum(), -1, ""},
  };
  for (const Case& c : cases) {
    CKinder child = Kind({.kundenNr = 10001, .vorname = "Ada", .nachname = "Weiß",
                          .kindKundenNr = 0});
    rules::DeriveFromBirthday(child, c.birthday, CDatum(2026, 3, 10));
    EXPECT_EQ(child.GetAlter(), c.age) << c.birthday.Format("%d.%m.%Y").ToUtf8();
    EXPECT_EQ(child.GetSternzeichen().ToUtf8(), c.sign) << c.birthday.Format("%d.%m.%Y").ToUtf8();
  }
}
