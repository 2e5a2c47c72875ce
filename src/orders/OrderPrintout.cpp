#include "OrderPrintout.h"

#include <QImage>
#include <QPrinter>
#include <array>

#include "SignatureBitmap.h"
#include "database/orders/CBestellung.h"
#include "records/GlobalConstants.h"
#include "ui/AppPrinter.h"
#include "ui/CPainterSurface.h"
#include "ui/CPrintSurface.h"
#include "ui/CWaitCursor.h"
#include "ui/PrintHelpers.h"

namespace {

constexpr int kPageCount = 2;
constexpr int kFormWidth = 17100;
constexpr int kCheckBoxSize = 600;
constexpr int kRowsPerBlock = 35;
constexpr int kBlockWidth = 5700;
constexpr int kRowHeight = 600;
constexpr int kGridTop = 2300;
constexpr int kGridBottom = 23900;

constexpr PrintColor kRed{200, 0, 0};
constexpr PrintColor kGrey{170, 170, 170};
constexpr PrintPen kLinePen{30, kBlack, true};
constexpr PrintPen kThickPen{50, kBlack, true};
constexpr PrintPen kCrossPen{90, kRed, true};
constexpr PrintPen kNoPen{0, kBlack, false};
constexpr PrintBrush kHollow{kWhite, true};
constexpr PrintBrush kGreyFill{kGrey, false};

CPrintFont Arial(int points) { return CPrintFont{"Arial", points * 10, 0}; }
CPrintFont Bold(int points) { return CPrintFont{"Arial Fett", points * 10, 0}; }
CPrintFont Italic(int points) { return CPrintFont{"Arial Kursiv", points * 10, 0}; }

// The page with its origin: an element at (x, d) lies x right of and d
// below the origin.
struct Form {
  CPrintSurface& surface;
  PrintPoint origin;

  int X(int x) const { return origin.x + x; }
  int Y(int d) const { return origin.y - d; }
};

void Text(Form& form, int x, int d, const CPrintFont& font, const PrintColor& color, int align,
          const CStr& text) {
  form.surface.SelectFont(font);
  form.surface.SetTextColor(color);
  form.surface.SetTextAlign(align);
  form.surface.TextOut(form.X(x), form.Y(d), text);
}

// The red italic of the values filled in.
void Value(Form& form, int x, int d, int align, const CStr& text) {
  Text(form, x, d, Italic(14), kRed, align, text);
}

void Label(Form& form, int x, int d, const CPrintFont& font, const CStr& text) {
  Text(form, x, d, font, kBlack, kAlignLeft, text);
}

void WhiteTitle(Form& form, int x, int d, int align, const CStr& text) {
  Text(form, x, d, Bold(13), kWhite, align, text);
}

void HLine(Form& form, const PrintPen& pen, int x1, int x2, int d) {
  form.surface.SelectPen(pen);
  form.surface.Line(form.X(x1), form.Y(d), form.X(x2), form.Y(d));
}

void VLine(Form& form, const PrintPen& pen, int x, int d1, int d2) {
  form.surface.SelectPen(pen);
  form.surface.Line(form.X(x), form.Y(d1), form.X(x), form.Y(d2));
}

void GreyBox(Form& form, const PrintPen& pen, int x1, int d1, int x2, int d2, int corner) {
  form.surface.SelectPen(pen);
  form.surface.SelectBrush(kGreyFill);
  form.surface.RoundRect(form.X(x1), form.Y(d1), form.X(x2), form.Y(d2), corner, corner);
}

void Frame(Form& form, int x1, int d1, int x2, int d2) {
  form.surface.SelectPen(kLinePen);
  form.surface.SelectBrush(kHollow);
  form.surface.Rectangle(form.X(x1), form.Y(d1), form.X(x2), form.Y(d2));
}

void CheckBox(Form& form, int x, int d, bool checked) {
  DrawCheckBox(form.surface, form.X(x), form.Y(d), kCheckBoxSize, checked);
}

CStr Amount(double value) { return CStr::CStr_FromDouble(value, "%.2f"); }

// The month's name; none for a month outside the year.
CStr MonthName(int month) {
  const auto& names = GlobalConstants::Get().MonthNames;
  return month >= 0 && month < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(month)] : CStr();
}

