#include "IntegrityCheck.h"

#include <algorithm>
#include <map>

#include "CDatabaseSet.h"
#include "DatabaseTables.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"

namespace {

// Ends every finding's text.
const CStr kContinueText(
    "\n\nWählen Sie \"Ok\" um den Überprüfungsvorgang fortzusetzen.\n"
    "Wählen Sie \"Abbrechen\" um den Überprüfungsvorgang abzubrechen.");

// The fields the findings quote, by record type.
constexpr int kKundeNrField = 1;
constexpr int kKundePartnerField = 17;
constexpr int kProduktBestellNrField = 1;
constexpr int kProduktGruppeField = 5;
constexpr int kUmsatzBestellNrField = 6;
constexpr int kUmsatzTerminField = 10;
constexpr int kGruppeNrField = 1;
constexpr int kKinderOwnNrField = 10;
constexpr int kTerminGruppenField = 10;
constexpr int kZielPlanGruppenField = 4;

CStr Position(int i) { return CStr::CStr_FromInt(i + 1, "%d"); }

// One calendar day as a number that orders like the days: the whole day
// value of its start.
int DayKey(const CDatum& date) { return static_cast<int>(date.GetDatePart().GetValue()); }

struct NoCaseLess {
  bool operator()(const CStr& a, const CStr& b) const { return a.CompareNoCase(b) < 0; }
};

}  // namespace

IntegrityCheck::IntegrityCheck(const CDatabaseSet& set) : set_(set) {}

bool IntegrityCheck::Run() {
  passed_ = true;
  BuildLookups();
  const bool completed = CheckDatabase(set_.Kunden, &IntegrityCheck::TestKunde) &&
                         CheckDatabase(set_.Produkte, &IntegrityCheck::TestProdukt) &&
                         CheckDatabase(set_.Umsaetze, &IntegrityCheck::TestUmsatz) &&
                         CheckDatabase(set_.Gruppen, &IntegrityCheck::TestGruppe) &&
                         CheckDatabase(set_.Kinder, &IntegrityCheck::TestKinder) &&
                         CheckDatabase(set_.Termine, &IntegrityCheck::TestTermin) &&
                         CheckDatabase(set_.Urlaube, &IntegrityCheck::TestUrlaub) &&
                         CheckDatabase(set_.ZielPlaene, &IntegrityCheck::TestZielPlan);
  return completed && passed_;
}

void IntegrityCheck::BuildLookups() {
  produkte_.emplace(set_.Produkte);
  kunden_.emplace(set_.Kunden);
  ownNumbers_.clear();
  for (int i = 0; i < set_.Kinder.GetCount(); ++i) {
    ownNumbers_.push_back(set_.Kinder.At(i).GetKindKundenNr());
  }
  std::sort(ownNumbers_.begin(), ownNumbers_.end());

  terminDays_.clear();
  for (int i = 0; i < set_.Termine.GetCount(); ++i) {
    const CTermin& termin = set_.Termine.At(i);
    if (termin.GetDatum().IsValid()) {
      terminDays_.emplace_back(termin.GetKundenNr(), DayKey(termin.GetDatum()));
    }
  }
  std::sort(terminDays_.begin(), terminDays_.end());

  // Plan names compare without regard to case, as the plans look them up.
  std::map<CStr, int, NoCaseLess> firstByName;
  firstOfName_.assign(static_cast<std::size_t>(set_.ZielPlaene.GetCount()), 0);
  for (int i = 0; i < set_.ZielPlaene.GetCount(); ++i) {
    const auto entry = firstByName.emplace(set_.ZielPlaene.At(i).GetName(), i).first;
    firstOfName_[static_cast<std::size_t>(i)] = entry->second;
  }
}

template <typename T>
bool IntegrityCheck::CheckDatabase(const CRecordSlot<T>& slot, RecordTest test) {
  type_ = T::kRecordType;
  if (!Report(slot.GetCount() > DatabaseCapacities[type_], [&] { return CapacityText(); })) {
    return false;
  }
  for (int i = 0; i < slot.GetCount(); ++i) {
    if (!Report(!slot.At(i).IsValid(), [&] { return InvalidText(i); })) return false;
    if (!(this->*test)(i)) return false;
  }
  return true;
}

