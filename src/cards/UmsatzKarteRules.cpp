#include "UmsatzKarteRules.h"

#include <algorithm>

#include "database/orders/CBestellung.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/CKundeArray.h"
#include "database/slots/CProduktArray.h"
#include "database/slots/CUmsatzArray.h"
#include "records/CTermin.h"
#include "records/Rounding.h"
#include "text/NumberText.h"

namespace umsatz_karte_rules {

int AppointmentEntry(const std::vector<CDatum>& dates, const CDatum& date) {
  if (!date.IsValid()) return 0;
  const auto found = std::find(dates.begin(), dates.end(), date);
  return found == dates.end() ? 0 : static_cast<int>(found - dates.begin()) + 1;
}

CDatum AppointmentOfEntry(const std::vector<CDatum>& dates, int entry) {
  if (entry < 1 || entry > static_cast<int>(dates.size())) return CDatum();
  return dates[static_cast<std::size_t>(entry - 1)];
}

CStr CardCaption(const CDatabaseSet& db, const CUmsatz& working, bool isNew) {
  if (isNew) return "Neue Umsatzdatenkarteikarte";
  const CKunde kunde = db.Kunden.GetByNumber(working.GetKundenNr());
  return CStr("Umsatzdatenkarteikarte für Kunde ") + kunde.GetDisplayName(true, false) +
         " mit Artikel " + working.GetBestellNr() + " am " + working.GetKaufDatum().Format("%d.%m.%Y");
}

CCompletionCandidates Remarks(const CUmsatzArray& umsaetze) {
  CCompletionCandidates remarks;
  for (int i = 0; i < umsaetze.GetCount(); ++i) remarks.Add(umsaetze.At(i).GetBemerkungen());
  return remarks;
}

void TakeTotal(CUmsatz& sale) {
  sale.SetGesamtBetrag(RoundAmount(sale.GetEinheiten(), sale.GetVerkaufsPreis()));
}

namespace {

// The appointments a sale may be booked at: the done ones.
constexpr int kDoneAppointments = 1;

// The field numbers of a sale's and an order position's units.
constexpr int kUnitsField = 12;
constexpr int kPositionUnitsField = 4;
// The field numbers of a product's price and use-up days.
constexpr int kProductPriceField = 7;
constexpr int kProductUseUpDaysField = 11;

CStr Name(const CKunde& kunde) { return kunde.GetDisplayName(true, false); }

// The sale's units rounded to whole units within one and the most an order
// position takes.
int ReorderUnits(double einheiten) {
  return std::clamp(static_cast<int>(Round(einheiten, 0)), 1,
                    static_cast<int>(CBestellPosition::kMaxEinheiten));
}

CBestellPosition ReorderPosition(const CProdukt& produkt, const CKunde& kunde, int n) {
  CBestellPosition position = CBestellPosition::CBestellPosition_FromProdukt(produkt, n);
  position.SetBemerkungen(position.GetFieldText(kPositionUnitsField) + " Einh. für " + Name(kunde));
  return position;
}

CStr ReorderDoneText(const CProdukt& produkt, int n, const CBestellPosition& merged) {
  const bool one = n == 1;
  const bool total = merged.GetEinheiten() == 1;
  return FormatNumber(n, "%.0f") + (one ? " Einheit " : " Einheiten ") + "vom Produkt \"" +
         produkt.GetDisplayName(true) + (one ? "\"\nwurde " : "\"\nwurden ") +
         "in die unerledigte Bestellung aufgenommen!\n\nVon diesem Produkt " +
         (total ? "ist " : "sind ") + "jetzt insgesamt " + merged.GetFieldText(kPositionUnitsField) +
         (total ? " Einheit " : " Einheiten ") + "in der unerledigten Bestellung vorgemerkt.";
}

CStr ReorderRefusedText(const CProdukt& produkt) {
  return "Das Produkt \"" + produkt.GetDisplayName(true) +
         "\"\nkonnte nicht in die unerledigte Bestellung aufgenommen werden!\n\nEntweder die "
         "Bestellliste der unerledigten Bestellung ist voll oder sie enthält\nbereits ein "
         "Produkt mit dieser Bestellnummer aber anderer Spezifikation!";
}

}  // namespace

AppointmentChoice AppointmentsOf(const CDatabaseSet& db, int kundenNr, const CUmsatz& shown) {
  AppointmentChoice choice;
  for (const CTermin& termin : db.GetTermineOfKunde(kundenNr, kDoneAppointments)) {
    choice.dates.push_back(termin.GetDatum());
  }
  choice.anyDone = !choice.dates.empty();
  std::vector<CDatum>& dates = choice.dates;
  if (kundenNr == shown.GetKundenNr() && shown.GetTerminDatum().IsValid() &&
      std::find(dates.begin(), dates.end(), shown.GetTerminDatum()) == dates.end()) {
    dates.push_back(shown.GetTerminDatum());
  }
  std::sort(dates.begin(), dates.end(), [](const CDatum& a, const CDatum& b) { return a > b; });
  return choice;
}

CStr PurchaseHistoryText(const CDatabaseSet& db, int kundenNr, const CStr& bestellNr) {
  if (kundenNr <= 0 || bestellNr.IsEmpty()) return CStr();
  CDatum first;
  const double sum = db.Umsaetze.SumForKundeProdukt(kundenNr, bestellNr, first);
  if (sum == 0) return CStr("(Bisher noch nicht bezogen)");
  return "(" + FormatNumber(sum, "%.2f") + " Einheiten seit " + first.Format("%d.%m.%Y") +
         " bezogen)";
}

SaleControls ControlsFor(const CUmsatz& working, bool isNew, bool full, bool ordersOffered) {
  const bool valid = working.IsValid();
  const bool customer = working.GetKundenNr() > 0;
  const CDatum& termin = working.GetTerminDatum();
  const bool stored = valid && !isNew && !full;
  SaleControls controls;
  controls.warning =
      termin.IsValid() && termin.GetDatePart() > working.GetKaufDatum().GetDatePart();
  controls.reorder = customer && !working.GetBestellNr().IsEmpty();
  controls.appointmentCard = customer && (isNew || valid);
  controls.orders = ordersOffered;
  controls.continueSale = stored;
  controls.gift = stored;
  return controls;
}

std::vector<int> FilteredCustomerNumbers(const CDatabaseSet& db) {
  std::vector<int> numbers;
  for (int index : db.GetFilteredIndexes<CKunde>()) {
    numbers.push_back(db.Kunden.At(index).GetKundenNr());
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

void ChooseCustomer(CUmsatz& sale, const CKundeArray& kunden, int number) {
  if (number == sale.GetKundenNr()) return;
  const CKunde kunde = kunden.GetByNumber(number);
  sale.SetKundenNr(kunde.GetKundenNr());
  sale.SetStatus(kunde.GetStatus());
  sale.SetAnrede(kunde.GetAnrede());
  sale.SetVorname(kunde.GetVorname());
  sale.SetNachname(kunde.GetNachname());
}

std::vector<CKunde> GiftReceivers(const CKundeArray& kunden, int giverNr) {
  std::vector<CKunde> others;
  for (int i = 0; i < kunden.GetCount(); ++i) {
    if (kunden.At(i).GetKundenNr() != giverNr) others.push_back(kunden.At(i));
  }
  return others;
}

void ChooseProduct(CUmsatz& sale, const CProduktArray& produkte, const CStr& number) {
  if (number.Compare(sale.GetBestellNr()) == 0) return;
  const CProdukt produkt = produkte.GetByNumber(number);
  sale.SetBestellNr(produkt.GetBestellNr());
  sale.SetArtikelBezeichnung(produkt.GetBezeichnung());
  sale.SetGruppenNr(produkt.GetGruppenNr());
  sale.SetGruppenBezeichnung(produkt.GetGruppenName());
}

bool ProductDiffers(const CProdukt& produkt, const CUmsatz& working) {
  return produkt.GetVerkaufspreis() != working.GetVerkaufsPreis() ||
         produkt.GetVerbrauchsdauer() != working.GetVerbrauchsDauer();
}

ProductFigures FiguresOfChosenProduct(const CProdukt& produkt, const CUmsatz& working, bool isNew) {
  if (isNew) return ProductFigures::kTake;
  return ProductDiffers(produkt, working) ? ProductFigures::kAsk : ProductFigures::kKeep;
}

FigureTexts ProductFigureTexts(const CProdukt& produkt) {
  return {produkt.GetFieldText(kProductPriceField), produkt.GetFieldText(kProductUseUpDaysField)};
}

Reorder PrepareReorder(const CProdukt& produkt, const CKunde& kunde, double einheiten) {
  Reorder reorder;
  reorder.order.StartNew();
  const int n = ReorderUnits(einheiten);
  const int index = reorder.order.AddPosition(ReorderPosition(produkt, kunde, n));
  reorder.taken = index >= 0;
  reorder.message = reorder.taken ? ReorderDoneText(produkt, n, reorder.order.GetPosition(index))
                                  : ReorderRefusedText(produkt);
  return reorder;
}

Gift MakeGift(const CUmsatz& sale, const CKunde& giver, const CKunde& receiver) {
  Gift gift{CUmsatzArray::NewUmsatzFromKundeUmsatz(receiver, sale), sale};
  gift.received.SetBemerkungen("Geschenk von " + Name(giver));
  const CStr previous = sale.GetBemerkungen();
  gift.given.SetBemerkungen("Verschenkt an " + Name(receiver) +
                            (previous.IsEmpty() ? CStr() : ", " + previous));
  return gift;
}

void StoreSale(CDatabaseSet& db, const CUmsatz* stored, const CUmsatz& working, int flags) {
  if (stored == nullptr) {
    flags |= db.InsertUmsatz(working, false);
  } else {
    flags |= db.ReplaceUmsatz(*stored, working, false) | kDbUmsaetze;
  }
  db.SaveDatabases(flags);
}

void StoreGift(CDatabaseSet& db, const CUmsatz& stored, const Gift& gift) {
  int flags = db.InsertUmsatz(gift.received, false);
  flags |= db.ReplaceUmsatz(stored, gift.given, false);
  db.SaveDatabases(flags);
}

CStr GiftQuestion(const CUmsatz& sale, const CKunde& giver, const CProdukt& produkt,
                  const CKunde& receiver) {
  return "Der Kunde \"" + Name(giver) + "\" hat " + sale.GetFieldText(kUnitsField) +
         " Einheiten\nvom Produkt \"" + produkt.GetDisplayName(true) + "\"\nan den Kunden \"" +
         Name(receiver) +
         "\" verschenkt!\n\nFür den beschenkten Kunden wird jetzt ein entsprechender "
         "Umsatzdatensatz angelegt!";
}

}  // namespace umsatz_karte_rules