// ---- page 1

void PrintSupplier(Form& form, const CBestellung& order) {
  Label(form, 0, 150, Bold(13), CStr("Fax-Nr.: ") + order.GetLieferantFax());
  Label(form, 0, 1200, Bold(13), order.GetLieferant(0));
  Label(form, 0, 1700, Bold(13), order.GetLieferant(1));
  Label(form, 0, 2750, Arial(13), order.GetLieferant(2));
  Label(form, 0, 3250, Arial(13), order.GetLieferant(3));
}

void PrintDeliveryAddress(Form& form, const CBestellung& order) {
  GreyBox(form, PrintPen{}, 10400, 0, kFormWidth, 800, 750);
  Text(form, 13750, 80, Bold(16), kWhite, kAlignCenter, "F A X - O R D E R");
  Label(form, 10400, 1400, Bold(10), "Lieferadresse:");
  static constexpr std::array<const char*, 3> kLabels = {"Name, Vorname", "Straße", "PLZ, Ort"};
  for (int line = 0; line < CBestellung::kAddressLines; ++line) {
    const int d = 2100 + 1350 * line;
    Label(form, 10400, d + 650, Arial(8), kLabels[static_cast<std::size_t>(line)]);
    Value(form, 10520, d, kAlignLeft, order.GetLieferAdresse(line));
    HLine(form, kLinePen, 10400, kFormWidth, d + 600);
  }
}

void PrintOrderKind(Form& form, const CBestellung& order) {
  CheckBox(form, 0, 7000, order.IsDirektOrder());
  CheckBox(form, 8550, 7000, order.IsNaturalOrder());
  Label(form, 900, 7050, Bold(13), "DIREKT-ORDER");
  Label(form, 9450, 7050, Bold(13), "NATURAL-ORDER");
}

// A grey title bar with three titles, a line below it and three values.
void PrintTitledRow(Form& form, int d, const std::array<CStr, 3>& titles, const std::array<CStr, 3>& values) {
  GreyBox(form, PrintPen{}, 0, d, kFormWidth, d + 600, 550);
  HLine(form, kLinePen, 0, kFormWidth, d + 1800);
  static constexpr std::array<int, 3> kX = {350, 8550, 16750};
  static constexpr std::array<int, 3> kAlign = {kAlignLeft, kAlignCenter, kAlignRight};
  for (std::size_t i = 0; i < titles.size(); ++i) {
    WhiteTitle(form, kX[i], d + 30, kAlign[i], titles[i]);
    Value(form, kX[i], d + 1200, kAlign[i], values[i]);
  }
}

void PrintOrdererRows(Form& form, const CBestellung& order) {
  PrintTitledRow(form, 8100, {"Name Besteller", "Fax-Nummer", "Partnernummer"},
                 {order.GetBestellerName(), order.GetBestellerFax(), order.GetPartnerNr()});
  PrintTitledRow(form, 10300, {"Order-Nr.", "für Abrechnungsmonat", "Datum"},
                 {order.GetOrderNr(), MonthName(order.GetAbrechnungsMonat()),
                  order.GetBestellDatum().Format("%d.%m.%Y")});
}

void PrintDeliveryAndTotal(Form& form, const CBestellung& order) {
  CheckBox(form, 0, 12600, order.GetLieferart() == CBestellung::kVersand);
  CheckBox(form, 3400, 12600, order.GetLieferart() == CBestellung::kAbholer);
  Label(form, 900, 12700, Arial(10), "Versand");
  Label(form, 4300, 12700, Arial(10), "Abholer");
  Frame(form, 8550, 12600, kFormWidth, 14400);
  Label(form, 8850, 12700, Arial(10), "GESAMTBETRAG:");
  Value(form, 8850, 13550, kAlignLeft,
        Amount(order.GetGesamtBetrag()) + "   " + GlobalConstants::Get().CurrencySuffix);
}

