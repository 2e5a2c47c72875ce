#include "database/integrity/IntegrityLookups.h"

#include <algorithm>
#include <map>

#include "database/slots/CDatabaseData.h"
#include "database/slots/SlotQueries.h"

namespace {

// One calendar day as a number that orders like the days: the whole day
// value of its start.
int DayKey(const CDatum& date) { return static_cast<int>(date.GetDatePart().GetValue()); }

struct NoCaseLess {
  bool operator()(const CStr& a, const CStr& b) const { return a.CompareNoCase(b) < 0; }
};

// The keys of a slot's records in use, in slot order, as its search reads them.
template <typename T, typename GetKey>
std::vector<int> SlotKeys(const CRecordSlot<T>& slot, GetKey getKey) {
  std::vector<int> keys;
  keys.reserve(static_cast<std::size_t>(slot.GetCount()));
  for (int i = 0; i < slot.GetCount(); ++i) keys.push_back(getKey(slot.At(i)));
  return keys;
}

}  // namespace

IntegrityLookups::IntegrityLookups(const CDatabaseData& set) : IntegrityLookups(set, Deferred{}) {
  for (int part = 0; part < kPartCount; ++part) BuildPart(part);
}

IntegrityLookups::IntegrityLookups(const CDatabaseData& set, Deferred) : set_(set) {}

void IntegrityLookups::BuildPart(int part) {
  switch (part) {
    case 0: CollectTermine(); break;
    case 1: CollectKeys(); break;
    case kProduktPart: produkte_.emplace(set_.Produkte); break;
    case 3:
      CollectOwnNumbers();
      CollectPlanNames();
      break;
    default: break;
  }
}

void IntegrityLookups::CollectKeys() {
  kunden_ = KeyPresence::FromSlotOrder(
      SlotKeys(set_.Kunden, [](const CKunde& kunde) { return kunde.GetKundenNr(); }));
  gruppen_ = KeyPresence::FromSlotOrder(SlotKeys(set_.Gruppen, [](const CGruppe& gruppe) {
    return static_cast<int>(static_cast<short>(gruppe.GetGruppenNr()));
  }));
}

void IntegrityLookups::CollectOwnNumbers() {
  ownNumbers_ = SlotKeys(set_.Kinder, [](const CKinder& kind) { return kind.GetKindKundenNr(); });
  std::sort(ownNumbers_.begin(), ownNumbers_.end());
}

void IntegrityLookups::CollectTermine() {
  std::vector<CustomerDates::Stamp> stamps;
  stamps.reserve(static_cast<std::size_t>(set_.Termine.GetCount()));
  for (int i = 0; i < set_.Termine.GetCount(); ++i) {
    const CTermin& termin = set_.Termine.At(i);
    stamps.push_back({termin.GetKundenNr(), termin.GetDatum()});
  }
  termine_ = CustomerDates::FromCustomerOrder(stamps);
}

const std::vector<std::pair<int, int>>& IntegrityLookups::TerminDays() const {
  std::call_once(terminDaysOnce_, [this] {
    for (int i = 0; i < set_.Termine.GetCount(); ++i) {
      const CTermin& termin = set_.Termine.At(i);
      if (termin.GetDatum().IsValid()) {
        terminDays_.emplace_back(termin.GetKundenNr(), DayKey(termin.GetDatum()));
      }
    }
    std::sort(terminDays_.begin(), terminDays_.end());
  });
  return terminDays_;
}

void IntegrityLookups::CollectPlanNames() {
  // Plan names compare without regard to case, as the plans look them up.
  std::map<CStr, int, NoCaseLess> firstByName;
  firstOfName_.assign(static_cast<std::size_t>(set_.ZielPlaene.GetCount()), 0);
  for (int i = 0; i < set_.ZielPlaene.GetCount(); ++i) {
    const auto entry = firstByName.emplace(set_.ZielPlaene.At(i).GetName(), i).first;
    firstOfName_[static_cast<std::size_t>(i)] = entry->second;
  }
}

bool IntegrityLookups::HasKunde(int kundenNr) const {
  return kunden_ ? kunden_->Contains(kundenNr) : set_.Kunden.FindByNumber(kundenNr) >= 0;
}

bool IntegrityLookups::HasGruppe(short gruppenNr) const {
  return gruppen_ ? gruppen_->Contains(gruppenNr) : set_.Gruppen.FindByNumber(gruppenNr) >= 0;
}

bool IntegrityLookups::HasProdukt(const CStr& bestellNr) const {
  return produkte_->Find(bestellNr) >= 0;
}

bool IntegrityLookups::HasTerminOnDay(int kundenNr, const CDatum& date) const {
  // A sale takes its appointment's date as stored, so this is the usual hit.
  if (termine_ && termine_->Contains(kundenNr, date)) return true;
  // A check of a few sales finds the day among the customer's appointments
  // (only ever among that customer's: a miss asks every appointment).
  if (!termine_ && HasTerminOnDayInRun(kundenNr, date)) return true;
  const std::vector<std::pair<int, int>>& days = TerminDays();
  return std::binary_search(days.begin(), days.end(), std::make_pair(kundenNr, DayKey(date)));
}

bool IntegrityLookups::HasTerminOnDayInRun(int kundenNr, const CDatum& date) const {
  const KeyRun run = RunOfKey(set_.Termine, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    const CDatum& datum = set_.Termine.At(i).GetDatum();
    if (datum.IsValid() && DayKey(datum) == DayKey(date)) return true;
  }
  return false;
}

int IntegrityLookups::CountOwnNumber(int kindKundenNr) const {
  const auto range = std::equal_range(ownNumbers_.begin(), ownNumbers_.end(), kindKundenNr);
  return static_cast<int>(range.second - range.first);
}
