#include "DataGenerator.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <unordered_set>
#include <utility>
#include <vector>

#include "GeneratorTexts.h"
#include "SplitMix64.h"
#include "database/slots/DatabaseFlags.h"

namespace texts = generator_texts;

// ---------------------------------------------------------------------------
// Scales

DataScale DataScale::Small() { return {500, 5000, 1000, 300, 20, 200, 100, 2, 12}; }

DataScale DataScale::Large() { return {10000, 200000, 20000, 3000, 200, 4000, 2000, 10, 12}; }

DataScale DataScale::ExtraLarge() {
  return {90000, 1000000, 100000, 15000, 1000, 20000, 10000, 50, 12};
}

std::optional<DataScale> DataScale::ByName(std::string_view name) {
  if (name == "S") return Small();
  if (name == "L") return Large();
  if (name == "XL") return ExtraLarge();
  return std::nullopt;
}

namespace {

constexpr int kFirstKundenNr = 10000;
constexpr int kKundenNrCount = 90000;  // 10000 .. 99999
constexpr int kMaxGruppen = 9999;

// The day table runs from six years before today to half a year after it.
constexpr int kHistoryDays = 6 * 365 + 1;
constexpr int kFutureDays = 180;
constexpr int kToday = kHistoryDays;
constexpr int kLastDay = kHistoryDays + kFutureDays;

// The customer statuses: share of the customers in percent and how active
// such a customer is (relative weight for appointments, sales and vacations).
struct StatusShare {
  int flag;
  int percent;
  int activity;
};
constexpr StatusShare kStatuses[] = {
    {1, 3, 40},    {2, 30, 40},   {4, 12, 10},  {8, 12, 20},   {16, 12, 10},
    {32, 6, 3},    {64, 3, 15},   {128, 8, 3},  {256, 4, 5},   {512, 2, 1},
    {1024, 2, 30}, {2048, 3, 15}, {4096, 2, 1}, {8192, 1, 10},
};

// Seasonal share of each month in a plan's targets, per 1200.
constexpr int kSeason[12] = {80, 90, 110, 110, 120, 90, 70, 80, 100, 110, 110, 130};

// Each database draws from its own stream of the seed.
enum Stream : std::uint64_t {
  kKundenStream = 1,
  kGruppenStream,
  kProdukteStream,
  kTermineStream,
  kUmsaetzeStream,
  kKinderStream,
  kUrlaubeStream,
  kZielPlaeneStream,
};

template <typename T>
void Install(CRecordSlot<T>& slot, std::vector<T>&& records) {
  const int count = static_cast<int>(records.size());
  slot.Clear();
  slot.SetUnreadable(false);
  slot.Adopt(std::move(records), count);
  slot.Sort();
}

std::uint64_t Key(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t bSpan,
                  std::uint64_t cSpan) {
  return (a * bSpan + b) * cSpan + c;
}

// FNV-1a: the same value for a text everywhere, unlike std::hash.
std::uint64_t TextHash(const std::string& text) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

// One generation: the records of all databases, built in order (groups and
// products first, then customers and what refers to them).
class Run {
 public:
  Run(std::uint64_t seed, const DataScale& scale, const CDatum& today)
      : seed_(seed), scale_(scale), todayYear_(today.GetYear()) {
    days_.reserve(kLastDay + 1);
    for (int i = 0; i <= kLastDay; ++i) days_.push_back(today.AddDays(i - kToday).GetDatePart());
    scale_.kunden = std::clamp(scale_.kunden, 0, kKundenNrCount);
    scale_.gruppen = std::clamp(scale_.gruppen, 0, kMaxGruppen);
    scale_.planMonate = std::clamp(scale_.planMonate, 1, CZielPlan::kMaxMonths);
  }

  void Generate() {
    MakeGruppen();
    MakeProdukte();
    MakeKunden();
    MakeTermine();
    MakeUmsaetze();
    MakeKinder();
    MakeUrlaube();
    MakeZielPlaene();
  }

