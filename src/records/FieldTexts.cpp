#include "FieldTexts.h"

#include <span>

namespace {

// Money fields get the currency suffix appended to their label and title.
enum Unit : bool { kPlain = false, kMoney = true };

// One field of a record type: its one-line label and its two-line column
// title. A money field's texts end just before the currency suffix.
struct FieldText {
  const char* label;
  const char* title;
  Unit unit;
};

// Customers, fields 1 to 59.
constexpr FieldText kKundeFields[] = {
    {"Kundennummer", "Kunden-\nnummer", kPlain},
    {"Kundenstatus", "Kunden-\nstatus", kPlain},
    {"Anrede Kunde", "Anrede\nKunde", kPlain},
    {"Vorname Kunde", "Vorname\nKunde", kPlain},
    {"Nachname Kunde", "Nachname\nKunde", kPlain},
    {"Geburtsname Kunde", "Geburtsname\nKunde", kPlain},
    {"Strasse/Adresse", "Strasse\nAdresse", kPlain},
    {"Postleitzahl", "Post-\nleitzahl", kPlain},
    {"Wohnort", "\nWohnort", kPlain},
    {"Geheimnummern", "Geheim-\nnummern", kPlain},
    {"Telefon 1 (Privat)", "Telefon 1\n(Privat)", kPlain},
    {"Telefon 2 (Handy)", "Telefon 2\n(Handy)", kPlain},
    {"Telefon 3 (Geschäft)", "Telefon 3\n(Geschäft)", kPlain},
    {"E-Mail Adresse", "E-Mail\nAdresse", kPlain},
    {"Geburtsdatum Kunde", "Geburtsda-\ntum Kunde", kPlain},
    {"Beruf/Ausbildung", "Beruf\nAusbildung", kPlain},
    {"Kundennummer Partner", "Kundennr.\nPartner", kPlain},
    {"Anrede Partner", "Anrede\nPartner", kPlain},
    {"Vorname Partner", "Vorname\nPartner", kPlain},
    {"Nachname Partner", "Nachname\nPartner", kPlain},
    {"Geburtsdatum Partner", "Geburtsda-\ntum Partner", kPlain},
    {"Hochzeitsdatum", "Hochzeits-\ndatum", kPlain},
    {"Kontakt/Empfehlung", "Kontakt\nEmpfehlung", kPlain},
    {"Letzter Kontakttermin", "Letzter\nKontakttermin", kPlain},
    {"Nächster Kontakttermin", "Nächster\nKontakttermin", kPlain},
    {"Kunde seit", "Kunde\nseit", kPlain},
    {"Letzter durchgeführter Termin", "Letzter durch-\ngeführter Termin", kPlain},
    {"Jüngster fixierter Termin", "Jüngster fix-\nierter Termin", kPlain},
    {"Jüngster geplanter Termin", "Jüngster ge-\nplanter Termin", kPlain},
    {"Letzter Kundenurlaub", "Letzter\nKundenurlaub", kPlain},
    {"Nächster Kundenurlaub", "Nächster\nKundenurlaub", kPlain},
    {"Terminabsprache (TA)", "Termin-\nabsprache", kPlain},
    {"Geschäftsvorstellung (GV)", "Geschäfts-\nvorstellung", kPlain},
    {"Geschäftspartner seit (GP)", "Geschäfts-\npartner seit", kPlain},
    {"Bemerkungen/Anknüpfungspunkte", "Bemerkungen\nAnknüpfungspunkte", kPlain},
    {"Umsatz BZR1 ", "Umsatz\nBZR1 ", kMoney},
    {"Umsatz BZR2 ", "Umsatz\nBZR2 ", kMoney},
    {"Differenz Umsatz ", "Differenz\nUmsatz ", kMoney},
    {"Steigerung Umsatz [%]", "Steigerung\nUmsatz [%]", kPlain},
    {"Mittlerer Monatsumsatz BZR1 ", "Mittl. Monats-\nums. BZR1 ", kMoney},
    {"Mittlerer Monatsumsatz BZR2 ", "Mittl. Monats-\nums. BZR2 ", kMoney},
    {"Differenz Mittl. Monatsumsatz ", "Diff. Mittl. Mo-\nnatsums. ", kMoney},
    {"Steigerung Mittl. Monatsumsatz [%]", "Steig. Mittl. Mo-\nnatsumsatz [%]", kPlain},
    {"Terminanzahl BZR1", "Terminan-\nzahl BZR1", kPlain},
    {"Terminanzahl BZR2", "Terminan-\nzahl BZR2", kPlain},
    {"Differenz Terminanzahl", "Diff. Ter-\nminanz.", kPlain},
    {"Steigerung Terminanzahl [%]", "Steig. Ter-\nminanz. [%]", kPlain},
    {"Terminumsatz BZR1 ", "Terminums.\nBZR1 ", kMoney},
    {"Terminumsatz BZR2 ", "Terminums.\nBZR2 ", kMoney},
    {"Differenz Terminumsatz ", "Diff. Termin-\numsatz ", kMoney},
    {"Steigerung Terminumsatz [%]", "Steig. Termin-\numsatz [%]", kPlain},
    {"Mittlerer Terminumsatz BZR1 ", "Mittl. Termin-\nums. BZR1 ", kMoney},
    {"Mittlerer Terminumsatz BZR2 ", "Mittl. Termin-\nums. BZR2 ", kMoney},
    {"Differenz Mittl. Terminumsatz ", "Diff. Mittl. Ter-\nminums. ", kMoney},
    {"Steigerung Mittl. Terminumsatz [%]", "Steig. Mittl. Ter-\nminumsatz [%]", kPlain},
    {"Nachbestellanteil BZR1 [%]", "Nachbestellan-\nteil BZR1 [%]", kPlain},
    {"Nachbestellanteil BZR2 [%]", "Nachbestellan-\nteil BZR2 [%]", kPlain},
    {"Differenz Nachbestellanteil [%]", "Diff. Nachbe-\nstellanteil [%]", kPlain},
    {"Steigerung Nachbestellanteil [%]", "Steig. Nachbe-\nstellanteil [%]", kPlain},
};

// Products, fields 1 to 33.
constexpr FieldText kProduktFields[] = {
    {"Bestellnummer", "Bestell-\nnummer", kPlain},
    {"Artikelbezeichnung", "Artikel-\nbezeichnung", kPlain},
    {"Inhalt/Menge", "Inhalt\nMenge", kPlain},
    {"Produktstatus", "Produkt-\nstatus", kPlain},
    {"Produktgruppenummer", "Produkt-\ngruppennr.", kPlain},
    {"Produktgruppenbezeichnung", "Produktgruppen-\nbezeichnung", kPlain},
    {"Verkaufspreis ", "Verkaufs-\npreis ", kMoney},
    {"Basisvolumen ", "Basisvo-\nlumen ", kMoney},
    {"Punktewert", "Punkte-\nwert", kPlain},
    {"Mehrwertsteuersatz [%]", "Mwst.\n[%]", kPlain},
    {"Geschätzte Verbrauchsdauer [Tage]", "Geschätzte Ver-\nbrauchsd. [Tage]", kPlain},
    {"Einheiten Demowarenbestand", "Einh. Demo-\nwarenbestand", kPlain},
    {"Wert Demowarenbestand ", "Wert Demowa-\nrenbestand ", kMoney},
    {"Vermittelte Einheiten BZR1", "Vermittelte\nEinh. BZR1", kPlain},
    {"Vermittelte Einheiten BZR2", "Vermittelte\nEinh. BZR2", kPlain},
    {"Differenz Vermittelte Einheiten", "Diff. Vermit-\ntelte Einh.", kPlain},
    {"Steigerung Vermittelte Einheiten [%]", "Steig. Verm.\nEinheiten [%]", kPlain},
    {"Umsatz BZR1 ", "Umsatz\nBZR1 ", kMoney},
    {"Umsatz BZR2 ", "Umsatz\nBZR2 ", kMoney},
    {"Differenz Umsatz ", "Differenz\nUmsatz ", kMoney},
    {"Steigerung Umsatz [%]", "Steigerung\nUmsatz [%]", kPlain},
    {"Terminumsatz BZR1 ", "Terminums.\nBZR1 ", kMoney},
    {"Terminumsatz BZR2 ", "Terminums.\nBZR2 ", kMoney},
    {"Differenz Terminumsatz ", "Diff. Termin-\numsatz ", kMoney},
    {"Steigerung Terminumsatz [%]", "Steig. Termin-\numsatz [%]", kPlain},
    {"Nachbestellanteil BZR1 [%]", "Nachbestellan-\nteil BZR1 [%]", kPlain},
    {"Nachbestellanteil BZR2 [%]", "Nachbestellan-\nteil BZR2 [%]", kPlain},
    {"Differenz Nachbestellanteil [%]", "Diff. Nachbe-\nstellanteil [%]", kPlain},
    {"Steigerung Nachbestellanteil [%]", "Steig. Nachbe-\nstellanteil [%]", kPlain},
    {"Kundenanzahl BZR1", "Kundenan-\nzahl BZR1", kPlain},
    {"Kundenanzahl BZR2", "Kundenan-\nzahl BZR2", kPlain},
    {"Differenz Kundenanzahl", "Diff. Kun-\ndenanzahl", kPlain},
    {"Steigerung Kundenanzahl [%]", "Steig. Kun-\ndenanz. [%]", kPlain},
};

// Product groups, fields 1 to 27.
constexpr FieldText kGruppeFields[] = {
    {"Produktgruppennummer", "Produkt-\ngruppennr.", kPlain},
    {"Produktgruppenbezeichnung", "Produktgruppen-\nbezeichnung", kPlain},
    {"Produktgruppenstatus", "Produktgruppen-\nstatus", kPlain},
    {"Vermittelte Einheiten BZR1", "Vermittelte\nEinh. BZR1", kPlain},
    {"Vermittelte Einheiten BZR2", "Vermittelte\nEinh. BZR2", kPlain},
    {"Differenz Vermittelte Einheiten", "Diff. Vermit-\ntelte Einh.", kPlain},
    {"Steigerung Vermittelte Einheiten [%]", "Steig. Verm.\nEinheiten [%]", kPlain},
    {"Umsatz BZR1 ", "Umsatz\nBZR1 ", kMoney},
    {"Umsatz BZR2 ", "Umsatz\nBZR2 ", kMoney},
    {"Differenz Umsatz ", "Differenz\nUmsatz ", kMoney},
    {"Steigerung Umsatz [%]", "Steigerung\nUmsatz [%]", kPlain},
    {"Terminanzahl BZR1", "Terminan-\nzahl BZR1", kPlain},
    {"Terminanzahl BZR2", "Terminan-\nzahl BZR2", kPlain},
    {"Differenz Terminanzahl", "Diff. Ter-\nminanz.", kPlain},
    {"Steigerung Terminanzahl [%]", "Steig. Ter-\nminanz. [%]", kPlain},
    {"Terminumsatz BZR1 ", "Terminums.\nBZR1 ", kMoney},
    {"Terminumsatz BZR2 ", "Terminums.\nBZR2 ", kMoney},
    {"Differenz Terminumsatz ", "Diff. Termin-\numsatz ", kMoney},
    {"Steigerung Terminumsatz [%]", "Steig. Termin-\numsatz [%]", kPlain},
    {"Nachbestellanteil BZR1 [%]", "Nachbestellan-\nteil BZR1 [%]", kPlain},
    {"Nachbestellanteil BZR2 [%]", "Nachbestellan-\nteil BZR2 [%]", kPlain},
    {"Differenz Nachbestellanteil [%]", "Diff. Nachbe-\nstellanteil [%]", kPlain},
    {"Steigerung Nachbestellanteil [%]", "Steig. Nachbe-\nstellanteil [%]", kPlain},
    {"Kundenanzahl BZR1", "Kundenan-\nzahl BZR1", kPlain},
    {"Kundenanzahl BZR2", "Kundenan-\nzahl BZR2", kPlain},
    {"Differenz Kundenanzahl", "Diff. Kun-\ndenanzahl", kPlain},
    {"Steigerung Kundenanzahl [%]", "Steig. Kun-\ndenanz. [%]", kPlain},
};

// Sales, fields 1 to 17.
constexpr FieldText kUmsatzFields[] = {
    {"Kundennummer", "Kunden-\nnummer", kPlain},
    {"Kundenstatus", "Kunden-\nstatus", kPlain},
    {"Anrede Kunde", "Anrede\nKunde", kPlain},
    {"Vorname Kunde", "Vorname\nKunde", kPlain},
    {"Nachname Kunde", "Nachname\nKunde", kPlain},
    {"Bestellnummer", "Bestell-\nnummer", kPlain},
    {"Artikelbezeichnung", "Artikel-\nbezeichnung", kPlain},
    {"Produktgruppennummer", "Produkt-\ngruppennr.", kPlain},
    {"Produktgruppenbezeichnung", "Produktgruppen-\nbezeichnung", kPlain},
    {"Termindatum", "Termin-\ndatum", kPlain},
    {"Kaufdatum", "Kauf-\ndatum", kPlain},
    {"Vermittelte Einheiten", "Vermittelte\nEinheiten", kPlain},
    {"Verkaufspreis pro Einheit ", "Verkaufspreis\npro Einh. ", kMoney},
    {"Gesamtbetrag ", "Gesamt-\nbetrag ", kMoney},
    {"Geschätzte Verbrauchsdauer [Tage]", "Geschätzte Ver-\nbrauchsd. [Tage]", kPlain},
    {"Betrag erhalten", "Betrag\nerhalten", kPlain},
    {"Bemerkungen", "\nBemerkungen", kPlain},
};

// Children, fields 1 to 16.
constexpr FieldText kKinderFields[] = {
    {"Kundennummer", "Kunden-\nnummer", kPlain},
    {"Kundenstatus", "Kunden-\nstatus", kPlain},
    {"Anrede Kunde", "Anrede\nKunde", kPlain},
    {"Vorname Kunde", "Vorname\nKunde", kPlain},
    {"Nachname Kunde", "Nachname\nKunde", kPlain},
    {"Kundennummer Partner", "Kundennr.\nPartner", kPlain},
    {"Anrede Partner", "Anrede\nPartner", kPlain},
    {"Vorname Partner", "Vorname\nPartner", kPlain},
    {"Nachname Partner", "Nachname\nPartner", kPlain},
    {"Kundennummer Kind", "Kundennr.\nKind", kPlain},
    {"Vorname Kind", "Vorname\nKind", kPlain},
    {"Nachname Kind", "Nachname\nKind", kPlain},
    {"Geburtsdatum", "Geburts-\ndatum", kPlain},
    {"Alter [Jahre]", "Alter\n[Jahre]", kPlain},
    {"Sternzeichen", "Stern-\nzeichen", kPlain},
    {"Bemerkungen", "\nBemerkungen", kPlain},
};

// Appointments, fields 1 to 14.
constexpr FieldText kTerminFields[] = {
    {"Kundennummer", "Kunden-\nnummer", kPlain},
    {"Kundenstatus", "Kunden-\nstatus", kPlain},
    {"Anrede Kunde", "Anrede\nKunde", kPlain},
    {"Vorname Kunde", "Vorname\nKunde", kPlain},
    {"Nachname Kunde", "Nachname\nKunde", kPlain},
    {"Terminstatus", "Termin-\nstatus", kPlain},
    {"Termindatum", "Termin-\ndatum", kPlain},
    {"Thema", "\nThema", kPlain},
    {"Terminumsatz ", "Terminum-\nsatz ", kMoney},
    {"Vorgestellte Produktgruppennummern", "Vorgestellte Produkt-\ngruppennummern", kPlain},
    {"Vorgestellte Produktgruppenbezeichn.", "Vorgestellte Produkt-\ngruppenbezeichnungen", kPlain},
    {"Vermittelte Bestellnummern", "Vermittelte\nBestellnummern", kPlain},
    {"Vermittelte Artikelbezeichnungen", "Vermittelte\nArtikelbezeichnungen", kPlain},
    {"Bemerkungen", "\nBemerkungen", kPlain},
};

// Customer vacations, fields 1 to 9.
constexpr FieldText kUrlaubFields[] = {
    {"Kundennummer", "Kunden-\nnummer", kPlain},
    {"Kundenstatus", "Kunden-\nstatus", kPlain},
    {"Anrede Kunde", "Anrede\nKunde", kPlain},
    {"Vorname Kunde", "Vorname\nKunde", kPlain},
    {"Nachname Kunde", "Nachname\nKunde", kPlain},
    {"Abreisedatum", "Abreise-\ndatum", kPlain},
    {"Rückkunftdatum", "Rückkunft-\ndatum", kPlain},
    {"Reiseziel", "\nReiseziel", kPlain},
    {"Bemerkungen", "\nBemerkungen", kPlain},
};

// Birthday-list rows, fields 1 to 9.
constexpr FieldText kGebListeFields[] = {
    {"Kundennummer", "Kunden-\nnummer", kPlain},
    {"Kundenstatus", "Kunden-\nstatus", kPlain},
    {"Anrede", "\nAnrede", kPlain},
    {"Vorname", "\nVorname", kPlain},
    {"Nachname", "\nNachname", kPlain},
    {"Geburtsdatum", "Geburts-\ndatum", kPlain},
    {"Alter [Jahre]", "Alter\n[Jahre]", kPlain},
    {"Sternzeichen", "Stern-\nzeichen", kPlain},
    {"Bemerkungen", "\nBemerkungen", kPlain},
};

// Purchase-list rows, fields 1 to 14.
constexpr FieldText kKaufListeFields[] = {
    {"Kundennummer", "Kunden-\nnummer", kPlain},
    {"Kundenstatus", "Kunden-\nstatus", kPlain},
    {"Anrede Kunde", "Anrede\nKunde", kPlain},
    {"Vorname Kunde", "Vorname\nKunde", kPlain},
    {"Nachname Kunde", "Nachname\nKunde", kPlain},
    {"Bestellnummer", "Bestell-\nnummer", kPlain},
    {"Artikelbezeichnung", "Artikel-\nbezeichnung", kPlain},
    {"Produktgruppenummer", "Produkt-\ngruppennr.", kPlain},
    {"Produktgruppenbezeichnung", "Produktgruppen-\nbezeichnung", kPlain},
    {"Vermittelte Einheiten", "Vermittelte\nEinheiten", kPlain},
    {"Umsatz ", "Umsatz\n", kMoney},
    {"Letztes Kaufdatum", "Letztes\nKaufdatum", kPlain},
    {"Voraussichtliches Aufbrauchdatum", "Voraussichtliches\nAufbrauchdatum", kPlain},
    {"Bemerkungen", "\nBemerkungen", kPlain},
};

// Target-plan months, fields 1 to 46.
constexpr FieldText kZielPlanFields[] = {
    {"Zielname", "Ziel-\nname", kPlain},
    {"Zeitraum", "Zeit-\nraum", kPlain},
    {"Zielplanstatus", "Zielplan-\nstatus", kPlain},
    {"Betroffene Produktgruppennummern", "Betroffene Produkt-\ngruppennummern", kPlain},
    {"Betroffene Produktgruppenbezeichn.", "Betroffene Produkt-\ngruppenbezeichnungen", kPlain},
    {"Umsatzziel ", "Umsatz-\nziel ", kMoney},
    {"Terminziel", "Termin-\nziel", kPlain},
    {"Neukundenziel", "Neukun-\ndenziel", kPlain},
    {"Geschäftspartnerziel", "Geschäfts-\npartnerziel", kPlain},
    {"Planungsmonat", "Planungs-\nmonat", kPlain},
    {"Abgelaufene Tage [%]", "Abgelaufene\nTage [%]", kPlain},
    {"Planwert Umsatz ", "Planwert\nUmsatz ", kMoney},
    {"Istwert Umsatz ", "Istwert\nUmsatz ", kMoney},
    {"Differenz Umsatz ", "Differenz\nUmsatz ", kMoney},
    {"Erreichter Umsatz [%]", "Erreichter\nUmsatz [%]", kPlain},
    {"Plansumme Umsatz ", "Plansumme\nUmsatz ", kMoney},
    {"Istsumme Umsatz ", "Istsumme\nUmsatz ", kMoney},
    {"Differenz Summe Umsatz ", "Diff. Summe\nUmsatz ", kMoney},
    {"Erreichte Summe Umsatz [%]", "Erreichte Sum-\nme Umsatz [%]", kPlain},
    {"Planwert Terminanzahl", "Planwert\nTerminanz.", kPlain},
    {"Istwert Terminanzahl", "Istwert\nTerminanz.", kPlain},
    {"Differenz Terminanzahl", "Differenz\nTerminanz.", kPlain},
    {"Erreichte Terminanzahl [%]", "Erreichte Ter-\nminanzahl [%]", kPlain},
    {"Plansumme Terminanzahl", "Plansumme\nTerminanz.", kPlain},
    {"Istsumme Terminanzahl", "Istsumme\nTerminanz.", kPlain},
    {"Differenz Summe Terminanzahl", "Diff. Summe\nTerminanzahl", kPlain},
    {"Erreichte Summe Terminanzahl [%]", "Erreichte Summe\nTerminanzahl [%]", kPlain},
    {"Planwert Neukunden", "Planwert\nNeukunden", kPlain},
    {"Istwert Neukunden", "Istwert\nNeukunden", kPlain},
    {"Differenz Neukunden", "Differenz\nNeukunden", kPlain},
    {"Erreichte Neukunden [%]", "Erreichte Neu-\nkunden [%]", kPlain},
    {"Plansumme Neukunden", "Plansumme\nNeukunden", kPlain},
    {"Istsumme Neukunden", "Istsumme\nNeukunden", kPlain},
    {"Differenz Summe Neukunden", "Diff. Summe\nNeukunden", kPlain},
    {"Erreichte Summe Neukunden [%]", "Erreichte Summe\nNeukunden [%]", kPlain},
    {"Planwert Geschäftspartner", "Planwert Ge-\nschäftspartner", kPlain},
    {"Istwert Geschäftspartner", "Istwert Ge-\nschäftspartner", kPlain},
    {"Differenz Geschäftspartner", "Differenz Ge-\nschäftspartner", kPlain},
    {"Erreichte Geschäftspartner [%]", "Erreichte Ge-\nschäftspartner [%]", kPlain},
    {"Plansumme Geschäftspartner", "Plansumme Ge-\nschäftspartner", kPlain},
    {"Istsumme Geschäftspartner", "Istsumme Ge-\nschäftspartner", kPlain},
    {"Differenz Summe Geschäftspartner", "Diff. Summe Ge-\nschäftspartner", kPlain},
    {"Erreichte Summe Geschäftspartner [%]", "Erreichte Summe\nGeschäftspartner [%]", kPlain},
    {"Geplante Events", "Geplante\nEvents", kPlain},
    {"Bemerkungen zum Monatsplan", "Bemerkungen\nzum Monatsplan", kPlain},
    {"Bemerkungen zum Zielplan", "Bemerkungen\nzum Zielplan", kPlain},
};

// The field tables by record type number.
constexpr std::span<const FieldText> kFieldTables[kRecordTypeCount] = {
    kKundeFields,     kProduktFields, kUmsatzFields, kGebListeFields, kGruppeFields,
    kKaufListeFields, kKinderFields,  kTerminFields, kUrlaubFields,   kZielPlanFields,
};

constexpr bool FitInSlots() {
  for (const auto& fields : kFieldTables) {
    if (fields.size() >= static_cast<std::size_t>(kFieldSlots)) return false;
  }
  return true;
}
static_assert(FitInSlots(), "a record type has more fields than slots");

CStr Compose(const char* text, Unit unit, const CStr& currencySuffix) {
  return unit == kMoney ? CStr(text) + currencySuffix : CStr(text);
}

// Slot 0 is the row-number column; the slots after the type's last field stay empty.
void FillType(FieldTextTable& labels, FieldTextTable& headers, int type,
              const CStr& currencySuffix) {
  const std::span<const FieldText> fields = kFieldTables[type];
  const int first = type * kFieldSlots;
  labels[first] = CStr("(Kein)");
  headers[first] = CStr("\nZeile");
  int slot = first + 1;
  for (const FieldText& field : fields) {
    labels[slot] = Compose(field.label, field.unit, currencySuffix);
    headers[slot] = Compose(field.title, field.unit, currencySuffix);
    ++slot;
  }
  for (; slot < first + kFieldSlots; ++slot) {
    labels[slot].Empty();
    headers[slot].Empty();
  }
}

}  // namespace

void FillFieldTexts(FieldTextTable& labels, FieldTextTable& headers, const CStr& currencySuffix) {
  for (int type = 0; type < kRecordTypeCount; ++type) {
    FillType(labels, headers, type, currencySuffix);
  }
}
