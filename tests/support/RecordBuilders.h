#pragma once

#include <cstdint>
#include <optional>

#include "records/CDatum.h"
#include "records/CKunde.h"
#include "text/CStr.h"
#include "records/CUmsatz.h"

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

// A sale with what a slot sorts and finds it by.
inline CUmsatz Sale(int customer, int status, const char* bestellNr, const CDatum& bought,
                    double units, const CDatum& termin = CDatum()) {
  CUmsatz sale;
  sale.SetKundenNr(customer);
  sale.SetStatus(status);
  sale.SetBestellNr(CStr(bestellNr));
  sale.SetKaufDatum(bought);
  sale.SetEinheiten(units);
  sale.SetTerminDatum(termin);
  return sale;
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