  void InstallInto(CDatabaseSet& set) {
    Install(set.Kunden, std::move(kunden_));
    Install(set.Produkte, std::move(produkte_));
    Install(set.Umsaetze, std::move(umsaetze_));
    Install(set.Gruppen, std::move(gruppen_));
    Install(set.Kinder, std::move(kinder_));
    Install(set.Termine, std::move(termine_));
    Install(set.Urlaube, std::move(urlaube_));
    Install(set.ZielPlaene, std::move(zielPlaene_));
  }

 private:
  SplitMix64 StreamOf(Stream stream) const {
    return SplitMix64(SplitMix64::Mix(seed_ ^ (stream * 0xD1B54A32D192ED03ULL)));
  }

  // ---- groups and products

  void MakeGruppen() {
    SplitMix64 rng = StreamOf(kGruppenStream);
    const auto& names = texts::GroupNames();
    const auto& lines = texts::GroupLines();
    const int nNames = static_cast<int>(names.size());
    const int nLines = static_cast<int>(lines.size());
    gruppen_.reserve(static_cast<std::size_t>(scale_.gruppen));
    for (int i = 0; i < scale_.gruppen; ++i) {
      CGruppe gruppe;
      gruppe.SetGruppenNr(static_cast<short>(i + 1));
      CStr name = names[static_cast<std::size_t>(i % nNames)];
      const int round = i / nNames;
      if (round > 0) name += CStr(" ") + lines[static_cast<std::size_t>((round - 1) % nLines)];
      if (round > nLines) name += CStr::Format(" %d", (round - 1) / nLines + 1);
      gruppe.SetName(name);
      gruppe.SetStatus(rng.Percent(92) ? 1 : 2);
      gruppen_.push_back(std::move(gruppe));
    }
  }

  void MakeProdukte() {
    if (gruppen_.empty()) return;
    SplitMix64 rng = StreamOf(kProdukteStream);
    const int nGruppen = static_cast<int>(gruppen_.size());
    produkte_.reserve(static_cast<std::size_t>(std::max(scale_.produkte, 0)));
    int number = 100000;
    for (int i = 0; i < scale_.produkte; ++i) {
      number += rng.Between(1, 40);
      const texts::ProductType& type = rng.Pick(texts::ProductTypes());
      CProdukt produkt;
      produkt.SetBestellNr(CStr::Format("%06d", number));
      CStr name = type.name;
      if (rng.Percent(60)) name += CStr(" ") + rng.Pick(texts::ProductVariants());
      produkt.SetBezeichnung(name);
      produkt.SetInhalt(type.inhalt);
      produkt.SetStatus(rng.Percent(90) ? 1 : 2);
      // Every group gets a product before groups repeat.
      produkt.SetGruppenNr(static_cast<short>(i < nGruppen ? i + 1 : rng.Between(1, nGruppen)));
      const int cents = rng.Between(4, 89) * 100 + (rng.Percent(70) ? 90 : 50);
      produkt.SetVerkaufspreis(cents / 100.0);
      produkt.SetBasisvolumen(cents * 8 / 10 / 100.0);
      produkt.SetPunktewert(cents / 25 / 10.0);
      produkt.SetMwstSatz(type.name == CStr("Vitaminkapseln") ? 10.0f : 20.0f);
      produkt.SetVerbrauchsdauer(static_cast<short>(rng.Between(30, 180)));
      produkt.SetDemoEinheiten(rng.Percent(30) ? rng.Between(1, 5) : 0);
      produkte_.push_back(std::move(produkt));
    }
  }

  // ---- customers

  void MakeKunden() {
    SplitMix64 rng = StreamOf(kKundenStream);
    const std::vector<int> numbers = PickKundenNummern(rng, scale_.kunden);
    const int n = static_cast<int>(numbers.size());
    kunden_.reserve(numbers.size());
    for (int i = 0; i < n; ++i) {
      CKunde kunde = MakeKunde(rng, numbers[static_cast<std::size_t>(i)]);
      if (i + 1 < n && rng.Percent(12)) {
        // A couple, both customers, each the other's partner.
        CKunde partner = MakePartnerKunde(rng, numbers[static_cast<std::size_t>(i + 1)], kunde);
        kunde.SetPartnerNr(partner.GetKundenNr());
        partner.SetPartnerNr(kunde.GetKundenNr());
        AddKunde(std::move(kunde));
        AddKunde(std::move(partner));
        ++i;
      } else {
        if (rng.Percent(30)) SetInlinePartner(rng, kunde);
        AddKunde(std::move(kunde));
      }
    }
  }

