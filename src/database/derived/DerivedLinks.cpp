#include "database/derived/DerivedLinks.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/derived/DerivedChanges.h"
#include "database/derived/DerivedValues.h"
#include "database/slots/CDatabaseData.h"
#include "database/slots/KundeCursor.h"
#include "database/slots/ProduktIndex.h"
#include "database/slots/SlotQueries.h"
#include "database/threads/ParallelChunks.h"
#include "records/Rounding.h"
#include "text/TextCopies.h"

namespace derived_links {
namespace {

// The record at the index, or an empty record of the slot's kind when the
// index is -1: what a link to a missing record copies.
template <typename Slot>
const auto& RecordOrEmpty(const Slot& slot, int index) {
  using Record = std::remove_cvref_t<decltype(slot.At(0))>;
  static const Record empty{};
  return slot.IsIndex(index) ? slot.At(index) : empty;
}

// Finds customers one at a time, as KundeIndex does for a pass over many.
struct KundeSearch {
  const CKundeArray& kunden;
  int Find(int kundenNr) const { return kunden.FindByNumber(kundenNr); }
};

template <typename Kunden>
const CKunde& KundeOrEmpty(const CKundeArray& kunden, const Kunden& index, int kundenNr) {
  return RecordOrEmpty(kunden, index.Find(kundenNr));
}

const CStr& GruppenName(const CGruppeArray& gruppen, short gruppenNr) {
  return RecordOrEmpty(gruppen, gruppen.FindByNumber(gruppenNr)).GetName();
}

// The group names parallel to the numbers; empty for a missing group.
CStringArrayEx GruppenNamen(const CGruppeArray& gruppen, const CShortArray& nummern) {
  CStringArrayEx namen;
  namen.reserve(nummern.size());
  for (short nr : nummern) namen.Add(GruppenName(gruppen, nr));
  return namen;
}

// Finds products one at a time, as ProduktIndex does for a pass over many.
struct ProduktSearch {
  const CProduktArray& produkte;
  int Find(const CStr& bestellNr) const { return produkte.FindByNumber(bestellNr); }
};

// Salutation and names of the customer: the head after the status.
template <typename R>
void CopyHeadNames(R& record, const CKunde& kunde) {
  record.SetAnrede(kunde.GetAnrede());
  record.SetVorname(kunde.GetVorname());
  record.SetNachname(kunde.GetNachname());
}

template <typename R>
void CopyHead(R& record, const CKunde& kunde) {
  record.SetKundenStatus(kunde.GetStatus());
  CopyHeadNames(record, kunde);
}

// The partner's data when the partner is a customer of its own; a missing
// partner keeps its number and empties the rest.
template <typename Kunden>
void LinkPartner(CKunde& kunde, const CKundeArray& kunden, const Kunden& kundeIndex) {
  const int partnerNr = kunde.GetPartnerNr();
  if (partnerNr == 0) return;
  const int index = kundeIndex.Find(partnerNr);
  if (kunden.IsIndex(index)) {
    kunde.CopyPartnerData(kunden.At(index));
    return;
  }
  CKunde missing;
  missing.SetKundenNr(partnerNr);
  kunde.CopyPartnerData(missing);
}

void LinkTermineUndUrlaube(CKunde& kunde, const CDatabaseData& set, const CDatum& today) {
  const int nr = kunde.GetKundenNr();
  kunde.SetLetzterTermin(set.Termine.GetLatestDate(nr, CTermin::kDone));
  kunde.SetFixierterTermin(set.Termine.GetEarliestDate(nr, CTermin::kFixed));
  kunde.SetGeplanterTermin(set.Termine.GetEarliestDate(nr, CTermin::kPlanned));
  kunde.SetLetzterUrlaub(set.Urlaube.GetLastVacation(nr, today));
  kunde.SetNaechsterUrlaub(set.Urlaube.GetNextVacation(nr, today));
}

// Linking a customer or an appointment looks up several records: worth a
// thread from a few thousand on.
constexpr std::size_t kLinksPerThread = 2048;

// Calls link(record) for each record of the slot, in parallel chunks. The
// link may only change the record it is given.
template <typename Slot, typename Link>
void LinkEach(Slot& slot, Link link) {
  parallel_chunks::ForEachChunk(
      static_cast<std::size_t>(slot.GetCount()),
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) link(slot.At(static_cast<int>(i)));
      },
      kLinksPerThread);
}