// ---- the tests of each database after the validity test

bool IntegrityCheck::TestKunde(int i) {
  const CKunde& kunde = set_.Kunden.At(i);
  const int partner = kunde.GetPartnerNr();
  return Report(i > 0 && kunde.GetKundenNr() == set_.Kunden.At(i - 1).GetKundenNr(),
                [&] {
                  return DuplicateText(kunde.GetFieldText(kKundeNrField), Label(kKundeNrField));
                }) &&
         Report(partner != 0 && !HasKunde(partner), [&] {
           return LinkText(i, Label(kKundePartnerField), kunde.GetFieldText(kKundePartnerField),
                           kKunde);
         });
}

bool IntegrityCheck::TestProdukt(int i) {
  const CProdukt& produkt = set_.Produkte.At(i);
  return Report(i > 0 && produkt.GetBestellNr() == set_.Produkte.At(i - 1).GetBestellNr(),
                [&] {
                  return DuplicateText(produkt.GetBestellNr(), Label(kProduktBestellNrField));
                }) &&
         Report(!HasGruppe(produkt.GetGruppenNr()), [&] {
           return LinkText(i, Label(kProduktGruppeField), produkt.GetFieldText(kProduktGruppeField),
                           kGruppe);
         });
}

bool IntegrityCheck::TestUmsatz(int i) {
  const CUmsatz& umsatz = set_.Umsaetze.At(i);
  const CDatum& termin = umsatz.GetTerminDatum();
  return CustomerLink(i, umsatz) &&
         Report(produkte_->Find(umsatz.GetBestellNr()) < 0,
                [&] {
                  return LinkText(i, Label(kUmsatzBestellNrField), umsatz.GetBestellNr(), kProdukt);
                }) &&
         Report(termin.IsValid() && !HasTerminOnDay(umsatz.GetKundenNr(), termin), [&] {
           return LinkText(i, Label(kUmsatzTerminField), umsatz.GetFieldText(kUmsatzTerminField),
                           kTermin);
         });
}

bool IntegrityCheck::TestGruppe(int i) {
  const CGruppe& gruppe = set_.Gruppen.At(i);
  return Report(i > 0 && gruppe.GetGruppenNr() == set_.Gruppen.At(i - 1).GetGruppenNr(), [&] {
    return DuplicateText(gruppe.GetFieldText(kGruppeNrField), Label(kGruppeNrField));
  });
}

bool IntegrityCheck::TestKinder(int i) {
  const CKinder& kind = set_.Kinder.At(i);
  const int own = kind.GetKindKundenNr();
  const auto ownText = [&] { return kind.GetFieldText(kKinderOwnNrField); };
  return CustomerLink(i, kind) &&
         Report(own != 0 && !HasKunde(own),
                [&] { return LinkText(i, Label(kKinderOwnNrField), ownText(), kKunde); }) &&
         Report(own != 0 && CountOwnNumber(own) > 1,
                [&] { return DuplicateText(ownText(), Label(kKinderOwnNrField)); });
}

bool IntegrityCheck::TestTermin(int i) {
  const CTermin& termin = set_.Termine.At(i);
  const CDatum day = termin.GetDatum().GetDatePart();
  return CustomerLink(i, termin) &&
         Report(i > 0 && day.IsValid() &&
                    termin.GetKundenNr() == set_.Termine.At(i - 1).GetKundenNr() &&
                    day == set_.Termine.At(i - 1).GetDatum().GetDatePart(),
                [&] { return SameDayText(termin.GetFieldText(kKundeNrField), day); }) &&
         GroupLinks(i, termin.GetGruppenNummern(), kTerminGruppenField);
}

bool IntegrityCheck::TestUrlaub(int i) { return CustomerLink(i, set_.Urlaube.At(i)); }