  // n distinct customer numbers, ascending.
  static std::vector<int> PickKundenNummern(SplitMix64& rng, int n) {
    std::vector<int> numbers(kKundenNrCount);
    std::iota(numbers.begin(), numbers.end(), kFirstKundenNr);
    for (int i = 0; i < n; ++i) {
      std::swap(numbers[static_cast<std::size_t>(i)],
                numbers[static_cast<std::size_t>(i + rng.Below(kKundenNrCount - i))]);
    }
    numbers.resize(static_cast<std::size_t>(n));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }

  void AddKunde(CKunde&& kunde) {
    const int status = kunde.GetStatus();
    const auto share = std::find_if(std::begin(kStatuses), std::end(kStatuses),
                                    [status](const StatusShare& s) { return s.flag == status; });
    // Weights are whole numbers, so that picks do not depend on rounding.
    cumulativeWeight_ +=
        static_cast<std::uint64_t>(share->activity) * (5 + kunde.GetKundenNr() % 11);
    kundenWeights_.push_back(cumulativeWeight_);
    kunden_.push_back(std::move(kunde));
  }

  const StatusShare& PickStatus(SplitMix64& rng) const {
    int roll = rng.Below(100);
    for (const StatusShare& share : kStatuses) {
      if (roll < share.percent) return share;
      roll -= share.percent;
    }
    return kStatuses[1];
  }

  static CStr FirstName(SplitMix64& rng, int anrede) {
    if (anrede == 1 || (anrede == 2 && rng.Percent(30))) return rng.Pick(texts::MaleFirstNames());
    return rng.Pick(texts::FemaleFirstNames());
  }

  CDatum BirthdayAtAge(SplitMix64& rng, int minAge, int maxAge) const {
    const int year = todayYear_ - rng.Between(minAge, maxAge);
    const int month = rng.Between(1, 12);
    return CDatum(year, month, rng.Between(1, DaysInMonth(year, month)));
  }

  CKunde MakeKunde(SplitMix64& rng, int number) {
    CKunde kunde;
    kunde.SetKundenNr(number);
    const StatusShare& status = PickStatus(rng);
    kunde.SetStatus(status.flag);
    const int roll = rng.Below(100);
    const int anrede = roll < 82 ? 0 : (roll < 97 ? 1 : 2);
    kunde.SetAnrede(static_cast<std::int8_t>(anrede));
    if (anrede != 2 || rng.Percent(50)) kunde.SetVorname(FirstName(rng, anrede));
    kunde.SetNachname(rng.Pick(texts::LastNames()));
    if (anrede == 0 && rng.Percent(25)) kunde.SetGeburtsname(rng.Pick(texts::LastNames()));
    SetAddress(rng, kunde);
    if (rng.Percent(55)) kunde.SetEmail(MailAddress(rng, kunde));
    if (rng.Percent(85)) kunde.SetGeburtsdatum(BirthdayAtAge(rng, 18, 85));
    if (rng.Percent(60)) kunde.SetBeruf(rng.Pick(texts::Jobs()));
    if (rng.Percent(50)) kunde.SetKontakt(rng.Pick(texts::Contacts()));

    const int since =
        status.flag == 8 ? rng.Between(kToday - 180, kToday - 14) : rng.Between(0, kToday - 14);
    since_.push_back(since);
    kunde.SetKundeSeit(Day(since));
    if (rng.Percent(70)) kunde.SetLetzterKontakt(Day(rng.Between(since, kToday)));
    if (rng.Percent(30)) kunde.SetNaechsterKontakt(Day(rng.Between(kToday + 1, kToday + 90)));
    SetBusinessDates(rng, kunde, since, status.flag == 1);
    if (rng.Percent(15)) kunde.SetBemerkungen(rng.Pick(texts::CustomerRemarks()));
    if (rng.Percent(25)) FillSkinData(rng, kunde.GetSkinData());
    if (rng.Percent(15)) FillHealthData(rng, kunde.GetHealthData());
    return kunde;
  }