// A customer's partner copy reads only the partner's own fields, which no
// customer's link changes.
void LinkKunden(CDatabaseData& set, const KundeIndex& kunden, const CDatum& today) {
  LinkEach(set.Kunden, [&](CKunde& kunde) {
    LinkPartner(kunde, set.Kunden, kunden);
    LinkTermineUndUrlaube(kunde, set, today);
  });
}

void LinkProdukt(CProdukt& produkt, const CGruppeArray& gruppen) {
  produkt.SetGruppenName(GruppenName(gruppen, produkt.GetGruppenNr()));
  produkt.SetDemoWert(RoundAmount(produkt.GetDemoEinheiten(), produkt.GetVerkaufspreis()));
}

void LinkProdukte(CDatabaseData& set) {
  for (int i = 0; i < set.Produkte.GetCount(); ++i) LinkProdukt(set.Produkte.At(i), set.Gruppen);
}

// The texts a sale copies, each copied as any text is.
struct PlainCopies {
  CStr Vorname(const CStr& text) { return text; }
  CStr Nachname(const CStr& text) { return text; }
  CStr Artikel(int, const CStr& text) { return text; }
  CStr Gruppe(int, const CStr& text) { return text; }
};

// The texts a chunk of sales copies while other chunks copy the same ones
// (see TextCopies): the names of the customer at hand (the sales lie by
// customer) and each product's name and group name, by product index.
class ChunkCopies {
 public:
  explicit ChunkCopies(int produkte)
      : artikel_(static_cast<std::size_t>(produkte) + 1),
        gruppe_(static_cast<std::size_t>(produkte) + 1) {}
  CStr Vorname(const CStr& text) { return vorname_.Copy(text); }
  CStr Nachname(const CStr& text) { return nachname_.Copy(text); }
  CStr Artikel(int produkt, const CStr& text) { return artikel_[Place(produkt)].Copy(text); }
  CStr Gruppe(int produkt, const CStr& text) { return gruppe_[Place(produkt)].Copy(text); }

 private:
  static std::size_t Place(int produkt) { return static_cast<std::size_t>(produkt + 1); }

  TextCopies vorname_;
  TextCopies nachname_;
  std::vector<TextCopies> artikel_;  // by product index + 1; first: no product
  std::vector<TextCopies> gruppe_;
};

// Sets a text of the sale to the linked one unless it shares its bytes
// already (as after an earlier link). Telling that takes no look at the
// bytes, which at a start, when every sale takes its texts for the first
// time, would cost a trip to the memory for each; equal bytes of its own are
// replaced by the shared ones.
template <typename Set, typename Copy>
void LinkText(const CStr& held, const CStr& linked, Set set, Copy copy) {
  if (&held.Bytes() != &linked.Bytes()) set(copy(linked));
}

// kunden and produkte find the sale's customer and product; the sale holds
// the customer status in its own status field.
template <typename Kunden, typename Produkte, typename Copies>
void LinkUmsatz(CUmsatz& sale, const CDatabaseData& set, const Produkte& produkte,
                Kunden& kunden, Copies& copies) {
  const CKunde& kunde = RecordOrEmpty(set.Kunden, kunden.Find(sale.GetKundenNr()));
  sale.SetStatus(kunde.GetStatus());
  sale.SetAnrede(kunde.GetAnrede());
  LinkText(sale.GetVorname(), kunde.GetVorname(), [&](CStr&& t) { sale.SetVorname(std::move(t)); },
           [&](const CStr& t) { return copies.Vorname(t); });
  LinkText(sale.GetNachname(), kunde.GetNachname(),
           [&](CStr&& t) { sale.SetNachname(std::move(t)); },
           [&](const CStr& t) { return copies.Nachname(t); });
  const int index = produkte.Find(sale.GetBestellNr());
  const CProdukt& produkt = RecordOrEmpty(set.Produkte, index);
  const int at = set.Produkte.IsIndex(index) ? index : -1;
  LinkText(sale.GetArtikelBezeichnung(), produkt.GetBezeichnung(),
           [&](CStr&& t) { sale.SetArtikelBezeichnung(std::move(t)); },
           [&](const CStr& t) { return copies.Artikel(at, t); });
  sale.SetGruppenNr(produkt.GetGruppenNr());
  LinkText(sale.GetGruppenBezeichnung(), produkt.GetGruppenName(),
           [&](CStr&& t) { sale.SetGruppenBezeichnung(std::move(t)); },
           [&](const CStr& t) { return copies.Gruppe(at, t); });
  sale.SetGesamtBetrag(sale.CalcGesamtBetrag());
}

