#pragma once

#include "database/orders/CBestellung.h"
#include "records/CBestellPosition.h"

// Orders for the tests of the order model, its file and its printout.
namespace order_samples {

inline CBestellPosition Position(const char* nr, int units, double vk, double bv = 1.0, double points = 2.0,
                                 const char* remarks = "") {
  CBestellPosition p(CStr(nr), units);
  p.SetBezeichnung(CStr("Artikel ") + CStr(nr));
  p.SetInhalt("50 ml");
  p.SetVK(vk);
  p.SetBV(bv);
  p.SetPunkte(points);
  p.SetBemerkungen(CStr(remarks));
  p.ComputeAmount();
  return p;
}

// A valid order of March 2009 with two positions and every header field set.
inline CBestellung ValidOrder() {
  CBestellung order;
  order.SetBestellDatum(CDatum(2009, 3, 14));
  order.SetAbrechnungsMonat(2);
  order.SetBestellerName("Müller, Anna");
  order.SetPartnerNr("P-4711");
  order.SetBestellerFax("01 234 56");
  order.SetOrderNr("200903_01");
  order.SetLieferart(CBestellung::kVersand);
  order.SetZahlungsart(CBestellung::kAbbuchung);
  order.SetLieferant(0, "Kontura GmbH");
  order.SetLieferant(1, "Vertrieb");
  order.SetLieferant(2, "Ringstraße 1");
  order.SetLieferant(3, "1010 Wien");
  order.SetLieferantFax("01 999 88");
  order.SetLieferAdresse(0, "Müller, Anna");
  order.SetLieferAdresse(1, "Hauptplatz 3");
  order.SetLieferAdresse(2, "8010 Graz");
  order.AddPosition(Position("B-200", 3, 100.0, 40.0, 10.0, "Geschenk"));
  order.AddPosition(Position("A-100", 1, 12.5, 5.0, 0.0));
  order.ComputeTotals();
  return order;
}

}  // namespace order_samples