  CKunde MakePartnerKunde(SplitMix64& rng, int number, const CKunde& first) {
    CKunde partner = MakeKunde(rng, number);
    if (first.GetAnrede() < 2) {
      const int anrede = 1 - first.GetAnrede();
      partner.SetAnrede(static_cast<std::int8_t>(anrede));
      partner.SetVorname(FirstName(rng, anrede));
      if (anrede == 1) partner.SetGeburtsname(CStr());
    }
    if (rng.Percent(75)) partner.SetNachname(first.GetNachname());
    if (!partner.GetEmail().IsEmpty()) partner.SetEmail(MailAddress(rng, partner));
    return partner;
  }

  void SetInlinePartner(SplitMix64& rng, CKunde& kunde) const {
    const int anrede = kunde.GetAnrede() == 0 ? 1 : 0;
    kunde.SetPartnerAnrede(static_cast<std::int8_t>(anrede));
    kunde.SetPartnerVorname(FirstName(rng, anrede));
    kunde.SetPartnerNachname(rng.Percent(80) ? kunde.GetNachname() : rng.Pick(texts::LastNames()));
    if (rng.Percent(60)) kunde.SetPartnerGeburtsdatum(BirthdayAtAge(rng, 20, 85));
    if (rng.Percent(40)) kunde.SetHochzeitsdatum(BirthdayAtAge(rng, 1, 45));
  }

  static void SetAddress(SplitMix64& rng, CKunde& kunde) {
    CStr street = rng.Pick(texts::Streets()) + CStr::Format(" %d", rng.Between(1, 120));
    if (rng.Percent(10))
      street += CStr::Format("/%d/%d", rng.Between(1, 4), rng.Between(1, 24));
    else if (rng.Percent(8))
      street += CStr("a");
    kunde.SetStrasse(street);
    const texts::Town& town = rng.Pick(texts::Towns());
    kunde.SetPlz(town.plz);
    kunde.SetOrt(town.ort);
    kunde.SetGeheimnummern(rng.Percent(8) ? 1 : 0);
    if (rng.Percent(70))
      kunde.SetTelefon1(town.vorwahl + CStr::Format(" %d", rng.Between(20000, 9999999)));
    if (rng.Percent(75)) {
      kunde.SetTelefon2(rng.Pick(texts::MobilePrefixes()) +
                        CStr::Format(" %d", rng.Between(1000000, 9999999)));
    }
    if (rng.Percent(20)) {
      kunde.SetTelefon3(town.vorwahl +
                        CStr::Format(" %d-%d", rng.Between(100000, 999999), rng.Between(10, 99)));
    }
  }

  static CStr MailAddress(SplitMix64& rng, const CKunde& kunde) {
    CStr local = texts::MailPart(kunde.GetNachname());
    if (!kunde.GetVorname().IsEmpty())
      local = texts::MailPart(kunde.GetVorname()) + CStr(".") + local;
    if (rng.Percent(30)) local += CStr::Format("%d", rng.Between(1, 99));
    return local + CStr("@") + rng.Pick(texts::MailDomains());
  }

  void SetBusinessDates(SplitMix64& rng, CKunde& kunde, int since, bool businessPartner) const {
    if (!businessPartner && !rng.Percent(10)) return;
    const int ta = rng.Between(since, kToday);
    kunde.SetTaDatum(Day(ta));
    if (!businessPartner && !rng.Percent(40)) return;
    const int gv = rng.Between(ta, kToday);
    kunde.SetGvDatum(Day(gv));
    if (businessPartner) kunde.SetGpDatum(Day(rng.Between(gv, kToday)));
  }

  static void FillSkinData(SplitMix64& rng, CKundeSkinData& skin) {
    for (int i = rng.Between(2, 8); i > 0; --i) skin.SetMakeupFlag(rng.Below(78), true);
    for (int i = rng.Between(2, 8); i > 0; --i) skin.SetHautbildFlag(rng.Below(66), true);
    if (rng.Percent(40)) skin.SetNotiz(rng.Pick(texts::SkinNotes()));
  }

