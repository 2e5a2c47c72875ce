#include "PrintHelpers.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/CDatum.h"
#include "ui/AppPrinter.h"
#include "ui/CPrintSurface.h"

namespace {

PrintSize RequiredPaper(PaperNeed need) {
  switch (need) {
    case PaperNeed::Portrait: return {kBodyShortSide, kBodyLongSide};
    case PaperNeed::Landscape: return {kBodyLongSide, kBodyShortSide};
    case PaperNeed::Either: break;
  }
  return {kBodyShortSide, kBodyShortSide};
}

// The whole sheet of the printer as it lies in its orientation.
PrintSize PrinterPaper(const QPrinter& printer) {
  const QRectF sheet = printer.pageLayout().fullRect(QPageLayout::Millimeter);
  return {static_cast<int>(std::lround(sheet.width() * 100)),
          static_cast<int>(std::lround(sheet.height() * 100))};
}

void ReportPaperChanged(QPageLayout::Orientation orientation) {
  const CStr word(orientation == QPageLayout::Portrait ? "Hochformat" : "Querformat");
  Platform::GetPrompts().ShowInfo(
      CStr("Das eingestellte Papierformat ist für den Ausdruck zu klein oder falsch "
           "ausgerichtet!\nDie Papiergröße wird auf \"A4\" und die Orientierung auf \"") +
          word + CStr("\" eingestellt."),
      CStr("Ungeeignetes Papierformat ..."));
}

bool AskPrintOutsideArea() {
  return Platform::GetPrompts().AskYesNo(
      CStr("Einige Teile des Ausdrucks liegen ausserhalb des bedruckbaren Bereichs.\n"
           "Möchten Sie den Druckvorgang trotzdem fortsetzen?"),
      CStr("Fehler beim Drucken ..."));
}

// Header colours: teal outline 0.6 mm wide over a light teal fill.
constexpr PrintPen kHeaderPen{60, {0, 150, 150}, true};
constexpr PrintBrush kHeaderBrush{{170, 255, 255}, false};

// Header cell colours: face, lit and shaded edges.
constexpr PrintColor kCellFace{40, 200, 200};
constexpr PrintColor kCellLight{90, 250, 250};
constexpr PrintColor kCellShadow{0, 150, 150};

CStr Shortened(const CPrintSurface& surface, const CStr& text, int width, int margin) {
  CStr result;
  text.Ellipsize(surface, width, margin, result);
  return result;
}

}  // namespace

PrintSize GetPhysicalPageSize(const CPrintSurface& surface) { return surface.GetPaperSize(); }

bool CheckPaperA4(QPrinter& printer, PaperNeed need) {
  const PrintSize paper = PrinterPaper(printer);
  const PrintSize required = RequiredPaper(need);
  QPageLayout::Orientation orientation;
  if (paper.cx < kBodyShortSide || paper.cy < kBodyShortSide) {
    orientation = required.cx > required.cy ? QPageLayout::Landscape : QPageLayout::Portrait;
  } else if (required.cx > paper.cx) {
    orientation = QPageLayout::Landscape;
  } else if (required.cy > paper.cy) {
    orientation = QPageLayout::Portrait;
  } else {
    return true;
  }
  if (!printer.setPageSize(QPageSize(QPageSize::A4)) || !printer.setPageOrientation(orientation)) {
    return false;
  }
  ReportPaperChanged(orientation);
  return true;
}

bool SetupPrinterA4(QPrinter& printer, PaperNeed need, bool allowSelection,
                    bool& selectionChosen, PrintPageRange* pages) {
  selectionChosen = false;
  if (!printer.isValid() || !CheckPaperA4(printer, need)) return false;
  if (!RunPrintDialog(printer, allowSelection, selectionChosen, pages)) return false;
  return printer.isValid() && CheckPaperA4(printer, need);
}

bool CheckPrintableArea(const CPrintSurface& surface, PrintRect& page) {
  const PrintSize paper = GetPhysicalPageSize(surface);
  const PrintPoint offset = surface.GetPrintableOffset();
  const PrintSize printable = surface.GetPrintableSize();
  const bool portrait = paper.cx < paper.cy;
  const int bodyWidth = portrait ? kBodyShortSide : kBodyLongSide;
  const int bodyHeight = portrait ? kBodyLongSide : kBodyShortSide;
  const int spareWidth = printable.cx - bodyWidth;
  const int spareHeight = printable.cy - bodyHeight;
  if ((spareWidth < 0 || spareHeight < 0) && !AskPrintOutsideArea()) return false;

  int left;
  int top;
  if (portrait) {
    left = kPrintMargin - offset.x;
    top = -((paper.cy - bodyHeight) / 2 - offset.y);
  } else {
    left = (paper.cx - bodyWidth) / 2 - offset.x;
    top = -(kPrintMargin - offset.y);
  }
  // The body stays inside the printable area, at its origin where it is too
  // small.
  left = std::clamp(left, 0, std::max(spareWidth, 0));
  top = std::clamp(top, -std::max(spareHeight, 0), 0);
  page = {left, top, left + bodyWidth, top - bodyHeight};
  return true;
}