bool IntegrityCheck::TestZielPlan(int i) {
  const CZielPlan& plan = set_.ZielPlaene.At(i);
  const int first = firstOfName_[static_cast<std::size_t>(i)];
  const CDatum expected = set_.ZielPlaene.At(first).GetZeitraum().From.AddMonths(i - first);
  return Report(!(plan.GetMonat() == expected), [&] { return MonthPlanText(i); }) &&
         (plan.HasAlleGruppen() || GroupLinks(i, plan.GetGruppenNummern(), kZielPlanGruppenField));
}

template <typename T>
bool IntegrityCheck::CustomerLink(int i, const T& record) {
  return Report(!HasKunde(record.GetKundenNr()), [&] {
    return LinkText(i, Label(kKundeNrField), record.GetFieldText(kKundeNrField), kKunde);
  });
}

template <typename List>
bool IntegrityCheck::GroupLinks(int i, const List& numbers, int labelField) {
  for (const short number : numbers) {
    if (!Report(!HasGruppe(number), [&] {
          return LinkText(i, Label(labelField), CStr::CStr_FromInt(number, "%d"), kGruppe);
        })) {
      return false;
    }
  }
  return true;
}

// ---- look-ups

bool IntegrityCheck::HasKunde(int kundenNr) const {
  return kunden_->Find(kundenNr) >= 0;
}

bool IntegrityCheck::HasGruppe(short gruppenNr) const {
  return set_.Gruppen.FindByNumber(gruppenNr) >= 0;
}

bool IntegrityCheck::HasTerminOnDay(int kundenNr, const CDatum& date) const {
  return std::binary_search(terminDays_.begin(), terminDays_.end(),
                            std::make_pair(kundenNr, DayKey(date)));
}

int IntegrityCheck::CountOwnNumber(int kindKundenNr) const {
  const auto range = std::equal_range(ownNumbers_.begin(), ownNumbers_.end(), kindKundenNr);
  return static_cast<int>(range.second - range.first);
}

// ---- findings

template <typename MakeText>
bool IntegrityCheck::Report(bool fault, MakeText makeText) {
  if (!fault) return true;
  const CStr caption = CStr("Überprüfung der ") + DatabaseName(type_) + CStr(" ...");
  const PromptAnswer answer = Platform::GetPrompts().Ask(
      makeText() + kContinueText, caption, PromptIcon::Error, PromptButtons::OkCancel);
  if (answer != PromptAnswer::Ok) return false;
  passed_ = false;
  return true;
}

CStr IntegrityCheck::CapacityText() const {
  return CStr("Die Kapazität der ") + DatabaseName(type_) + CStr(" ist überschritten!");
}

CStr IntegrityCheck::InvalidText(int i) const {
  return CStr("Der ") + Position(i) + CStr(". Datensatz der ") + DatabaseName(type_) +
         CStr(" enthält unzulässige Daten!");
}

CStr IntegrityCheck::DuplicateText(const CStr& value, const CStr& label) const {
  return CStr("Der Wert \"") + value + CStr("\" im Datenfeld \"") + label + CStr("\" der ") +
         DatabaseName(type_) + CStr("\nist mehrfach vergeben!");
}

CStr IntegrityCheck::LinkText(int i, const CStr& label, const CStr& value, int targetType) const {
  return CStr("Der ") + Position(i) + CStr(". Datensatz der ") + DatabaseName(type_) +
         CStr(" enthält im Datenfeld \"") + label + CStr("\" mit\ndem Wert \"") + value +
         CStr("\" eine ungültige Verknüpfung zur ") + DatabaseName(targetType) + CStr("!");
}

CStr IntegrityCheck::SameDayText(const CStr& kundenNr, const CDatum& date) const {
  return CStr("Für die Kundennummer \"") + kundenNr + CStr("\" sind am ") +
         date.Format("%d.%m.%Y") + CStr(" mehrfach Termine vorhanden!");
}

CStr IntegrityCheck::MonthPlanText(int i) const {
  return CStr("Die Monatsplanung im ") + Position(i) + CStr(". Datensatz der ") +
         DatabaseName(type_) + CStr(" ist unzulässig oder\nder Zielname doppelt vergeben!");
}

const CStr& IntegrityCheck::Label(int field) const {
  return GlobalConstants::Get().FieldLabel(type_, field);
}