  static void FillHealthData(SplitMix64& rng, CKundeHealthData& health) {
    health.SetGroesse(static_cast<std::int16_t>(rng.Between(150, 195)));
    health.SetGewicht(static_cast<std::int16_t>(rng.Between(48, 110)));
    for (int i = rng.Between(2, 10); i > 0; --i) health.SetAussageFlag(rng.Below(100), true);
    for (int i = rng.Between(5, 20); i > 0; --i) {
      health.SetZaehler(rng.Below(79), static_cast<std::uint8_t>(rng.Between(1, 7)));
    }
    if (rng.Percent(30)) health.SetNotiz(rng.Pick(texts::HealthNotes()));
  }

  // A customer index, the more active customers more often.
  int PickKunde(SplitMix64& rng) const {
    const std::uint64_t roll = rng.Next() % cumulativeWeight_;
    const auto it = std::upper_bound(kundenWeights_.begin(), kundenWeights_.end(), roll);
    return static_cast<int>(it - kundenWeights_.begin());
  }

  // ---- appointments

  void MakeTermine() {
    if (kunden_.empty()) return;
    SplitMix64 rng = StreamOf(kTermineStream);
    const std::vector<int> counts = TerminCounts(rng);
    termine_.reserve(static_cast<std::size_t>(std::max(scale_.termine, 0)));
    for (std::size_t c = 0; c < counts.size(); ++c) {
      for (const int day : DistinctDays(rng, since_[c], kLastDay, counts[c])) {
        termine_.push_back(MakeTermin(rng, kunden_[c].GetKundenNr(), day));
        terminKunde_.push_back(static_cast<int>(c));
        terminTag_.push_back(day);
        if (termine_.back().GetStatus() == CTermin::kDone)
          doneTermine_.push_back(static_cast<int>(termine_.size() - 1));
      }
    }
  }

  // How many appointments each customer gets: weighted picks, at most one
  // appointment every other day of the customer's time.
  std::vector<int> TerminCounts(SplitMix64& rng) const {
    std::vector<int> counts(kunden_.size(), 0);
    for (int i = 0; i < scale_.termine; ++i) ++counts[static_cast<std::size_t>(PickKunde(rng))];
    int overflow = 0;
    for (std::size_t c = 0; c < counts.size(); ++c) {
      const int cap = (kLastDay - since_[c] + 1) / 2;
      if (counts[c] > cap) {
        overflow += counts[c] - cap;
        counts[c] = cap;
      }
    }
    // What did not fit goes round the customers that have room left.
    bool room = true;
    while (overflow > 0 && room) {
      room = false;
      for (std::size_t c = 0; c < counts.size() && overflow > 0; ++c) {
        if (counts[c] < (kLastDay - since_[c] + 1) / 2) {
          ++counts[c];
          --overflow;
          room = true;
        }
      }
    }
    return counts;
  }

  // n distinct day indices from first to last (n at most half of them).
  static std::vector<int> DistinctDays(SplitMix64& rng, int first, int last, int n) {
    std::vector<int> days;
    days.reserve(static_cast<std::size_t>(n));
    while (static_cast<int>(days.size()) < n) {
      const int day = rng.Between(first, last);
      if (std::find(days.begin(), days.end(), day) == days.end()) days.push_back(day);
    }
    return days;
  }

  CTermin MakeTermin(SplitMix64& rng, int kundenNr, int day) const {
    CTermin termin;
    termin.SetKundenNr(kundenNr);
    int status = 0;
    if (day < kToday)
      status = rng.Percent(85) ? CTermin::kDone : CTermin::kExpired;
    else
      status = rng.Percent(60) ? CTermin::kFixed : CTermin::kPlanned;
    termin.SetStatus(status);
    CDatum datum = Day(day);
    // A planned appointment has a day but no time yet.
    if (status != CTermin::kPlanned)
      datum.SetTimeOfDay(rng.Between(9, 19), rng.Percent(50) ? 0 : 30, 0);
    termin.SetDatum(datum);
    termin.SetThema(rng.Pick(texts::Topics()));
    termin.SetGruppenNummern(GroupList(rng, rng.Between(0, 3)));
    if (rng.Percent(10)) termin.SetBemerkungen(rng.Pick(texts::AppointmentRemarks()));
    return termin;
  }