bool StartPrintDoc(CPrintSurface& surface, const CStr& name) { return surface.StartDoc(name); }

bool StartPrintPage(CPrintSurface& surface) { return surface.StartPage(); }

bool EndPageOrAbort(CPrintSurface& surface) {
  if (surface.EndPage()) return true;
  surface.AbortDoc();
  return false;
}

namespace {

struct HeaderFonts {
  CPrintFont normal;  // "Arial" 9 pt
  CPrintFont bold;    // "Arial Fett" 11 pt
  int normalHeight = 0;
  int boldHeight = 0;
};

HeaderFonts MakeHeaderFonts(CPrintSurface& surface) {
  HeaderFonts fonts;
  fonts.normalHeight = CreatePrintFont(surface, fonts.normal, 90, "Arial");
  fonts.boldHeight = CreatePrintFont(surface, fonts.bold, 110, "Arial Fett");
  return fonts;
}

PrintRect BodyBelowHeader(const PrintRect& page, const HeaderFonts& fonts, bool secondLine) {
  int height = fonts.boldHeight + fonts.normalHeight + 400;
  if (secondLine) height += fonts.normalHeight;
  return {page.left + 200, page.top - height - 200, page.right - 200, page.bottom + 200};
}

CStr PageText(int pageNumber, int pageCount) {
  const CStr now = CDatum::GetToday(false).Format("%d.%m.%Y %H:%M");
  if (pageCount < 0) return CStr::Format("%s / Blatt %d", now.c_str(), pageNumber);
  return CStr::Format("%s / Blatt %d von %d", now.c_str(), pageNumber, pageCount);
}

}  // namespace

PrintRect GetHeaderBodyRect(CPrintSurface& surface, const PrintRect& page, bool secondLine) {
  return BodyBelowHeader(page, MakeHeaderFonts(surface), secondLine);
}

PrintRect PrintPageHeader(CPrintSurface& surface, const PrintRect& page, int pageNumber,
                          int pageCount, const CStr& line1, const CStr& line2) {
  const CSurfaceStateGuard guard(surface);
  const HeaderFonts fonts = MakeHeaderFonts(surface);
  const PrintRect body = BodyBelowHeader(page, fonts, !line2.IsEmpty());

  surface.SelectPen(kHeaderPen);
  surface.SelectBrush(kHeaderBrush);
  surface.Rectangle(page.left, page.top, page.right, body.top + 200);
  surface.Line(page.left, page.bottom, page.right, page.bottom);

  int y = page.top - 200;
  surface.SetTextColor(kBlack);
  surface.SelectFont(fonts.bold);
  surface.SetTextAlign(kAlignLeft);
  surface.TextOut(body.left, y + 100, GetPrintTitle());

  surface.SelectFont(fonts.normal);
  surface.SetTextAlign(kAlignRight);
  surface.TextOut(body.right, y, PageText(pageNumber, pageCount));

  surface.SetTextAlign(kAlignLeft);
  y -= fonts.boldHeight;
  if (!line1.IsEmpty()) {
    surface.TextOut(page.left + 200, y - 100, Shortened(surface, line1, body.Width(), 0));
    y -= fonts.normalHeight;
  }
  if (!line2.IsEmpty()) {
    surface.TextOut(page.left + 200, y - 100, Shortened(surface, line2, body.Width(), 0));
  }
  return body;
}

void DrawCell(CPrintSurface& surface, int x, int y, int w, int h, int align, const CStr& text,
              int lineHeight, bool shorten) {
  const CSurfaceStateGuard guard(surface);
  surface.SelectBrush(PrintBrush{kCellFace, false});
  surface.Rectangle(x, y, x + w, y + h);
  surface.FillRect(x, y, x + w - 1, y + 1, kCellLight);
  surface.FillRect(x, y, x + 1, y + h - 1, kCellLight);
  surface.FillRect(x + w - 1, y, x + w, y + h, kCellShadow);
  surface.FillRect(x, y + h - 1, x + w, y + h, kCellShadow);
  if (text.IsEmpty()) return;

  surface.SetTextAlign(align);
  int textX = x;
  if (align == kAlignLeft) textX = x + 4;
  if (align == kAlignRight) textX = x + w - 3;
  if (align == kAlignCenter) textX = x + w / 2;
  const auto show = [&](const CStr& part, int top) {
    surface.TextOut(textX, top, shorten ? Shortened(surface, part, w, 6) : part);
  };

  const int feed = text.Find('\n');
  if (feed < 0) {
    show(text, y + (h - lineHeight) / 2);
    return;
  }
  const CStr first = text.Left(feed);
  const CStr second = text.Mid(feed + 1);
  if (first.IsEmpty()) {
    show(second, y + (h - lineHeight) / 2);
    return;
  }
  const int top = y + (h - 2 * lineHeight) / 2;
  show(first, top + 1);
  show(second, top + lineHeight - 1);
}
