#include "DerivedLinks.h"

#include <type_traits>

#include "CDatabaseData.h"
#include "DerivedValues.h"
#include "KundeCursor.h"
#include "ParallelChunks.h"
#include "ProduktIndex.h"
#include "records/Rounding.h"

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

const CKunde& KundeOrEmpty(const CKundeArray& kunden, const KundeIndex& index, int kundenNr) {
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

// Salutation and names of the customer: the head after the status.
template <typename R>
void CopyHeadNames(R& record, const CKunde& kunde) {
  record.SetAnrede(kunde.GetAnrede());
  record.SetVorname(kunde.GetVorname());
  record.SetNachname(kunde.GetNachname());
}

// A sale holds the customer status in its own status field.
void CopyHead(CUmsatz& sale, const CKunde& kunde) {
  sale.SetStatus(kunde.GetStatus());
  CopyHeadNames(sale, kunde);
}

template <typename R>
void CopyHead(R& record, const CKunde& kunde) {
  record.SetKundenStatus(kunde.GetStatus());
  CopyHeadNames(record, kunde);
}

// The partner's data when the partner is a customer of its own; a missing
// partner keeps its number and empties the rest.
void LinkPartner(CKunde& kunde, const CKundeArray& kunden, const KundeIndex& kundeIndex) {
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

void LinkProdukte(CDatabaseData& set) {
  for (int i = 0; i < set.Produkte.GetCount(); ++i) {
    CProdukt& produkt = set.Produkte.At(i);
    produkt.SetGruppenName(GruppenName(set.Gruppen, produkt.GetGruppenNr()));
    produkt.SetDemoWert(RoundAmount(produkt.GetDemoEinheiten(), produkt.GetVerkaufspreis()));
  }
}

void LinkUmsatz(CUmsatz& sale, const CDatabaseData& set, const ProduktIndex& produkte,
                KundeCursor& kunden) {
  CopyHead(sale, RecordOrEmpty(set.Kunden, kunden.Find(sale.GetKundenNr())));
  const CProdukt& produkt = RecordOrEmpty(set.Produkte, produkte.Find(sale.GetBestellNr()));
  sale.SetArtikelBezeichnung(produkt.GetBezeichnung());
  sale.SetGruppenNr(produkt.GetGruppenNr());
  sale.SetGruppenBezeichnung(produkt.GetGruppenName());
  sale.SetGesamtBetrag(sale.CalcGesamtBetrag());
}

void LinkUmsaetze(CDatabaseData& set, const KundeIndex& kundeIndex) {
  const ProduktIndex produkte(set.Produkte);
  parallel_chunks::ForEachChunk(static_cast<std::size_t>(set.Umsaetze.GetCount()),
                                [&](std::size_t begin, std::size_t end) {
                                  KundeCursor kunden(kundeIndex);
                                  for (std::size_t i = begin; i < end; ++i) {
                                    LinkUmsatz(set.Umsaetze.At(static_cast<int>(i)), set,
                                               produkte, kunden);
                                  }
                                });
}

void LinkKind(CKinder& kind, const CKundeArray& kunden, const KundeIndex& index,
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

void LinkTermine(CDatabaseData& set, const KundeIndex& kunden) {
  LinkEach(set.Termine, [&](CTermin& termin) {
    CopyHead(termin, KundeOrEmpty(set.Kunden, kunden, termin.GetKundenNr()));
    termin.SetGruppenNamen(GruppenNamen(set.Gruppen, termin.GetGruppenNummern()));
  });
}

void LinkUrlaube(CDatabaseData& set, const KundeIndex& kunden) {
  LinkEach(set.Urlaube, [&](CUrlaub& urlaub) {
    CopyHead(urlaub, KundeOrEmpty(set.Kunden, kunden, urlaub.GetKundenNr()));
  });
}

void LinkZielPlaene(CDatabaseData& set, const CDatum& today) {
  for (int i = 0; i < set.ZielPlaene.GetCount(); ++i) {
    CZielPlan& plan = set.ZielPlaene.At(i);
    UpdatePlanStatus(plan, today);
    if (plan.HasAlleGruppen()) plan.SetGruppenNummern(CShortArray());
    plan.SetGruppenNamen(GruppenNamen(set.Gruppen, plan.GetGruppenNummern()));
  }
}

}  // namespace

// The order matters: sales take the group names the products got, children
// the partner data their parents got. The sales (with the products) are
// linked beside the rest: they read of the customers only the number, status
// and names, which no link changes, and of the groups only the names; the
// rest writes neither products nor sales.
void Relink(CDatabaseData& set) {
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