  // Up to n distinct existing group numbers, ascending.
  CShortArray GroupList(SplitMix64& rng, int n) const {
    CShortArray list;
    const int nGruppen = static_cast<int>(gruppen_.size());
    n = std::min(n, nGruppen);
    while (list.GetSize() < n) {
      const auto number = static_cast<short>(rng.Between(1, nGruppen));
      if (std::find(list.begin(), list.end(), number) == list.end()) list.Add(number);
    }
    std::sort(list.begin(), list.end());
    return list;
  }

  // ---- sales

  void MakeUmsaetze() {
    if (kunden_.empty() || produkte_.empty()) return;
    SplitMix64 rng = StreamOf(kUmsaetzeStream);
    const auto target = static_cast<std::size_t>(std::max(scale_.umsaetze, 0));
    umsaetze_.reserve(target);
    // No two sales of one customer, product and day: the sort order is total.
    std::unordered_set<std::uint64_t> seen;
    seen.reserve(target);
    while (umsaetze_.size() < target) {
      if (!doneTermine_.empty() && rng.Percent(75)) {
        // Several products sold at one appointment.
        const auto termin = static_cast<std::size_t>(rng.Pick(doneTermine_));
        const int kunde = terminKunde_[termin];
        for (int n = rng.Between(1, 4); n > 0 && umsaetze_.size() < target; --n) {
          AddUmsatz(rng, seen, kunde, terminTag_[termin], &termine_[termin].GetDatum());
        }
      } else {
        // A reorder without appointment.
        const int kunde = PickKunde(rng);
        AddUmsatz(rng, seen, kunde, rng.Between(since_[static_cast<std::size_t>(kunde)], kToday),
                  nullptr);
      }
    }
  }

  // A product of the customer's usual ones, or now and then any product.
  int PickProdukt(SplitMix64& rng, int kunde) const {
    const auto nProdukte = static_cast<std::uint64_t>(produkte_.size());
    if (!rng.Percent(65)) return static_cast<int>(rng.Next() % nProdukte);
    const std::uint64_t usual =
        static_cast<std::uint64_t>(kunde) * 8 + static_cast<std::uint64_t>(rng.Below(5));
    return static_cast<int>(SplitMix64::Mix(seed_ ^ SplitMix64::Mix(usual)) % nProdukte);
  }

  void AddUmsatz(SplitMix64& rng, std::unordered_set<std::uint64_t>& seen, int kunde, int day,
                 const CDatum* termin) {
    const int produkt = PickProdukt(rng, kunde);
    if (!seen.insert(Key(static_cast<std::uint64_t>(kunde), static_cast<std::uint64_t>(produkt),
                         static_cast<std::uint64_t>(day), produkte_.size(), kLastDay + 1))
             .second) {
      return;
    }
    const CProdukt& p = produkte_[static_cast<std::size_t>(produkt)];
    CUmsatz umsatz;
    umsatz.SetKundenNr(kunden_[static_cast<std::size_t>(kunde)].GetKundenNr());
    if (termin != nullptr) umsatz.SetTerminDatum(*termin);
    umsatz.SetKaufDatum(Day(day));
    umsatz.SetBestellNr(p.GetBestellNr());
    umsatz.SetEinheiten(rng.Percent(80) ? 1 : rng.Between(2, 3));
    const auto cents = static_cast<int>(p.GetVerkaufspreis() * 100.0 + 0.5);
    umsatz.SetVerkaufsPreis((rng.Percent(10) ? cents * 9 / 10 : cents) / 100.0);
    umsatz.SetVerbrauchsDauer(p.GetVerbrauchsdauer());
    umsatz.SetBetragErhalten(day < kToday - 14 ? rng.Percent(97) : rng.Percent(60));
    if (rng.Percent(4)) umsatz.SetBemerkungen(rng.Pick(texts::SaleRemarks()));
    umsaetze_.push_back(std::move(umsatz));
  }

  // ---- children

