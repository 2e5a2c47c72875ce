#include "database/integrity/IntegrityCheck.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/slots/CDatabaseData.h"
#include "database/slots/DatabaseTables.h"
#include "database/slots/RecordKinds.h"
#include "database/threads/ParallelTasks.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"

namespace {

// The databases in the order the check examines them.
constexpr std::array<int, 8> kCheckOrder = {kKunde,  kProdukt, kUmsatz, kGruppe,
                                            kKinder, kTermin,  kUrlaub, kZielPlan};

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

// ---- the texts of the findings

CStr Position(int i) { return CStr::CStr_FromInt(i + 1, "%d"); }

const CStr& Label(int type, int field) { return GlobalConstants::Get().FieldLabel(type, field); }

CStr CapacityText(int type) {
  return CStr("Die Kapazität der ") + DatabaseName(type) + CStr(" ist überschritten!");
}

CStr InvalidText(int type, int i) {
  return CStr("Der ") + Position(i) + CStr(". Datensatz der ") + DatabaseName(type) +
         CStr(" enthält unzulässige Daten!");
}

CStr DuplicateText(int type, const CStr& value, int field) {
  return CStr("Der Wert \"") + value + CStr("\" im Datenfeld \"") + Label(type, field) +
         CStr("\" der ") + DatabaseName(type) + CStr("\nist mehrfach vergeben!");
}

CStr LinkText(int type, int i, int field, const CStr& value, int targetType) {
  return CStr("Der ") + Position(i) + CStr(". Datensatz der ") + DatabaseName(type) +
         CStr(" enthält im Datenfeld \"") + Label(type, field) + CStr("\" mit\ndem Wert \"") +
         value + CStr("\" eine ungültige Verknüpfung zur ") + DatabaseName(targetType) + CStr("!");
}

CStr SameDayText(const CStr& kundenNr, const CDatum& date) {
  return CStr("Für die Kundennummer \"") + kundenNr + CStr("\" sind am ") +
         date.Format("%d.%m.%Y") + CStr(" mehrfach Termine vorhanden!");
}

CStr MonthPlanText(int type, int i) {
  return CStr("Die Monatsplanung im ") + Position(i) + CStr(". Datensatz der ") +
         DatabaseName(type) + CStr(" ist unzulässig oder\nder Zielname doppelt vergeben!");
}

// ---- the sinks of the tests' outcomes

// Shows each finding in a box, its text built only then; OK goes on, any
// other answer stops the run.
class FindingBoxes {
 public:
  void SetDatabase(int type) { type_ = type; }
  bool Passed() const { return passed_; }

  template <typename MakeText>
  bool Report(bool fault, MakeText makeText) {
    if (!fault) return true;
    const CStr caption = CStr("Überprüfung der ") + DatabaseName(type_) + CStr(" ...");
    const PromptAnswer answer = Platform::GetPrompts().Ask(
        makeText() + kContinueText, caption, PromptIcon::Error, PromptButtons::OkCancel);
    if (answer != PromptAnswer::Ok) return false;
    passed_ = false;
    return true;
  }

 private:
  int type_ = 0;
  bool passed_ = true;
};

// Shows nothing and stops the run at the first finding.
struct FaultProbe {
  template <typename MakeText>
  bool Report(bool fault, MakeText /*makeText*/) const {
    return !fault;
  }
};

}  // namespace

IntegrityCheck::IntegrityCheck(const CDatabaseData& set)
    : IntegrityCheck(set, kChunkRecords, kThreadedFrom) {}

IntegrityCheck::IntegrityCheck(const CDatabaseData& set, int chunkRecords, int threadedFrom)
    : set_(set), chunkRecords_(std::max(chunkRecords, 1)), threadedFrom_(threadedFrom) {}

bool IntegrityCheck::Run() {
  lookups_.emplace(set_, IntegrityLookups::Deferred{});
  return IsClean() || ShowFindings();
}

// Only the products' look-up is built: the customers' numbers are asked of
// their search and the appointment days are collected only for a sale booked
// at one.
bool IntegrityCheck::RunOnSales(std::span<const CUmsatz> sales) {
  lookups_.emplace(set_, IntegrityLookups::Deferred{});
  lookups_->BuildPart(IntegrityLookups::kProduktPart);
  FaultProbe probe;
  const bool clean = CapacitiesFit() && std::all_of(sales.begin(), sales.end(), [&](const CUmsatz& sale) {
                       return sale.IsValid() && Test(probe, sale, 0);
                     });
  return clean || Run();
}

