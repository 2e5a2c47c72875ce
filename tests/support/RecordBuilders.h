#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "records/CDatum.h"
#include "records/CGruppe.h"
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

// A record of the type with the base fields set first and the named ones on
// top; every field left unset in both stays as a new record has it.
template <typename Record, typename Fields>
Record Built(const Fields& base, const Fields& named) {
  Record record;
  SetFields(record, base);
  SetFields(record, named);
  return record;
}

// What a test names of a customer; every field it leaves unset (the
// salutation too) stays as a new record has it.
struct KundeFields {
  std::optional<int> nr = std::nullopt;
  std::optional<int> status = std::nullopt;
  std::optional<int> anrede = std::nullopt;
  std::optional<CStr> vorname = std::nullopt;
  std::optional<CStr> nachname = std::nullopt;
  std::optional<int> partnerNr = std::nullopt;
  std::optional<CStr> strasse = std::nullopt;
  std::optional<CStr> plz = std::nullopt;
  std::optional<CStr> ort = std::nullopt;
  std::optional<CStr> telefon1 = std::nullopt;
  std::optional<CStr> telefon2 = std::nullopt;
  std::optional<CDatum> geburtsdatum = std::nullopt;
  std::optional<CDatum> kundeSeit = std::nullopt;
  std::optional<CStr> bemerkungen = std::nullopt;
  std::optional<double> umsatzBzr1 = std::nullopt;
  std::optional<double> umsatzBzr2 = std::nullopt;
  std::optional<int> terminAnzahlBzr1 = std::nullopt;
  std::optional<int> terminAnzahlBzr2 = std::nullopt;
  std::optional<double> terminUmsatzBzr1 = std::nullopt;
  std::optional<double> terminUmsatzBzr2 = std::nullopt;
};

inline void SetFields(CKunde& k, const KundeFields& f) {
  if (f.nr) k.SetKundenNr(*f.nr);
  if (f.status) k.SetStatus(*f.status);
  if (f.anrede) k.SetAnrede(static_cast<std::int8_t>(*f.anrede));
  if (f.vorname) k.SetVorname(*f.vorname);
  if (f.nachname) k.SetNachname(*f.nachname);
  if (f.partnerNr) k.SetPartnerNr(*f.partnerNr);
  if (f.strasse) k.SetStrasse(*f.strasse);
  if (f.plz) k.SetPlz(*f.plz);
  if (f.ort) k.SetOrt(*f.ort);
  if (f.telefon1) k.SetTelefon1(*f.telefon1);
  if (f.telefon2) k.SetTelefon2(*f.telefon2);
  if (f.geburtsdatum) k.SetGeburtsdatum(*f.geburtsdatum);
  if (f.kundeSeit) k.SetKundeSeit(*f.kundeSeit);
  if (f.bemerkungen) k.SetBemerkungen(*f.bemerkungen);
  if (f.umsatzBzr1) k.SetUmsatzBzr1(*f.umsatzBzr1);
  if (f.umsatzBzr2) k.SetUmsatzBzr2(*f.umsatzBzr2);
  if (f.terminAnzahlBzr1) k.SetTerminAnzahlBzr1(*f.terminAnzahlBzr1);
  if (f.terminAnzahlBzr2) k.SetTerminAnzahlBzr2(*f.terminAnzahlBzr2);
  if (f.terminUmsatzBzr1) k.SetTerminUmsatzBzr1(*f.terminUmsatzBzr1);
  if (f.terminUmsatzBzr2) k.SetTerminUmsatzBzr2(*f.terminUmsatzBzr2);
}

// A customer with the base fields and the named ones on top.
inline CKunde Kunde(const KundeFields& base, const KundeFields& named) {
  return Built<CKunde>(base, named);
}

// A customer with the fields named, as in Kunde({.nr = 10001, .status = 2,
// .nachname = "Huber"}).
inline CKunde Kunde(const KundeFields& fields) { return Kunde({}, fields); }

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
  std::optional<CStr> gruppenName = std::nullopt;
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
  if (f.gruppenName) p.SetGruppenName(*f.gruppenName);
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
  CProdukt p = Built<CProdukt>(base, named);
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
  // The salutation and first name of the customer's head, derived too.
  std::optional<int> anrede = std::nullopt;
  std::optional<CStr> vorname = std::nullopt;
  std::optional<CStr> nachname = std::nullopt;
  std::optional<CStr> bestellNr = std::nullopt;
  std::optional<CStr> artikel = std::nullopt;
  std::optional<short> gruppe = std::nullopt;
  std::optional<CStr> gruppenBezeichnung = std::nullopt;
  std::optional<CDatum> kauf = std::nullopt;
  std::optional<CDatum> termin = std::nullopt;
  std::optional<double> einheiten = std::nullopt;
  std::optional<double> preis = std::nullopt;
  std::optional<double> gesamtBetrag = std::nullopt;
  std::optional<std::int16_t> verbrauchsDauer = std::nullopt;
  std::optional<CStr> bemerkungen = std::nullopt;
};

