#pragma once

#include <initializer_list>

#include "RecordBuilders.h"
#include "database/set/CDatabaseSet.h"
#include "records/CDatum.h"
#include "text/CStr.h"

// A small data set that gives every one of the ten lists rows under a data
// filter that shows all years: four customers (one with a partner and a
// two-line remark), three products and groups, sales, children,
// appointments, vacations and two target plans. The derived data is filled
// in. Today should be 10 March 2009.
namespace list_sample {

// A customer the tests add to the sample, with her full address; the tests
// give her the number, as in Kunde(kAnnaBerger, {.nr = 10010}).
inline const test_records::KundeFields kAnnaBerger{
    .status = 1, .anrede = 1, .vorname = "Anna", .nachname = "Berger", .strasse = "Ring 1",
    .ort = "Linz", .geburtsdatum = CDatum(1980, 2, 2)};

inline void AddKunden(CDatabaseSet& set) {
  using test_records::Kunde;
  CKunde vizo = Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Vizo",
                       .nachname = "Radove", .strasse = "Hauptstraße 5", .ort = "Graz",
                       .geburtsdatum = CDatum(1961, 5, 3)});
  vizo.SetPartnerAnrede(1);
  vizo.SetPartnerVorname(CStr("Rado"));
  vizo.SetPartnerNachname(CStr("Radove"));
  vizo.SetPartnerGeburtsdatum(CDatum(1960, 12, 31));
  vizo.SetBemerkungen(CStr("erste Zeile\r\nzweite Zeile"));
  set.Kunden.Insert(vizo);
  set.Kunden.Insert(Kunde({.nr = 10001, .status = 1, .anrede = 1, .vorname = "Karl",
                           .nachname = "Müller", .strasse = "STRANDWEG 2", .ort = "Wien",
                           .geburtsdatum = CDatum(1970, 1, 1)}));
  set.Kunden.Insert(Kunde({.nr = 10002, .status = 4, .anrede = 0, .vorname = "Anna",
                           .nachname = "Huber", .strasse = "Müllerstraße 9", .ort = "Linz",
                           .geburtsdatum = CDatum(1980, 8, 24)}));
  set.Kunden.Insert(Kunde({.nr = 10003, .status = 8, .anrede = 0, .vorname = "Lena",
                           .nachname = "müller", .strasse = "Am Platz 1", .ort = "Graz"}));
}

inline void AddProdukteUndGruppen(CDatabaseSet& set) {
  const struct {
    const char* nr;
    const char* name;
    short gruppe;
    double preis;
    float mwst;
  } produkte[] = {{"A-1", "Creme", 1, 10.5, 7.7f},
                  {"B-2", "Duft Nr. 7", 2, 20, 20},
                  {"C-3", "Puder", 3, 7.7, 10}};
  for (const auto& p : produkte) {
    CProdukt produkt;
    produkt.SetBestellNr(CStr(p.nr));
    produkt.SetBezeichnung(CStr(p.name));
    produkt.SetStatus(1);
    produkt.SetGruppenNr(p.gruppe);
    produkt.SetVerkaufspreis(p.preis);
    produkt.SetMwstSatz(p.mwst);
    set.Produkte.Insert(produkt);
  }
  const struct {
    short nr;
    const char* name;
  } gruppen[] = {{1, "Pflege"}, {2, "Duft"}, {3, "Farbe"}};
  for (const auto& g : gruppen) {
    CGruppe gruppe;
    gruppe.SetGruppenNr(g.nr);
    gruppe.SetName(CStr(g.name));
    gruppe.SetStatus(1);
    set.Gruppen.Insert(gruppe);
  }
}

