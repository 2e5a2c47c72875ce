#include "CRechnungPrintout.h"

#include <utility>

#include "database/set/CDatabaseSet.h"
#include "records/CDatum.h"
#include "records/GlobalConstants.h"
#include "text/NumberText.h"
#include "ui/CPrintSurface.h"
#include "ui/PrintHelpers.h"

namespace {

constexpr const char* kDateFormat = "%d.%m.%Y";
// The sale's units and total, and the product's VAT rate.
constexpr int kUnitsField = 12;
constexpr int kTotalField = 14;
constexpr int kVatRateField = 10;

// The latest of the dates, starting from the smallest valid one.
CDatum Latest(const CDatum& a, const CDatum& b) { return a < b ? b : a; }

}  // namespace

CRechnungPrintout::CRechnungPrintout(const CRechnungsLayout& layout, const CDatabaseSet& set,
                                     std::vector<CUmsatz> rows)
    : layout_(layout), set_(set), rows_(std::move(rows)) {
  if (!rows_.empty()) kunde_ = set_.Kunden.GetByNumber(rows_.front().GetKundenNr());
}

CStr CRechnungPrintout::GetDocName() const {
  return CStr("Rechnung für ") + kunde_.GetDisplayName(false, false);
}

bool CRechnungPrintout::Begin(CPrintSurface& /*surface*/) { return !rows_.empty(); }

// Layout positions count from the paper's corner; the surface's origin is
// the printable area's corner.
void CRechnungPrintout::PrintPage(CPrintSurface& surface, int /*page*/) {
  const CSurfaceStateGuard guard(surface);
  const PrintPoint printable = surface.GetPrintableOffset();
  origin_ = {layout_.Offset.x - printable.x, printable.y - layout_.Offset.y};
  CPrintFont font;
  CreatePrintFont(surface, font, kFontSize, CStr(kFontFace));
  surface.SelectFont(font);
  surface.SetTextColor(kBlack);
  PrintAddress(surface);
  PrintDates(surface);
  double gross = 0.0;
  double net = 0.0;
  PrintRows(surface, gross, net);
  PrintSums(surface, gross, net);
  PrintTexts(surface);
}

void CRechnungPrintout::Text(CPrintSurface& surface, const CRechnungsLayout::Point& at,
                             const CStr& text, int align) const {
  surface.SetTextAlign(align);
  surface.TextOut(origin_.x + at.x, origin_.y - at.y, text);
}

void CRechnungPrintout::BoxText(CPrintSurface& surface, const CRechnungsLayout::Box& box,
                                const CStr& text) const {
  CStr shortened;
  text.Ellipsize(surface, box.width, 0, shortened);
  Text(surface, {box.x, box.y}, shortened, kAlignLeft);
}

CStr CRechnungPrintout::PhoneText() const {
  if (kunde_.GetGeheimnummern() != 0) return CStr("Geheimnummer");
  return kunde_.GetTelefon1().IsEmpty() ? kunde_.GetTelefon2() : kunde_.GetTelefon1();
}

CStr CRechnungPrintout::TownText() const {
  if (kunde_.GetPlz().IsEmpty()) return kunde_.GetOrt();
  return kunde_.GetPlz() + CStr(" ") + kunde_.GetOrt();
}

void CRechnungPrintout::PrintAddress(CPrintSurface& surface) const {
  BoxText(surface, layout_.KundenName, kunde_.GetDisplayName(true, false));
  BoxText(surface, layout_.Strasse, kunde_.GetStrasse());
  BoxText(surface, layout_.Telefon, PhoneText());
  BoxText(surface, layout_.Wohnort, TownText());
}

// Without an appointment among the rows the appointment date's place shows
// the purchase date too.
void CRechnungPrintout::PrintDates(CPrintSurface& surface) const {
  const CDatum first = GlobalConstants::Get().MinDate;
  CDatum termin = first;
  CDatum kauf = first;
  bool anyTermin = false;
  for (const CUmsatz& row : rows_) {
    if (row.GetTerminDatum().IsValid()) {
      termin = Latest(termin, row.GetTerminDatum().GetDatePart());
      anyTermin = true;
    }
    if (row.GetKaufDatum().IsValid()) kauf = Latest(kauf, row.GetKaufDatum());
  }
  Text(surface, layout_.TerminDatum, (anyTermin ? termin : kauf).Format(kDateFormat), kAlignLeft);
  Text(surface, layout_.KaufDatum, kauf.Format(kDateFormat), kAlignLeft);
}

void CRechnungPrintout::PrintRows(CPrintSurface& surface, double& gross, double& net) const {
  int shift = 0;
  for (const CUmsatz& row : rows_) {
    const CProdukt produkt = set_.Produkte.GetByNumber(row.GetBestellNr());
    const auto down = [shift](const CRechnungsLayout::Point& p) {
      return CRechnungsLayout::Point{p.x, p.y + shift};
    };
    Text(surface, down(layout_.Einheiten), row.GetFieldText(kUnitsField), kAlignRight);
    CRechnungsLayout::Box artikel = layout_.Artikel;
    artikel.y += shift;
    BoxText(surface, artikel, produkt.GetDisplayName(false));
    Text(surface, down(layout_.MwstSatz),
         CStr("(") + produkt.GetFieldText(kVatRateField) + CStr("%)"), kAlignRight);
    Text(surface, down(layout_.Gesamtbetrag), row.GetFieldText(kTotalField), kAlignRight);
    gross += row.GetGesamtBetrag();
    net += row.GetGesamtBetrag() / (1.0 + produkt.GetMwstSatz() / 100.0);
    shift += layout_.ZeilenAbstand;
  }
}

void CRechnungPrintout::PrintSums(CPrintSurface& surface, double gross, double net) const {
  Text(surface, layout_.MwstBetrag, FormatNumber(gross - net, "%.2f"), kAlignRight);
  Text(surface, layout_.Nettosumme, FormatNumber(net, "%.2f"), kAlignRight);
  Text(surface, layout_.Bruttosumme, FormatNumber(gross, "%.2f"), kAlignRight);
}

void CRechnungPrintout::PrintTexts(CPrintSurface& surface) const {
  for (int i = 0; i < CRechnungsLayout::kTextCount; ++i) {
    const CStr text = layout_.GetText(i);
    if (!text.IsEmpty()) Text(surface, layout_.Texte[static_cast<std::size_t>(i)].pos, text, kAlignLeft);
  }
}