void LinkUmsaetze(CDatabaseData& set, const KundeIndex& kundeIndex) {
  const ProduktIndex produkte(set.Produkte);
  parallel_chunks::ForEachChunk(static_cast<std::size_t>(set.Umsaetze.GetCount()),
                                [&](std::size_t begin, std::size_t end) {
                                  KundeCursor kunden(kundeIndex);
                                  ChunkCopies copies(set.Produkte.GetCount());
                                  for (std::size_t i = begin; i < end; ++i) {
                                    LinkUmsatz(set.Umsaetze.At(static_cast<int>(i)), set,
                                               produkte, kunden, copies);
                                  }
                                });
}

template <typename Kunden>
void LinkKind(CKinder& kind, const CKundeArray& kunden, const Kunden& index,
              const CDatum& today) {
  const CKunde& eltern = KundeOrEmpty(kunden, index, kind.GetKundenNr());
  CopyHead(kind, eltern);
  kind.SetPartnerNr(eltern.GetPartnerNr());
  kind.SetPartnerAnrede(eltern.GetPartnerAnrede());
  kind.SetPartnerVorname(eltern.GetPartnerVorname());
  kind.SetPartnerNachname(eltern.GetPartnerNachname());
  if (kind.GetKindKundenNr() != 0) {
    kind.SetFromKunde(KundeOrEmpty(kunden, index, kind.GetKindKundenNr()));
  }
  kind.SetAlter(kind.GetGeburtsdatum().GetAge(today));
  kind.SetSternzeichen(kind.GetGeburtsdatum().GetZodiacSign());
}

void LinkKinder(CDatabaseData& set, const KundeIndex& kunden, const CDatum& today) {
  LinkEach(set.Kinder, [&](CKinder& kind) { LinkKind(kind, set.Kunden, kunden, today); });
}

template <typename Kunden>
void LinkTermin(CTermin& termin, const CDatabaseData& set, const Kunden& kunden) {
  CopyHead(termin, KundeOrEmpty(set.Kunden, kunden, termin.GetKundenNr()));
  termin.SetGruppenNamen(GruppenNamen(set.Gruppen, termin.GetGruppenNummern()));
}

template <typename Kunden>
void LinkUrlaub(CUrlaub& urlaub, const CDatabaseData& set, const Kunden& kunden) {
  CopyHead(urlaub, KundeOrEmpty(set.Kunden, kunden, urlaub.GetKundenNr()));
}

void LinkTermine(CDatabaseData& set, const KundeIndex& kunden) {
  LinkEach(set.Termine, [&](CTermin& termin) { LinkTermin(termin, set, kunden); });
}

void LinkUrlaube(CDatabaseData& set, const KundeIndex& kunden) {
  LinkEach(set.Urlaube, [&](CUrlaub& urlaub) { LinkUrlaub(urlaub, set, kunden); });
}

void LinkZielPlaene(CDatabaseData& set, const CDatum& today) {
  for (int i = 0; i < set.ZielPlaene.GetCount(); ++i) {
    CZielPlan& plan = set.ZielPlaene.At(i);
    UpdatePlanStatus(plan, today);
    if (plan.HasAlleGruppen()) plan.SetGruppenNummern(CShortArray());
    plan.SetGruppenNamen(GruppenNamen(set.Gruppen, plan.GetGruppenNummern()));
  }
}

// Calls f with each record of the customer's run in the slot.
template <typename Slot, typename F>
void ForEachOfKunde(Slot& slot, int kundenNr, F f) {
  const KeyRun run = RunOfKey(slot, kundenNr);
  for (int i = run.first; i < run.end; ++i) f(slot.At(i));
}

