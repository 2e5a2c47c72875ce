#include "KundenKarteRules.h"

#include <functional>

#include "CCardPosition.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/CKundeArray.h"
#include "database/slots/CUmsatzArray.h"
#include "database/threads/ParallelChunks.h"

namespace kunden_karte_rules {

namespace {

CStr Quoted(const CStr& text) { return CStr("\"") + text + "\""; }

CStr NumberText(int number) { return CStr::CStr_FromInt(number, "%d"); }

bool IsChildRow(const std::vector<CKinder>& kinder, int row) {
  return row >= 0 && row < static_cast<int>(kinder.size());
}

}  // namespace

CStr CardCaption(const CKunde& working, bool isNew) {
  if (isNew) return "Neue Kundenkarteikarte";
  return CStr("Kundenkarteikarte für Kunde ") + working.GetDisplayName(true, true);
}

int NewCardChoices(const CKunde& working, const std::vector<CKinder>& kinder, int markedRow) {
  int mask = kOfferEmpty;
  if (working.GetPartnerNr() == 0) mask |= kOfferPartner;
  if (IsChildRow(kinder, markedRow) &&
      kinder[static_cast<std::size_t>(markedRow)].GetKindKundenNr() == 0) {
    mask |= kOfferChild;
  }
  return mask;
}

bool ShowsNewCardChooser(int mode) { return mode == card_new::kEmpty; }

bool IsChoiceOffered(int offers, int choice) {
  if (choice < 0 || choice >= kChoiceCount) return false;
  return ((offers | kOfferEmpty) & (1 << choice)) != 0;
}

CKunde NewRecord(const CKundeArray& kunden, bool copy, int choice, const CKunde& working,
                 const std::vector<CKinder>& kinder, int markedRow) {
  if (copy) return kunden.NewKunde(&working, false);
  switch (choice) {
    case kChoicePartner: return kunden.NewKunde(&working, true);
    case kChoiceChild:
      if (IsChildRow(kinder, markedRow)) {
        return kunden.NewKundeFromKind(kinder[static_cast<std::size_t>(markedRow)]);
      }
      return kunden.NewKunde(nullptr, false);
    default: return kunden.NewKunde(nullptr, false);
  }
}

CustomerControls ControlsFor(const CKundeArray& kunden, const CKunde& working, const CKunde& shown,
                             const CustomerCardState& state) {
  CustomerControls controls;
  controls.warning = IsDuplicateNumber(kunden, working, shown);
  controls.valid = working.IsValid() && !controls.warning;
  const bool stored = controls.valid && !state.isNew;
  controls.appointments = stored;
  controls.analysis = stored && state.analysisOffered;
  controls.periods = stored;
  controls.skin = state.skinOffered;
  controls.nutrition = state.nutritionOffered;
  controls.sendMail = working.GetEmail().IsValidMailAddress();
  controls.ownPartnerData = working.GetPartnerNr() == 0;
  controls.partnerBirthday = controls.ownPartnerData && state.partnerBirthdayOn;
  controls.addChild = stored && !state.childrenFull;
  controls.editChild = state.childMarked && stored;
  controls.deleteChild = state.childMarked && !state.isNew;
  return controls;
}

bool IsDuplicateNumber(const CKundeArray& kunden, const CKunde& working, const CKunde& shown) {
  const int number = working.GetKundenNr();
  return number != shown.GetKundenNr() && kunden.FindByNumber(number) >= 0;
}

CStr PartnerTakeOverText(const CKunde& created) {
  return CStr("Die Daten für den Partner ") + Quoted(created.GetDisplayName(false, true)) +
         " werden von der neu angelegten\nKundenkarteikarte " +
         Quoted(NumberText(created.GetKundenNr())) + " übernommen und automatisch aktualisiert!";
}

CStr ChildTakeOverText(const CKinder& child, int kundenNr) {
  return CStr("Die Daten für das Kind ") + Quoted(child.GetFullName()) +
         " werden von der neu angelegten\nKundenkarteikarte \"" + NumberText(kundenNr) +
         " \" übernommenen und automatisch aktualisiert!";
}

int LinkNewPartner(CDatabaseSet& db, const CKunde& shown, const CKunde& working, const CKunde& created) {
  CKunde linked = working;
  linked.CopyPartnerData(created);
  return db.ReplaceKunde(shown, linked, true);
}

int LinkNewChild(CDatabaseSet& db, const CKinder& child, const CKunde& created) {
  CKinder linked = child;
  linked.SetKindKundenNr(created.GetKundenNr());
  return db.ReplaceKind(child, linked, true);
}

CStr PartnerLinkText(const CKunde& partner) {
  return CStr("Die Daten des Partners werden ab sofort von der Kundenkarteikarte des Kunden\n") +
         Quoted(partner.GetDisplayName(true, false)) + " übernommen und automatisch aktualisiert!";
}

CStr ChildLinkText(const CKunde& kunde) {
  return CStr("Die Kinderdaten werden ab sofort von der Kundenkarteikarte des Kunden\n") +
         Quoted(kunde.GetDisplayName(true, false)) + " übernommen und automatisch aktualisiert!";
}

PartnerLinkQuestion PartnerLinkQuestionOf(const CKundeArray& kunden, int partnerNr) {
  PartnerLinkQuestion question;
  if (partnerNr <= 0) return question;
  question.asks = true;
  question.partner = kunden.GetByNumber(partnerNr);
  question.text = PartnerLinkText(question.partner);
  question.caption = "Kundendaten übernehmen ...";
  return question;
}

CKunde AnsweredPartnerLink(const CKunde& working, int previousNr, const CKunde& partner, bool agreed) {
  CKunde answered = working;
  if (agreed) {
    answered.CopyPartnerData(partner);
  } else {
    answered.SetPartnerNr(previousNr);
  }
  return answered;
}

CKinder AnsweredChildLink(const CKinder& child, int previousNr, const CKunde& kunde, bool agreed) {
  CKinder answered = child;
  if (agreed) {
    answered.SetFromKunde(kunde);
  } else {
    answered.SetKindKundenNr(previousNr);
  }
  return answered;
}

ChildControls ChildControlsFor(const CKinder& child, bool birthdayOn) {
  ChildControls controls;
  controls.ownData = child.GetKindKundenNr() == 0;
  controls.birthday = controls.ownData && birthdayOn;
  controls.ok = child.IsValid();
  return controls;
}

CustomerLinks CountLinks(const CDatabaseSet& db, int kundenNr) {
  return {db.Umsaetze.CountRecordsByKey(kundenNr), db.Termine.CountRecordsByKey(kundenNr)};
}

HeldAnalyses AnalysesOf(const CKunde& kunde) {
  return {!kunde.GetSkinData().IsEqual(CKundeSkinData()),
          !kunde.GetHealthData().IsEqual(CKundeHealthData())};
}

CStr PurchasesCaption(const CDatabaseSet& db) {
  return CStr("Verwendete Produkte: (") + db.DatFilter.GetText(CDatabaseData::kDataFilter) + ")";
}

std::vector<int> PartnerExcluded(const CKunde& working, const std::vector<CKinder>& kinder) {
  std::vector<int> excluded{working.GetKundenNr()};
  for (const CKinder& kind : kinder) excluded.push_back(kind.GetKindKundenNr());
  return excluded;
}

// One set of the children's own numbers serves every customer's question.
std::vector<int> ChildCustomerNumbers(const CDatabaseSet& db, const CKinder& child) {
  const std::vector<int> ownNumbers = db.Kinder.GetOwnNumbers();
  std::vector<int> numbers;
  for (int i = 0; i < db.Kunden.GetCount(); ++i) {
    const int number = db.Kunden.At(i).GetKundenNr();
    if (number == child.GetKundenNr() || number == child.GetPartnerNr()) continue;
    if (number == child.GetKindKundenNr() || CKinderArray::IsFreeOwnNumber(number, ownNumbers)) {
      numbers.push_back(number);
    }
  }
  return numbers;
}

PurchaseSale SaleOfPurchaseRow(const CUmsatzArray& umsaetze, const CKunde& working,
                               const std::vector<CKaufListe>& kaeufe, int row, bool rightButton) {
  if (rightButton || row < 0 || row >= static_cast<int>(kaeufe.size())) {
    return {true, CUmsatzArray::NewUmsatzForKunde(working, nullptr)};
  }
  return {false, umsaetze.GetByKundeProdukt(working.GetKundenNr(),
                                            kaeufe[static_cast<std::size_t>(row)].GetBestellNr())};
}

CStr ChildEditRefusal(bool isNew, bool childMarked) {
  if (isNew) return CStr(kSaveNewCardFirst);
  return childMarked ? CStr() : CStr("Bitte zuerst ein Kind markieren");
}

int SaveChild(CDatabaseSet& db, const CKinder* stored, const CKinder& child) {
  if (stored == nullptr) return db.InsertRecord(db.Kinder, child, true, kDbKinder);
  if (child.IsEqual(*stored)) return 0;
  return db.ReplaceKind(*stored, child, true);
}

void DeriveFromBirthday(CKinder& child, const CDatum& birthday, const CDatum& today) {
  child.SetAlter(birthday.GetAge(today));
  child.SetSternzeichen(birthday.GetZodiacSign());
}

CStr ChildrenCaption(int count) {
  if (count == 0) return CStr("Keine Kinder:");
  if (count == 1) return CStr("Ein Kind:");
  return NumberText(count) + " Kinder:";
}

CStr LinkText(int count, const char* noun) {
  return NumberText(count) + " " + noun + (count == 1 ? "" : "s");
}

CKunde AfterAnalysis(const CKundeArray& kunden, const CKunde& last, const CKunde& working) {
  if (kunden.FindByNumber(last.GetKundenNr()) >= 0) return kunden.GetByNumber(last.GetKundenNr());
  if (kunden.FindByNumber(working.GetKundenNr()) < 0) return CKunde();
  return kunden.GetByNumber(working.GetKundenNr());
}

namespace {

// The customers' texts the getters give, then the children's.
void AddTexts(CCompletionCandidates& to, const CDatabaseSet& db,
              std::initializer_list<const CStr& (CKunde::*)() const> kunde,
              const CStr& (CKinder::*kind)() const = nullptr) {
  for (int i = 0; i < db.Kunden.GetCount(); ++i) {
    for (const auto get : kunde) to.Add((db.Kunden.At(i).*get)());
  }
  if (kind == nullptr) return;
  for (int i = 0; i < db.Kinder.GetCount(); ++i) to.Add((db.Kinder.At(i).*kind)());
}

}  // namespace

void AddFirstNames(CCompletionCandidates& to, const CDatabaseSet& db) {
  AddTexts(to, db, {&CKunde::GetVorname, &CKunde::GetPartnerVorname}, &CKinder::GetKindVorname);
}

void AddLastNames(CCompletionCandidates& to, const CDatabaseSet& db) {
  AddTexts(to, db, {&CKunde::GetNachname, &CKunde::GetGeburtsname, &CKunde::GetPartnerNachname},
           &CKinder::GetKindNachname);
}

std::array<CCompletionCandidates, kCompletingEdits> GatherCandidates(const CDatabaseSet& db) {
  using K = CKunde;
  const std::array<std::function<void(CCompletionCandidates&)>, kCompletingEdits> gather = {
      [&](CCompletionCandidates& c) { AddFirstNames(c, db); },
      [&](CCompletionCandidates& c) { AddLastNames(c, db); },
      [&](CCompletionCandidates& c) { AddTexts(c, db, {&K::GetStrasse}); },
      [&](CCompletionCandidates& c) { AddTexts(c, db, {&K::GetPlz}); },
      [&](CCompletionCandidates& c) { AddTexts(c, db, {&K::GetOrt}); },
      [&](CCompletionCandidates& c) { AddTexts(c, db, {&K::GetBeruf}); },
      [&](CCompletionCandidates& c) { AddTexts(c, db, {&K::GetKontakt}); },
  };
  std::array<CCompletionCandidates, kCompletingEdits> candidates;
  parallel_chunks::RunParts(gather.size(), [&](std::size_t part) { gather[part](candidates[part]); });
  return candidates;
}

}  // namespace kunden_karte_rules