void PrintPayment(Form& form, const CBestellung& order) {
  Label(form, 0, 14800, Arial(10), "ZAHLUNGSMITTEL:");
  CheckBox(form, 4600, 15400, order.GetZahlungsart() == CBestellung::kUeberweisung);
  CheckBox(form, 4600, 16200, order.GetZahlungsart() == CBestellung::kAbbuchung);
  CheckBox(form, 13450, 15400, order.GetZahlungsart() == CBestellung::kNaturalGuthaben);
  Label(form, 0, 15500, Arial(10), "Überweisung");
  Label(form, 0, 16300, Arial(10), "Abbuchungsauftrag");
  Label(form, 8850, 15500, Arial(10), "Natural-Guthaben");
  Label(form, 0, 17100, Arial(10), "Mein Abbuchungsauftrag wurde nicht widerrufen.");
  Label(form, 0, 17500, Arial(10), "Mein Konto weist die erforderliche Deckung auf.");
  Label(form, 0, 17900, Arial(10), "Mit der Abbuchung des Auftragwertes bin ich");
  Label(form, 0, 18300, Arial(10), "einverstanden.");
}

void PrintSignature(Form& form, CBestellung& order) {
  QImage signature;
  if (LoadSignatureBitmap(order, signature) && !signature.isNull()) {
    form.surface.DrawImage(form.X(1900), form.Y(18600), form.X(1900 + 7200), form.Y(18600 + 2400), signature);
  }
  Value(form, 0, 20400, kAlignLeft, order.GetBestellDatum().Format("%d.%m.%y"));
  HLine(form, kLinePen, 0, 8550, 21000);
  Label(form, 0, 21050, Arial(10), "Datum");
  Label(form, 2575, 21050, Arial(10), "Unterschrift");
}

void PrintSumsAndPages(Form& form, const CBestellung& order) {
  Value(form, kFormWidth, 21300, kAlignRight, CStr("VK: ") + Amount(order.GetSummeVK()));
  Value(form, kFormWidth, 21900, kAlignRight, CStr("BV: ") + Amount(order.GetSummeBV()));
  Value(form, kFormWidth, 22500, kAlignRight, CStr("Punkte: ") + Amount(order.GetSummePunkte()));
  Frame(form, 3100, 22400, 4300, 23200);
  Label(form, 0, 22600, Arial(10), "Anzahl der Seiten");
  Label(form, 4600, 22600, Arial(10), "(einschließlich dieser Seite)");
  Value(form, 3550, 22500, kAlignLeft, "2");
}

// ---- page 2

void PrintListHeader(Form& form, const CBestellung& order) {
  GreyBox(form, kNoPen, 0, 0, kFormWidth, 600, 550);
  HLine(form, kLinePen, 0, kFormWidth, 1800);
  WhiteTitle(form, 350, 30, kAlignLeft, "Name Besteller");
  WhiteTitle(form, 8400, 30, kAlignLeft, "Direkt-Order");
  WhiteTitle(form, 12900, 30, kAlignLeft, "Natural-Order");
  Value(form, 350, 1200, kAlignLeft, order.GetBestellerName());
  CheckBox(form, 8400, 1050, order.IsDirektOrder());
  CheckBox(form, 12900, 1050, order.IsNaturalOrder());
}

void PrintGrid(Form& form) {
  HLine(form, kThickPen, 0, kFormWidth, kGridTop);
  HLine(form, kThickPen, 0, kFormWidth, kGridTop + kRowHeight);
  VLine(form, kThickPen, kBlockWidth, kGridTop, kGridBottom);
  VLine(form, kThickPen, 2 * kBlockWidth, kGridTop, kGridBottom);
  for (int block = 0; block < 3; ++block) {
    const int x0 = kBlockWidth * block;
    VLine(form, kLinePen, x0 + 2000, kGridTop, kGridBottom);
    VLine(form, kLinePen, x0 + 3200, kGridTop, kGridBottom);
    Text(form, x0 + 1000, 2450, Arial(8), kBlack, kAlignCenter, "Best.-Nr.");
    Text(form, x0 + 2600, 2450, Arial(8), kBlack, kAlignCenter, "Anzahl");
    Text(form, x0 + 4450, 2450, Arial(8), kBlack, kAlignCenter, GlobalConstants::Get().CurrencySuffix);
  }
  for (int row = 0; row < kRowsPerBlock; ++row) HLine(form, kLinePen, 0, kFormWidth, 3500 + kRowHeight * row);
}

