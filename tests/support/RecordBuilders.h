#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "records/CDatum.h"
#include "records/CKinder.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CShortArray.h"
#include "records/CTermin.h"
#include "records/CUmsatz.h"
#include "records/CUrlaub.h"
#include "text/CStr.h"

// Records the tests of the records and of the database build alike.
namespace test_records {

// The customer head that the records of a customer copy: number 10517,
// "Jörg" "Weiß", with the status and salutation given.
template <typename T>
void SetKundeHead(T& record, int status, int anrede) {
  record.SetKundenNr(10517);
  record.SetStatus(status);
  record.SetAnrede(static_cast<std::int8_t>(anrede));
  record.SetVorname(CStr("Jörg"));
  record.SetNachname(CStr("Weiß"));
}

// A customer with the number, status 1 and the last name "Kunde <number>".
inline CKunde Kunde(int number) {
  CKunde k;
  k.SetKundenNr(number);
  k.SetStatus(1);
  k.SetNachname(CStr::Format("Kunde %d", number));
  return k;
}

// What a test names of a customer; every other field (the salutation too,
// unless it is named) stays as a new record has it.
struct KundeFields {
  int nr = 0;
  int status = 0;
  std::optional<int> anrede = std::nullopt;
  const char* vorname = "";
  const char* nachname = "";
  int partnerNr = 0;
};

// A customer with the fields named, as in Kunde({.nr = 10001, .status = 2,
// .nachname = "Huber"}).
inline CKunde Kunde(const KundeFields& fields) {
  CKunde k;
  k.SetKundenNr(fields.nr);
  k.SetStatus(fields.status);
  if (fields.anrede) k.SetAnrede(static_cast<std::int8_t>(*fields.anrede));
  k.SetVorname(CStr(fields.vorname));
  k.SetNachname(CStr(fields.nachname));
  k.SetPartnerNr(fields.partnerNr);
  return k;
}

// The fields of the records below: a test names the fields it needs; every
// field it leaves unset stays as a new record has it. A builder that takes a
// base set of fields sets the base first and the named fields on top.

// What a test names of a product. `demoStock` sets the demo units with
// SetDemoStock(units, true), after the price, so the demo value follows.
struct ProduktFields {
  std::optional<CStr> bestellNr = std::nullopt;
  std::optional<CStr> bezeichnung = std::nullopt;
  std::optional<CStr> inhalt = std::nullopt;
  std::optional<int> status = std::nullopt;
  std::optional<short> gruppe = std::nullopt;
  std::optional<double> preis = std::nullopt;
  std::optional<double> basisvolumen = std::nullopt;
  std::optional<double> punktewert = std::nullopt;
  std::optional<float> mwst = std::nullopt;
  std::optional<short> verbrauchsdauer = std::nullopt;
  std::optional<double> demoEinheiten = std::nullopt;
  std::optional<double> demoStock = std::nullopt;
};

inline void SetFields(CProdukt& p, const ProduktFields& f) {
  if (f.bestellNr) p.SetBestellNr(*f.bestellNr);
  if (f.bezeichnung) p.SetBezeichnung(*f.bezeichnung);
  if (f.inhalt) p.SetInhalt(*f.inhalt);
  if (f.status) p.SetStatus(*f.status);
  if (f.gruppe) p.SetGruppenNr(*f.gruppe);
  if (f.preis) p.SetVerkaufspreis(*f.preis);
  if (f.basisvolumen) p.SetBasisvolumen(*f.basisvolumen);
  if (f.punktewert) p.SetPunktewert(*f.punktewert);
  if (f.mwst) p.SetMwstSatz(*f.mwst);
  if (f.verbrauchsdauer) p.SetVerbrauchsdauer(*f.verbrauchsdauer);
  if (f.demoEinheiten) p.SetDemoEinheiten(*f.demoEinheiten);
}

// A product with the base fields and the named ones on top, as in
// Produkt(kCreme, {.bestellNr = "A-1"}).
inline CProdukt Produkt(const ProduktFields& base, const ProduktFields& named) {
  CProdukt p;
  SetFields(p, base);
  SetFields(p, named);
  const std::optional<double>& demoStock = named.demoStock ? named.demoStock : base.demoStock;
  if (demoStock) p.SetDemoStock(*demoStock, true);
  return p;
}

// A product with the fields named, as in Produkt({.bestellNr = "A-1", .status = 1}).
inline CProdukt Produkt(const ProduktFields& fields) { return Produkt({}, fields); }

// What a test names of a sale; the head of the customer (status, last name)
// and the product's texts are derived fields the tests may name too.
struct UmsatzFields {
  std::optional<int> kundenNr = std::nullopt;
  std::optional<int> status = std::nullopt;
  std::optional<CStr> nachname = std::nullopt;
  std::optional<CStr> bestellNr = std::nullopt;
  std::optional<CStr> artikel = std::nullopt;
  std::optional<short> gruppe = std::nullopt;
  std::optional<CDatum> kauf = std::nullopt;
  std::optional<CDatum> termin = std::nullopt;
  std::optional<double> einheiten = std::nullopt;
  std::optional<double> preis = std::nullopt;
};

inline void SetFields(CUmsatz& u, const UmsatzFields& f) {
  if (f.kundenNr) u.SetKundenNr(*f.kundenNr);
  if (f.status) u.SetStatus(*f.status);
  if (f.nachname) u.SetNachname(*f.nachname);
  if (f.bestellNr) u.SetBestellNr(*f.bestellNr);
  if (f.artikel) u.SetArtikelBezeichnung(*f.artikel);
  if (f.gruppe) u.SetGruppenNr(*f.gruppe);
  if (f.kauf) u.SetKaufDatum(*f.kauf);
  if (f.termin) u.SetTerminDatum(*f.termin);
  if (f.einheiten) u.SetEinheiten(*f.einheiten);
  if (f.preis) u.SetVerkaufsPreis(*f.preis);
}

// A sale with the base fields and the named ones on top.
inline CUmsatz Umsatz(const UmsatzFields& base, const UmsatzFields& named) {
  CUmsatz u;
  SetFields(u, base);
  SetFields(u, named);
  return u;
}

// A sale with the fields named, as in Umsatz({.kundenNr = 10001, .bestellNr = "A-1"}).
inline CUmsatz Umsatz(const UmsatzFields& fields) { return Umsatz({}, fields); }

// What a test names of an appointment. `gruppenNummern` sets the group numbers
// alone (SetGruppenNummern, no names; none leaves the new record's empty
// list); each of `addGruppen` is added with its name (AddGruppe, numbers kept
// ascending).
struct TerminFields {
  std::optional<int> kundenNr = std::nullopt;
  std::optional<int> kundenStatus = std::nullopt;
  std::optional<int> status = std::nullopt;
  std::optional<CDatum> datum = std::nullopt;
  std::optional<CStr> thema = std::nullopt;
  std::vector<short> gruppenNummern = {};
  std::vector<std::pair<short, CStr>> addGruppen = {};
};

inline void SetFields(CTermin& t, const TerminFields& f) {
  if (f.kundenNr) t.SetKundenNr(*f.kundenNr);
  if (f.kundenStatus) t.SetKundenStatus(*f.kundenStatus);
  if (f.status) t.SetStatus(*f.status);
  if (f.datum) t.SetDatum(*f.datum);
  if (f.thema) t.SetThema(*f.thema);
  if (!f.gruppenNummern.empty()) {
    CShortArray nummern;
    for (short nr : f.gruppenNummern) nummern.Add(nr);
    t.SetGruppenNummern(nummern);
  }
  for (const auto& [nr, name] : f.addGruppen) t.AddGruppe(nr, name);
}

// An appointment with the base fields and the named ones on top (the groups
// of both added).
inline CTermin Termin(const TerminFields& base, const TerminFields& named) {
  CTermin t;
  SetFields(t, base);
  SetFields(t, named);
  return t;
}

// An appointment with the fields named, as in Termin({.kundenNr = 10001,
// .datum = CDatum(2026, 3, 4), .status = CTermin::kDone}).
inline CTermin Termin(const TerminFields& fields) { return Termin({}, fields); }

// What a test names of a vacation.
struct UrlaubFields {
  std::optional<int> kundenNr = std::nullopt;
  std::optional<int> kundenStatus = std::nullopt;
  std::optional<CDatum> abreise = std::nullopt;
  std::optional<CDatum> rueckkunft = std::nullopt;
  std::optional<CStr> reiseziel = std::nullopt;
};

inline void SetFields(CUrlaub& u, const UrlaubFields& f) {
  if (f.kundenNr) u.SetKundenNr(*f.kundenNr);
  if (f.kundenStatus) u.SetKundenStatus(*f.kundenStatus);
  if (f.abreise) u.SetAbreise(*f.abreise);
  if (f.rueckkunft) u.SetRueckkunft(*f.rueckkunft);
  if (f.reiseziel) u.SetReiseziel(*f.reiseziel);
}

// A vacation with the base fields and the named ones on top.
inline CUrlaub Urlaub(const UrlaubFields& base, const UrlaubFields& named) {
  CUrlaub u;
  SetFields(u, base);
  SetFields(u, named);
  return u;
}

// A vacation with the fields named, as in Urlaub({.kundenNr = 10001,
// .abreise = CDatum(2024, 7, 1)}).
inline CUrlaub Urlaub(const UrlaubFields& fields) { return Urlaub({}, fields); }

// What a test names of a child: the parent's number and status, and the
// child's own customer number and names.
struct KindFields {
  std::optional<int> kundenNr = std::nullopt;
  std::optional<int> kundenStatus = std::nullopt;
  std::optional<int> kindKundenNr = std::nullopt;
  std::optional<CStr> kindVorname = std::nullopt;
  std::optional<CStr> kindNachname = std::nullopt;
};

inline void SetFields(CKinder& k, const KindFields& f) {
  if (f.kundenNr) k.SetKundenNr(*f.kundenNr);
  if (f.kundenStatus) k.SetKundenStatus(*f.kundenStatus);
  if (f.kindKundenNr) k.SetKindKundenNr(*f.kindKundenNr);
  if (f.kindVorname) k.SetKindVorname(*f.kindVorname);
  if (f.kindNachname) k.SetKindNachname(*f.kindNachname);
}

// A child with the base fields and the named ones on top.
inline CKinder Kind(const KindFields& base, const KindFields& named) {
  CKinder k;
  SetFields(k, base);
  SetFields(k, named);
  return k;
}

// A child with the fields named, as in Kind({.kundenNr = 10001, .kindVorname = "Lena"}).
inline CKinder Kind(const KindFields& fields) { return Kind({}, fields); }

// A sale with what a slot sorts and finds it by (the call of many card
// tests; the same as Umsatz with these fields).
inline CUmsatz Sale(int customer, int status, const char* bestellNr, const CDatum& bought,
                    double units, const CDatum& termin = CDatum()) {
  return Umsatz({.kundenNr = customer,
                 .status = status,
                 .bestellNr = bestellNr,
                 .kauf = bought,
                 .termin = termin,
                 .einheiten = units});
}

// A sale of 10517 that may be stored, with every derived field filled too.
inline CUmsatz FilledSale() {
  CUmsatz s;
  SetKundeHead(s, 2, 1);
  s.SetBestellNr(CStr("A-1234"));
  s.SetArtikelBezeichnung(CStr("Tagescreme"));
  s.SetGruppenNr(4);
  s.SetGruppenBezeichnung(CStr("Pflege"));
  s.SetTerminDatum(CDatum(2009, 3, 5, 18, 30));
  s.SetKaufDatum(CDatum(2009, 3, 6));
  s.SetEinheiten(3);
  s.SetVerkaufsPreis(12.5);
  s.SetGesamtBetrag(37.5);
  s.SetVerbrauchsDauer(30);
  s.SetBetragErhalten(true);
  s.SetBemerkungen(CStr("bar bezahlt"));
  return s;
}

}  // namespace test_records