// Builds the look-ups on the way: on threads, as the first stage.
bool IntegrityCheck::IsClean() {
  const std::vector<Chunk> chunks = Chunks();
  const bool fits = CapacitiesFit();
  const auto checkChunk = [&](int index) {
    const Chunk& chunk = chunks[static_cast<std::size_t>(index)];
    FaultProbe probe;
    return WithSlot(chunk.type, [&](const auto& slot) {
      return CheckRecords(probe, slot, chunk.from, chunk.to);
    });
  };
  const int count = static_cast<int>(chunks.size());
  if (fits && RecordCount() >= threadedFrom_) {
    return ParallelTasks::AllPass({IntegrityLookups::kPartCount, count}, [&](int stage, int index) {
      if (stage == 1) return checkChunk(index);
      lookups_->BuildPart(index);
      return true;
    });
  }
  for (int part = 0; part < IntegrityLookups::kPartCount; ++part) lookups_->BuildPart(part);
  if (!fits) return false;
  for (int i = 0; i < count; ++i) {
    if (!checkChunk(i)) return false;
  }
  return true;
}

std::vector<IntegrityCheck::Chunk> IntegrityCheck::Chunks() const {
  std::vector<Chunk> chunks;
  for (const int type : kCheckOrder) {
    const int count = RecordCount(type);
    for (int from = 0; from < count; from += chunkRecords_) {
      chunks.push_back({type, from, std::min(from + chunkRecords_, count)});
    }
  }
  return chunks;
}

bool IntegrityCheck::CapacitiesFit() const {
  FaultProbe probe;
  return std::all_of(kCheckOrder.begin(), kCheckOrder.end(), [&](int type) {
    return WithSlot(type, [&](const auto& slot) { return CheckCapacity(probe, slot); });
  });
}

int IntegrityCheck::RecordCount(int type) const {
  int count = 0;
  WithSlot(type, [&](const auto& slot) {
    count = slot.GetCount();
    return true;
  });
  return count;
}

int IntegrityCheck::RecordCount() const {
  int total = 0;
  for (const int type : kCheckOrder) total += RecordCount(type);
  return total;
}

bool IntegrityCheck::ShowFindings() const {
  FindingBoxes boxes;
  for (const int type : kCheckOrder) {
    boxes.SetDatabase(type);
    const bool goOn = WithSlot(type, [&](const auto& slot) {
      return CheckCapacity(boxes, slot) && CheckRecords(boxes, slot, 0, slot.GetCount());
    });
    if (!goOn) return false;
  }
  return boxes.Passed();
}

template <typename F>
bool IntegrityCheck::WithSlot(int type, F f) const {
  bool result = true;
  record_kinds::Visit(type, [&](auto kind) {
    if constexpr (record_kinds::kStored<kind.value>) result = f(RecordKind<kind.value>::Slot(set_));
  });
  return result;
}

template <typename Sink, typename T>
bool IntegrityCheck::CheckCapacity(Sink& sink, const CRecordSlot<T>& slot) const {
  constexpr int type = T::kRecordType;
  return sink.Report(slot.GetCount() > DatabaseCapacities[type], [&] { return CapacityText(type); });
}

template <typename Sink, typename T>
bool IntegrityCheck::CheckRecords(Sink& sink, const CRecordSlot<T>& slot, int from, int to) const {
  for (int i = from; i < to; ++i) {
    const T& record = slot.At(i);
    if (!sink.Report(!record.IsValid(), [&] { return InvalidText(T::kRecordType, i); })) {
      return false;
    }
    if (!Test(sink, record, i)) return false;
  }
  return true;
}

// ---- the tests of each database after the validity test

template <typename Sink>
bool IntegrityCheck::Test(Sink& sink, const CKunde& kunde, int i) const {
  const int partner = kunde.GetPartnerNr();
  return sink.Report(i > 0 && kunde.GetKundenNr() == set_.Kunden.At(i - 1).GetKundenNr(),
                     [&] {
                       return DuplicateText(kKunde, kunde.GetFieldText(kKundeNrField),
                                            kKundeNrField);
                     }) &&
         sink.Report(partner != 0 && !lookups_->HasKunde(partner), [&] {
           return LinkText(kKunde, i, kKundePartnerField, kunde.GetFieldText(kKundePartnerField),
                           kKunde);
         });
}