bool Contains(const std::vector<int>& ascending, int value) {
  return std::binary_search(ascending.begin(), ascending.end(), value);
}

// The customers whose partner is one of the changed customers (with their
// children, who copy the partner), and the children who are one.
void LinkCopiesOf(CDatabaseData& set, const std::vector<int>& changed, const KundeSearch& kunden,
                  const CDatum& today) {
  if (changed.empty()) return;
  for (int i = 0; i < set.Kunden.GetCount(); ++i) {
    CKunde& kunde = set.Kunden.At(i);
    if (!Contains(changed, kunde.GetPartnerNr())) continue;
    LinkPartner(kunde, set.Kunden, kunden);
    ForEachOfKunde(set.Kinder, kunde.GetKundenNr(),
                   [&](CKinder& kind) { LinkKind(kind, set.Kunden, kunden, today); });
  }
  for (int i = 0; i < set.Kinder.GetCount(); ++i) {
    CKinder& kind = set.Kinder.At(i);
    if (kind.GetKindKundenNr() != 0 && Contains(changed, kind.GetKindKundenNr())) {
      LinkKind(kind, set.Kunden, kunden, today);
    }
  }
}

// Everything linked to the customer: the customer's own copies and dates,
// then the records of the customer that copy from it.
void LinkOfKunde(CDatabaseData& set, int kundenNr, const KundeSearch& kunden,
                 const CDatum& today) {
  ForEachOfKunde(set.Kunden, kundenNr, [&](CKunde& kunde) {
    LinkPartner(kunde, set.Kunden, kunden);
    LinkTermineUndUrlaube(kunde, set, today);
  });
  const ProduktSearch produkte{set.Produkte};
  PlainCopies copies;
  ForEachOfKunde(set.Umsaetze, kundenNr,
                 [&](CUmsatz& sale) { LinkUmsatz(sale, set, produkte, kunden, copies); });
  ForEachOfKunde(set.Kinder, kundenNr,
                 [&](CKinder& kind) { LinkKind(kind, set.Kunden, kunden, today); });
  ForEachOfKunde(set.Termine, kundenNr, [&](CTermin& termin) { LinkTermin(termin, set, kunden); });
  ForEachOfKunde(set.Urlaube, kundenNr, [&](CUrlaub& urlaub) { LinkUrlaub(urlaub, set, kunden); });
}

}  // namespace

void RelinkChanged(CDatabaseData& set, const DerivedChanges& changes) {
  set.Kinder.ForgetOrder();  // a child's names, among its keys, come from its own customer
  const CDatum today = CDatum::GetToday(true);
  const KundeSearch kunden{set.Kunden};
  for (const CStr& bestellNr : changes.Produkte()) {
    const int index = set.Produkte.FindByNumber(bestellNr);
    if (index >= 0) LinkProdukt(set.Produkte.At(index), set.Gruppen);
  }
  for (int kundenNr : changes.Kunden()) LinkOfKunde(set, kundenNr, kunden, today);
  LinkCopiesOf(set, changes.KundenRecords(), kunden, today);
}

// The order matters: sales take the group names the products got, children
// the partner data their parents got. The sales (with the products) are
// linked beside the rest: they read of the customers only the number, status
// and names, which no link changes, and of the groups only the names; the
// rest writes neither products nor sales.
void Relink(CDatabaseData& set) {
  set.Kinder.ForgetOrder();  // a child's names, among its keys, come from its own customer
  const CDatum today = CDatum::GetToday(true);
  const KundeIndex kunden(set.Kunden);  // the numbers stay; the links change other fields
  const bool large = parallel_chunks::ThreadsFor(static_cast<std::size_t>(set.Umsaetze.GetCount())) > 1;
  parallel_chunks::RunSideBySide(
      large,
      [&] {
        LinkProdukte(set);
        LinkUmsaetze(set, kunden);
      },
      [&] {
        LinkKunden(set, kunden, today);
        LinkKinder(set, kunden, today);
        LinkTermine(set, kunden);
        LinkUrlaube(set, kunden);
        LinkZielPlaene(set, today);
      });
}

}  // namespace derived_links