  void MakeKinder() {
    if (kunden_.empty()) return;
    SplitMix64 rng = StreamOf(kKinderStream);
    const int nKunden = static_cast<int>(kunden_.size());
    kinder_.reserve(static_cast<std::size_t>(std::max(scale_.kinder, 0)));
    // Own customer numbers come from a shuffled pool, so none is used twice.
    std::vector<int> pool(kunden_.size());
    std::iota(pool.begin(), pool.end(), 0);
    int poolNext = 0;
    std::unordered_set<std::uint64_t> names;
    for (int i = 0; i < scale_.kinder; ++i) {
      const int parent = rng.Below(nKunden);
      const CKunde& kunde = kunden_[static_cast<std::size_t>(parent)];
      CKinder kind;
      kind.SetKundenNr(kunde.GetKundenNr());
      int own = 0;
      while (own == 0 && poolNext < nKunden && rng.Percent(20)) {
        const int pick = poolNext + rng.Below(nKunden - poolNext);
        std::swap(pool[static_cast<std::size_t>(poolNext)], pool[static_cast<std::size_t>(pick)]);
        const int candidate =
            kunden_[static_cast<std::size_t>(pool[static_cast<std::size_t>(poolNext++)])]
                .GetKundenNr();
        if (candidate != kunde.GetKundenNr() && candidate != kunde.GetPartnerNr()) own = candidate;
      }
      if (own != 0) {
        kind.SetKindKundenNr(own);
      } else {
        SetChildData(rng, names, parent, kind);
      }
      kinder_.push_back(std::move(kind));
    }
  }

  void SetChildData(SplitMix64& rng, std::unordered_set<std::uint64_t>& names, int parent,
                    CKinder& kind) const {
    const CKunde& kunde = kunden_[static_cast<std::size_t>(parent)];
    const CStr nachname = rng.Percent(85) ? kunde.GetNachname() : rng.Pick(texts::LastNames());
    // Siblings get different first names.
    CStr vorname;
    for (int attempt = 0; attempt < 20; ++attempt) {
      vorname = FirstName(rng, rng.Percent(50) ? 0 : 1);
      const std::uint64_t key = SplitMix64::Mix(static_cast<std::uint64_t>(parent)) ^
                                TextHash(vorname.Bytes() + "|" + nachname.Bytes());
      if (names.insert(key).second) break;
    }
    kind.SetKindVorname(vorname);
    kind.SetKindNachname(nachname);
    if (rng.Percent(80)) kind.SetGeburtsdatum(BirthdayAtAge(rng, 0, 30));
    if (rng.Percent(10)) kind.SetBemerkungen(rng.Pick(texts::ChildRemarks()));
  }

  // ---- vacations

  void MakeUrlaube() {
    if (kunden_.empty()) return;
    SplitMix64 rng = StreamOf(kUrlaubeStream);
    const auto target = static_cast<std::size_t>(std::max(scale_.urlaube, 0));
    urlaube_.reserve(target);
    std::unordered_set<std::uint64_t> seen;
    while (urlaube_.size() < target) {
      const int kunde = PickKunde(rng);
      const int first = std::max(since_[static_cast<std::size_t>(kunde)], kToday - 3 * 365);
      const int departure = rng.Between(first, kLastDay - 21);
      if (!seen.insert(Key(static_cast<std::uint64_t>(kunde), static_cast<std::uint64_t>(departure),
                           0, kLastDay + 1, 1))
               .second) {
        continue;
      }
      CUrlaub urlaub;
      urlaub.SetKundenNr(kunden_[static_cast<std::size_t>(kunde)].GetKundenNr());
      urlaub.SetAbreise(Day(departure));
      urlaub.SetRueckkunft(Day(departure + rng.Between(2, 21)));
      urlaub.SetReiseziel(rng.Pick(texts::Destinations()));
      if (rng.Percent(10)) urlaub.SetBemerkungen(rng.Pick(texts::VacationRemarks()));
      urlaube_.push_back(std::move(urlaub));
    }
  }

  // ---- target plans