template <typename Sink>
bool IntegrityCheck::Test(Sink& sink, const CProdukt& produkt, int i) const {
  return sink.Report(i > 0 && produkt.GetBestellNr() == set_.Produkte.At(i - 1).GetBestellNr(),
                     [&] {
                       return DuplicateText(kProdukt, produkt.GetBestellNr(),
                                            kProduktBestellNrField);
                     }) &&
         sink.Report(!lookups_->HasGruppe(produkt.GetGruppenNr()), [&] {
           return LinkText(kProdukt, i, kProduktGruppeField,
                           produkt.GetFieldText(kProduktGruppeField), kGruppe);
         });
}

template <typename Sink>
bool IntegrityCheck::Test(Sink& sink, const CUmsatz& umsatz, int i) const {
  const CDatum& termin = umsatz.GetTerminDatum();
  return CustomerLink(sink, i, umsatz) &&
         sink.Report(!lookups_->HasProdukt(umsatz.GetBestellNr()),
                     [&] {
                       return LinkText(kUmsatz, i, kUmsatzBestellNrField, umsatz.GetBestellNr(),
                                       kProdukt);
                     }) &&
         sink.Report(termin.IsValid() && !lookups_->HasTerminOnDay(umsatz.GetKundenNr(), termin),
                     [&] {
                       return LinkText(kUmsatz, i, kUmsatzTerminField,
                                       umsatz.GetFieldText(kUmsatzTerminField), kTermin);
                     });
}

template <typename Sink>
bool IntegrityCheck::Test(Sink& sink, const CGruppe& gruppe, int i) const {
  return sink.Report(i > 0 && gruppe.GetGruppenNr() == set_.Gruppen.At(i - 1).GetGruppenNr(),
                     [&] {
                       return DuplicateText(kGruppe, gruppe.GetFieldText(kGruppeNrField),
                                            kGruppeNrField);
                     });
}

template <typename Sink>
bool IntegrityCheck::Test(Sink& sink, const CKinder& kind, int i) const {
  const int own = kind.GetKindKundenNr();
  const auto ownText = [&] { return kind.GetFieldText(kKinderOwnNrField); };
  return CustomerLink(sink, i, kind) &&
         sink.Report(own != 0 && !lookups_->HasKunde(own),
                     [&] { return LinkText(kKinder, i, kKinderOwnNrField, ownText(), kKunde); }) &&
         sink.Report(own != 0 && lookups_->CountOwnNumber(own) > 1,
                     [&] { return DuplicateText(kKinder, ownText(), kKinderOwnNrField); });
}

template <typename Sink>
bool IntegrityCheck::Test(Sink& sink, const CTermin& termin, int i) const {
  const CDatum day = termin.GetDatum().GetDatePart();
  return CustomerLink(sink, i, termin) &&
         sink.Report(i > 0 && day.IsValid() &&
                         termin.GetKundenNr() == set_.Termine.At(i - 1).GetKundenNr() &&
                         day == set_.Termine.At(i - 1).GetDatum().GetDatePart(),
                     [&] { return SameDayText(termin.GetFieldText(kKundeNrField), day); }) &&
         GroupLinks(sink, kTermin, i, termin.GetGruppenNummern(), kTerminGruppenField);
}

template <typename Sink>
bool IntegrityCheck::Test(Sink& sink, const CUrlaub& urlaub, int i) const {
  return CustomerLink(sink, i, urlaub);
}

template <typename Sink>
bool IntegrityCheck::Test(Sink& sink, const CZielPlan& plan, int i) const {
  const int first = lookups_->FirstOfName(i);
  const CDatum expected = set_.ZielPlaene.At(first).GetZeitraum().From.AddMonths(i - first);
  return sink.Report(!(plan.GetMonat() == expected),
                     [&] { return MonthPlanText(kZielPlan, i); }) &&
         (plan.HasAlleGruppen() ||
          GroupLinks(sink, kZielPlan, i, plan.GetGruppenNummern(), kZielPlanGruppenField));
}

template <typename Sink, typename T>
bool IntegrityCheck::CustomerLink(Sink& sink, int i, const T& record) const {
  return sink.Report(!lookups_->HasKunde(record.GetKundenNr()), [&] {
    return LinkText(T::kRecordType, i, kKundeNrField, record.GetFieldText(kKundeNrField), kKunde);
  });
}

template <typename Sink, typename List>
bool IntegrityCheck::GroupLinks(Sink& sink, int type, int i, const List& numbers,
                                int labelField) const {
  for (const short number : numbers) {
    if (!sink.Report(!lookups_->HasGruppe(number), [&] {
          return LinkText(type, i, labelField, CStr::CStr_FromInt(number, "%d"), kGruppe);
        })) {
      return false;
    }
  }
  return true;
}