void PrintPositions(Form& form, const CBestellung& order) {
  for (int k = 0; k < order.GetCount(); ++k) {
    const CBestellPosition& position = order.GetPositions()[static_cast<std::size_t>(k)];
    const int x0 = kBlockWidth * (k / kRowsPerBlock);
    const int d = 2930 + kRowHeight * (k % kRowsPerBlock);
    Value(form, x0 + 1000, d, kAlignCenter, position.GetBestellNr());
    Value(form, x0 + 2600, d, kAlignCenter, CStr::CStr_FromInt(position.GetEinheiten(), "%d"));
    Value(form, x0 + 4450, d, kAlignCenter, Amount(position.GetBetrag()));
  }
}

// One page: its header, then the form at the origin below it.
bool PrintPage(CBestellung& order, CPrintSurface& surface, const PrintRect& page, int pageNumber) {
  if (!StartPrintPage(surface)) {
    surface.AbortDoc();
    return false;
  }
  const PrintRect inner =
      PrintPageHeader(surface, page, pageNumber, kPageCount, CStr("Bestellung ") + order.GetOrderNr(), CStr());
  const PrintPoint origin{inner.left + 250, inner.top - 900};
  if (pageNumber == 1) {
    PrintFaxForm(order, surface, origin);
  } else {
    PrintPositionList(order, surface, origin);
  }
  return EndPageOrAbort(surface);
}

}  // namespace

void DrawCheckBox(CPrintSurface& surface, int x, int y, int size, bool checked) {
  const CSurfaceStateGuard guard(surface);
  surface.SelectPen(kLinePen);
  surface.SelectBrush(kHollow);
  surface.Rectangle(x, y, x + size, y - size);
  if (!checked) return;
  constexpr int kInset = 150;
  surface.SelectPen(kCrossPen);
  surface.Line(x + kInset, y - kInset, x + size - kInset, y - size + kInset);
  surface.Line(x + kInset, y - size + kInset, x + size - kInset, y - kInset);
}

void PrintFaxForm(CBestellung& order, CPrintSurface& surface, PrintPoint origin) {
  const CSurfaceStateGuard guard(surface);
  Form form{surface, origin};
  PrintSupplier(form, order);
  PrintDeliveryAddress(form, order);
  PrintOrderKind(form, order);
  PrintOrdererRows(form, order);
  PrintDeliveryAndTotal(form, order);
  PrintPayment(form, order);
  PrintSignature(form, order);
  PrintSumsAndPages(form, order);
}

void PrintPositionList(const CBestellung& order, CPrintSurface& surface, PrintPoint origin) {
  const CSurfaceStateGuard guard(surface);
  Form form{surface, origin};
  PrintListHeader(form, order);
  PrintGrid(form);
  PrintPositions(form, order);
}

bool PrintOrder(CBestellung& order, QPrinter& printer, CPrintSurface& surface) {
  const CWaitCursor wait;
  PrintPageRange pages{1, kPageCount};
  bool selectionChosen = false;
  if (!SetupPrinterA4(printer, PaperNeed::Portrait, false, selectionChosen, &pages)) return false;
  PrintRect page;
  if (!CheckPrintableArea(surface, page)) return false;
  if (!StartPrintDoc(surface, CStr("Pelk-Bestellung ") + order.GetOrderNr())) return false;
  for (int pageNumber = pages.first; pageNumber <= pages.last; ++pageNumber) {
    if (!PrintPage(order, surface, page, pageNumber)) return false;
  }
  return surface.EndDoc();
}

bool PrintOrder(CBestellung& order) {
  QPrinter& printer = GetAppPrinter();
  CPainterSurface surface(printer);
  return PrintOrder(order, printer, surface);
}