  void MakeZielPlaene() {
    SplitMix64 rng = StreamOf(kZielPlaeneStream);
    const auto& names = texts::PlanNames();
    const int nNames = static_cast<int>(names.size());
    zielPlaene_.reserve(static_cast<std::size_t>(std::max(scale_.ZielPlanRecords(), 0)));
    const CDatum thisMonth = Day(kToday).FirstOfMonth();
    for (int plan = 0; plan < scale_.zielPlaene; ++plan) {
      const CDatum start = thisMonth.AddMonths(rng.Between(-36, 3));
      // Unique names: the base names differ within a round, the rounds by their number.
      CStr name =
          names[static_cast<std::size_t>(plan % nNames)] + CStr::Format(" %d", start.GetYear());
      if (plan >= nNames) name += CStr::Format(" (%d)", plan / nNames + 1);
      // The first plan covers all groups and the second a list of them; the others vary.
      const bool alle = gruppen_.empty() || plan == 0 || (plan > 1 && rng.Percent(40));
      MakePlan(rng, name, start, alle);
    }
  }

  void MakePlan(SplitMix64& rng, const CStr& name, const CDatum& start, bool alle) {
    CZielPlan head(Day(kToday));
    head.SetName(name);
    head.SetZeitraum(CDateWindow(start, start.AddMonths(scale_.planMonate - 1).LastOfMonth()));
    head.SetAlleGruppen(alle ? 1 : 0);
    if (!alle) head.SetGruppenNummern(GroupList(rng, rng.Between(1, 5)));
    const int umsatzZiel = rng.Between(20, 150) * 1000;
    head.SetUmsatzZiel(umsatzZiel);
    head.SetTerminZiel(rng.Between(60, 250));
    head.SetNeukundenZiel(rng.Between(10, 60));
    head.SetPartnerZiel(rng.Between(1, 12));
    if (rng.Percent(30)) head.SetPlanBemerkungen(rng.Pick(texts::PlanRemarks()));
    for (int m = 0; m < scale_.planMonate; ++m) {
      CZielPlan month = head;
      const CDatum monat = start.AddMonths(m);
      const int share = kSeason[monat.GetMonth() - 1];
      month.SetMonat(monat);
      month.SetUmsatz(CZielPlan::kPlan, umsatzZiel * share / 1200);
      month.SetAnzahl(CZielPlan::kTermine, CZielPlan::kPlan, head.GetTerminZiel() * share / 1200);
      month.SetAnzahl(CZielPlan::kNeukunden, CZielPlan::kPlan,
                      head.GetNeukundenZiel() * share / 1200);
      month.SetAnzahl(CZielPlan::kPartner, CZielPlan::kPlan,
                      (head.GetPartnerZiel() * share + 600) / 1200);
      month.SetEvents(texts::MonthEvents(monat.GetMonth()));
      if (rng.Percent(10)) month.SetMonatsBemerkungen(CStr("Urlaub der Gruppenleiterin"));
      zielPlaene_.push_back(std::move(month));
    }
  }

  const CDatum& Day(int index) const { return days_[static_cast<std::size_t>(index)]; }

  std::uint64_t seed_;
  DataScale scale_;
  int todayYear_;
  std::vector<CDatum> days_;

  std::vector<CGruppe> gruppen_;
  std::vector<CProdukt> produkte_;
  std::vector<CKunde> kunden_;
  std::vector<int> since_;                    // first day of each customer
  std::vector<std::uint64_t> kundenWeights_;  // running sum of the activity weights
  std::uint64_t cumulativeWeight_ = 0;
  std::vector<CTermin> termine_;
  std::vector<int> terminKunde_;  // customer index of each appointment
  std::vector<int> terminTag_;    // day index of each appointment
  std::vector<int> doneTermine_;  // appointments that took place
  std::vector<CUmsatz> umsaetze_;
  std::vector<CKinder> kinder_;
  std::vector<CUrlaub> urlaube_;
  std::vector<CZielPlan> zielPlaene_;
};

}  // namespace

// ---------------------------------------------------------------------------
// Generator

DataGenerator::DataGenerator(std::uint64_t seed, const DataScale& scale, const CDatum& today)
    : seed_(seed), scale_(scale), today_(today.GetDatePart()) {}

void DataGenerator::Fill(CDatabaseSet& set) const {
  Run run(seed_, scale_, today_);
  run.Generate();
  run.InstallInto(set);
}

bool DataGenerator::WriteFiles(const std::string& dir) const {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  CDatabaseSet set;
  set.SetProgramDir(dir);
  Fill(set);
  return set.SaveDatabases(kDbAll);
}