inline void SetFields(CUmsatz& u, const UmsatzFields& f) {
  if (f.kundenNr) u.SetKundenNr(*f.kundenNr);
  if (f.status) u.SetStatus(*f.status);
  if (f.anrede) u.SetAnrede(static_cast<std::int8_t>(*f.anrede));
  if (f.vorname) u.SetVorname(*f.vorname);
  if (f.nachname) u.SetNachname(*f.nachname);
  if (f.bestellNr) u.SetBestellNr(*f.bestellNr);
  if (f.artikel) u.SetArtikelBezeichnung(*f.artikel);
  if (f.gruppe) u.SetGruppenNr(*f.gruppe);
  if (f.gruppenBezeichnung) u.SetGruppenBezeichnung(*f.gruppenBezeichnung);
  if (f.kauf) u.SetKaufDatum(*f.kauf);
  if (f.termin) u.SetTerminDatum(*f.termin);
  if (f.einheiten) u.SetEinheiten(*f.einheiten);
  if (f.preis) u.SetVerkaufsPreis(*f.preis);
  if (f.gesamtBetrag) u.SetGesamtBetrag(*f.gesamtBetrag);
  if (f.verbrauchsDauer) u.SetVerbrauchsDauer(*f.verbrauchsDauer);
  if (f.bemerkungen) u.SetBemerkungen(*f.bemerkungen);
}

// A sale with the base fields and the named ones on top.
inline CUmsatz Umsatz(const UmsatzFields& base, const UmsatzFields& named) {
  return Built<CUmsatz>(base, named);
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
  // The group names alone (SetGruppenNamen, after the numbers; none leaves
  // the new record's empty list), as given, repeats and order kept.
  std::vector<CStr> gruppenNamen = {};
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
  if (!f.gruppenNamen.empty()) {
    CStringArrayEx namen;
    for (const CStr& name : f.gruppenNamen) namen.Add(name);
    t.SetGruppenNamen(namen);
  }
  for (const auto& [nr, name] : f.addGruppen) t.AddGruppe(nr, name);
}

// An appointment with the base fields and the named ones on top (the groups
// of both added).
inline CTermin Termin(const TerminFields& base, const TerminFields& named) {
  return Built<CTermin>(base, named);
}

// An appointment with the fields named, as in Termin({.kundenNr = 10001,
// .datum = CDatum(2026, 3, 4), .status = CTermin::kDone}).
inline CTermin Termin(const TerminFields& fields) { return Termin({}, fields); }

// What a test names of a product group.
struct GruppeFields {
  std::optional<short> nr = std::nullopt;
  std::optional<CStr> name = std::nullopt;
  std::optional<int> status = std::nullopt;
};

inline void SetFields(CGruppe& g, const GruppeFields& f) {
  if (f.nr) g.SetGruppenNr(*f.nr);
  if (f.name) g.SetName(*f.name);
  if (f.status) g.SetStatus(*f.status);
}

// A product group with the base fields and the named ones on top.
inline CGruppe Gruppe(const GruppeFields& base, const GruppeFields& named) {
  return Built<CGruppe>(base, named);
}

// A product group with the fields named, as in Gruppe({.nr = 1, .name = "Pflege", .status = 1}).
inline CGruppe Gruppe(const GruppeFields& fields) { return Gruppe({}, fields); }

// An active group with the number and the name "Gruppe <number>".
inline CGruppe Gruppe(short number) {
  return Gruppe({.nr = number, .name = CStr::Format("Gruppe %d", number), .status = 1});
}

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
  return Built<CUrlaub>(base, named);
}

// A vacation with the fields named, as in Urlaub({.kundenNr = 10001,
// .abreise = CDatum(2024, 7, 1)}).
inline CUrlaub Urlaub(const UrlaubFields& fields) { return Urlaub({}, fields); }

// What a test names of a child: the parent's number, status and names, and
// the child's own customer number, names, birthday and age.
struct KindFields {
  std::optional<int> kundenNr = std::nullopt;
  std::optional<int> kundenStatus = std::nullopt;
  std::optional<CStr> vorname = std::nullopt;
  std::optional<CStr> nachname = std::nullopt;
  std::optional<int> kindKundenNr = std::nullopt;
  std::optional<CStr> kindVorname = std::nullopt;
  std::optional<CStr> kindNachname = std::nullopt;
  std::optional<CDatum> geburtsdatum = std::nullopt;
  std::optional<int> alter = std::nullopt;
};

inline void SetFields(CKinder& k, const KindFields& f) {
  if (f.kundenNr) k.SetKundenNr(*f.kundenNr);
  if (f.kundenStatus) k.SetKundenStatus(*f.kundenStatus);
  if (f.vorname) k.SetVorname(*f.vorname);
  if (f.nachname) k.SetNachname(*f.nachname);
  if (f.kindKundenNr) k.SetKindKundenNr(*f.kindKundenNr);
  if (f.kindVorname) k.SetKindVorname(*f.kindVorname);
  if (f.kindNachname) k.SetKindNachname(*f.kindNachname);
  if (f.geburtsdatum) k.SetGeburtsdatum(*f.geburtsdatum);
  if (f.alter) k.SetAlter(*f.alter);
}

// A child with the base fields and the named ones on top.
inline CKinder Kind(const KindFields& base, const KindFields& named) {
  return Built<CKinder>(base, named);
}

// A child with the fields named, as in Kind({.kundenNr = 10001, .kindVorname = "Lena"}).
inline CKinder Kind(const KindFields& fields) { return Kind({}, fields); }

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