inline void AddUmsaetze(CDatabaseSet& set) {
  const struct {
    int kunde;
    const char* nr;
    CDatum kauf;
    double einheiten;
    double preis;
    short tage;
  } umsaetze[] = {{10000, "A-1", CDatum(2008, 6, 1), 3, 10.5, 40},
                  {10000, "A-1", CDatum(2009, 2, 1), 2, 10.5, 30},
                  {10001, "B-2", CDatum(2009, 1, 1), 1, 20, 0},
                  {10002, "C-3", CDatum(2007, 7, 7), 4, 7.7, 90}};
  for (const auto& u : umsaetze) {
    CUmsatz s;
    s.SetKundenNr(u.kunde);
    s.SetBestellNr(CStr(u.nr));
    s.SetKaufDatum(u.kauf);
    s.SetEinheiten(u.einheiten);
    s.SetVerkaufsPreis(u.preis);
    s.SetGesamtBetrag(u.einheiten * u.preis);
    s.SetVerbrauchsDauer(u.tage);
    s.SetBemerkungen(CStr("Probe"));
    set.Umsaetze.Insert(s);
  }
}

inline void AddKinder(CDatabaseSet& set) {
  for (const char* name : {"Bert", "Anna", "Ölfried"}) {
    CKinder k;
    k.SetKundenNr(10000);
    k.SetKindVorname(CStr(name));
    set.Kinder.Insert(k);
  }
}

inline void AddTermine(CDatabaseSet& set) {
  const struct {
    int kunde;
    int status;
    CDatum datum;
    std::initializer_list<short> gruppen;
  } termine[] = {{10000, CTermin::kDone, CDatum(2009, 2, 1, 18, 0, 0), {1, 3}},
                 {10001, CTermin::kPlanned, CDatum(2009, 3, 20, 9, 30, 0), {2}},
                 {10002, CTermin::kDone, CDatum(2008, 11, 11, 11, 0, 0), {}}};
  for (const auto& t : termine) {
    CTermin termin;
    termin.SetKundenNr(t.kunde);
    termin.SetStatus(t.status);
    termin.SetDatum(t.datum);
    termin.SetThema(CStr("Party"));
    CShortArray nummern;
    for (short nr : t.gruppen) nummern.Add(nr);
    termin.SetGruppenNummern(nummern);
    set.Termine.Insert(termin);
  }
}

inline void AddUrlaube(CDatabaseSet& set) {
  const struct {
    int kunde;
    CDatum abreise;
    const char* ziel;
  } urlaube[] = {{10000, CDatum(2009, 6, 1), "Strand"}, {10001, CDatum(2008, 7, 7), "Berge"}};
  for (const auto& u : urlaube) {
    CUrlaub urlaub;
    urlaub.SetKundenNr(u.kunde);
    urlaub.SetAbreise(u.abreise);
    urlaub.SetRueckkunft(u.abreise.AddDays(14));
    urlaub.SetReiseziel(CStr(u.ziel));
    set.Urlaube.Insert(urlaub);
  }
}

inline void AddZielPlaene(CDatabaseSet& set) {
  const struct {
    const char* name;
    int status;
    int year;
  } plaene[] = {{"Plan A", CZielPlan::kCurrent, 2009}, {"Plan B", CZielPlan::kFuture, 2010}};
  for (const auto& p : plaene) {
    for (int month = 1; month <= 2; ++month) {
      CZielPlan z;
      z.SetName(CStr(p.name));
      z.SetStatus(p.status);
      z.SetZeitraum(CDateWindow(CDatum(p.year, 1, 1), CDatum(p.year, 12, 31)));
      z.SetMonat(CDatum(p.year, month, 1));
      set.ZielPlaene.Insert(z);
    }
  }
}

// Fills the set and derives its computed data; the data filter shows all years.
inline void Fill(CDatabaseSet& set) {
  AddKunden(set);
  AddProdukteUndGruppen(set);
  AddUmsaetze(set);
  AddKinder(set);
  AddTermine(set);
  AddUrlaube(set);
  AddZielPlaene(set);
  set.DatFilter.SetDaltModus(5);
  set.ComputeObservationPeriods(set.BzrMode, set.BZR1, set.BZR2);
  set.RelinkRecords();
  set.ComputeStatistics();
}

}  // namespace list_sample
