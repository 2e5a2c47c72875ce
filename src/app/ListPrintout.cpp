#include "ListPrintout.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QPrinter>
#include <algorithm>

#include "CPelkDoc.h"
#include "CPelkView.h"
#include "desktop/QtTextMeasurer.h"
#include "records/GlobalConstants.h"
#include "ui/AppPrinter.h"
#include "ui/CPainterSurface.h"
#include "ui/CPrintPreviewDialog.h"
#include "ui/CPrintSurface.h"
#include "ui/CWaitCursor.h"
#include "ui/PrintHelpers.h"
#include "ui/PrintJob.h"

namespace {

constexpr PrintPen kThinPen{10, kBlack, true};
constexpr PrintPen kThickPen{30, kBlack, true};
// Header rows of the grid: the two-line column titles.
constexpr int kTitleRows = 2;

// The list view's font on screen, and the padding and smallest number its
// row-number column is measured with.
constexpr int kScreenFontPoints = 10;
constexpr int kRowNumberPadding = 9;
constexpr int kMinRowNumberDigits = 1000;

bool HasPeriodLine(int kind) { return kind == kKunde || kind == kProdukt || kind == kGruppe; }

}  // namespace

CListPrintout::CListPrintout(const CPelkDoc& doc, ScreenMetrics screen)
    : doc_(doc), screen_(screen), kind_(std::clamp(doc.ListKind, 0, kRecordTypeCount - 1)) {}

CStr CListPrintout::SampleText() {
  std::string sample;
  for (char c = 0x20; c <= 0x7E; ++c) sample += c;
  return CStr::FromBytes(sample);
}

CListPrintout::ScreenMetrics CListPrintout::MeasureScreen(const TextMeasurer& screenFont,
                                                         int rowNumberWidth) {
  return {screenFont.TextExtent(SampleText()), rowNumberWidth};
}

CStr CListPrintout::ListName() const {
  return GlobalConstants::Get().ListNames[static_cast<std::size_t>(kind_)];
}

CStr CListPrintout::PeriodLine() const {
  return HasPeriodLine(kind_) ? doc_.Databases.GetPeriodText() : CStr();
}

int CListPrintout::Scaled(int value) const {
  return static_cast<int>(static_cast<float>(value) * scale_);
}

// Screen pixels to hundredths of a millimetre: the sample's width in the
// print font over its width in the screen font.
void CListPrintout::ComputeScale(CPrintSurface& surface) {
  const CSurfaceStateGuard guard(surface);
  surface.SelectFont(printFont_);
  const int printWidth = surface.TextExtent(SampleText());
  scale_ = screen_.sampleWidth > 0 && printWidth > 0
               ? static_cast<float>(printWidth) / static_cast<float>(screen_.sampleWidth)
               : 1.0f;
}

void CListPrintout::ChooseRows(bool selectionOnly) {
  const int count = std::max(doc_.Lists[kind_].RowCount, 0);
  const int current = doc_.Lists[kind_].CurRow;
  const int end = doc_.Lists[kind_].RangeEnd;
  const bool marked = selectionOnly && current >= 0 && current < count;
  firstRow_ = marked ? current : 0;
  lastRow_ = marked && end >= current ? std::min(end, count - 1) : count - 1;
}

bool CListPrintout::Begin(CPrintSurface& surface, bool selectionOnly) {
  columnPages_ = rowPages_ = 0;
  rowHeight_ = std::max(CreatePrintFont(surface, printFont_, 90, "Arial"), 1);
  ComputeScale(surface);
  layout_ = doc_.Lists[kind_].Layout;
  layout_.Scale(scale_);
  if (!CheckPrintableArea(surface, page_)) return false;
  body_ = GetHeaderBodyRect(surface, page_, HasPeriodLine(kind_));

  ChooseRows(selectionOnly);
  // At least one row goes on each page, however low the body.
  rowsPerPage_ = std::max(-body_.Height() / rowHeight_ - kTitleRows, 1);
  rowNumberWidth_ = Scaled(screen_.rowNumberWidth);
  columnPages_ = std::max(layout_.AssignPrintPages(body_.Width() - rowNumberWidth_), 1);
  const int rows = std::max(lastRow_ - firstRow_ + 1, 0);
  rowPages_ = std::max((rows + rowsPerPage_ - 1) / rowsPerPage_, 1);
  return true;
}

int CListPrintout::ColumnPageOf(int page) const {
  return rowPages_ > 0 ? (page - 1) / rowPages_ + 1 : 1;
}

int CListPrintout::FirstRowOf(int page) const {
  return rowPages_ > 0 ? (page - 1) % rowPages_ * rowsPerPage_ + firstRow_ : firstRow_;
}

int CListPrintout::LastRowOf(int page) const {
  return std::min(FirstRowOf(page) + rowsPerPage_ - 1, lastRow_);
}

CStr CListPrintout::Shortened(const CPrintSurface& surface, const CStr& text, int width) const {
  CStr result;
  text.Ellipsize(surface, width, Scaled(6), result);
  return result;
}

// The title is split at its first line break; a title of one line is
// centred in the height of both title rows.
void CListPrintout::PrintTitle(CPrintSurface& surface, const Column& column, int textX,
                               const CStr& title) {
  const int top = body_.top;
  const int feed = title.Find('\n');
  const CStr first = Shortened(surface, feed < 0 ? CStr() : title.Left(feed), column.width);
  const CStr second = Shortened(surface, feed < 0 ? title : title.Mid(feed + 1), column.width);
  if (!first.IsEmpty()) {
    surface.TextOut(textX, static_cast<int>(static_cast<float>(top) - scale_), first);
    surface.TextOut(textX, static_cast<int>(static_cast<float>(top - rowHeight_) + scale_),
                    second);
  } else {
    surface.TextOut(textX, top - rowHeight_ / 2, second);
  }
}

int CListPrintout::PrintColumn(CPrintSurface& surface, const Column& column, int x,
                               int firstRow, int lastRow) {
  surface.SetTextAlign(column.align);
  int textX = x;
  if (column.align == kAlignLeft) textX += Scaled(4);
  if (column.align == kAlignRight) textX += column.width - Scaled(3);
  if (column.align == kAlignCenter) textX += column.width / 2;

  const GlobalConstants& constants = GlobalConstants::Get();
  const int field = column.slot < 0 ? 0 : layout_.GetFieldId(column.slot);
  PrintTitle(surface, column, textX,
             column.slot < 0 ? CStr("\nZeile") : constants.FieldHeader(kind_, field));

  int y = body_.top - kTitleRows * rowHeight_;
  for (int row = firstRow; row <= lastRow; ++row) {
    const CStr text =
        column.slot < 0 ? CStr::CStr_FromInt(row + 1, "%d") : doc_.GetCellText(row, field);
    surface.TextOut(textX, y, Shortened(surface, text, column.width));
    y -= rowHeight_;
  }
  surface.SelectPen(column.slot <= 0 ? kThickPen : kThinPen);
  surface.Line(x, body_.top, x, y);
  return y;
}

void CListPrintout::PrintPage(CPrintSurface& surface, int page) {
  const CSurfaceStateGuard guard(surface);
  const int firstRow = FirstRowOf(page);
  const int lastRow = LastRowOf(page);
  const int columnPage = ColumnPageOf(page);

  PrintPageHeader(surface, page_, page, GetPageCount(), ListName(), PeriodLine());
  surface.SelectFont(printFont_);
  surface.SetTextColor(kBlack);

  int x = body_.left;
  int y = body_.top - kTitleRows * rowHeight_;
  const auto print = [&](const Column& column) {
    y = PrintColumn(surface, column, x, firstRow, lastRow);
    x += column.width;
  };
  print({-1, rowNumberWidth_, kAlignRight});
  for (int slot = 0; slot < layout_.GetShown(); ++slot) {
    if (layout_.GetPrintPage(slot) != columnPage) continue;
    print({slot, layout_.GetWidth(slot), layout_.GetAlign(slot)});
  }

  const int titleBottom = body_.top - kTitleRows * rowHeight_;
  surface.SelectPen(kThickPen);
  surface.Line(x, body_.top, x, y);
  surface.Line(body_.left, body_.top, x, body_.top);
  surface.Line(body_.left, titleBottom, x, titleBottom);
  surface.SelectPen(kThinPen);
  for (int row = firstRow; row <= lastRow; ++row) {
    const int top = titleBottom - (row - firstRow) * rowHeight_;
    surface.Line(body_.left, top, x, top);
  }
  surface.SelectPen(kThickPen);
  surface.Line(body_.left, y, x, y);
}

bool CListPrintout::PrintPages(CPrintSurface& surface, const CStr& jobName) {
  if (GetPageCount() < 1 || !StartPrintDoc(surface, jobName)) return false;
  for (int page = 1; page <= GetPageCount(); ++page) {
    if (!StartPrintPage(surface)) {
      surface.AbortDoc();
      return false;
    }
    PrintPage(surface, page);
    if (!EndPageOrAbort(surface)) return false;
  }
  return surface.EndDoc();
}

// --- the command -------------------------------------------------------------

namespace {

// The list view's font and row-number column; the view's own column when the
// parent is the view.
CListPrintout::ScreenMetrics ScreenOf(const CPelkDoc& doc, QWidget* parent) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(kScreenFontPoints);
  int rowNumberWidth = 0;
  if (const auto* view = qobject_cast<const CPelkView*>(parent)) {
    rowNumberWidth = view->GetRowNumberWidth();
  } else {
    const int count = std::max(doc.Lists[std::clamp(doc.ListKind, 0, kRecordTypeCount - 1)].RowCount,
                               kMinRowNumberDigits);
    rowNumberWidth = QFontMetrics(font).horizontalAdvance(QString::number(count)) +
                     kRowNumberPadding;
  }
  return CListPrintout::MeasureScreen(QtTextMeasurer(font), rowNumberWidth);
}

// Lays the printout out on the printer; false when it cannot be printed.
bool Prepare(QPrinter& printer, CListPrintout& printout, bool selectionOnly) {
  CPainterSurface surface(printer);
  return printout.Begin(surface, selectionOnly);
}

// Draws every page on the printer, laid out afresh for its paper.
bool PrintOn(QPrinter& printer, const CPelkDoc& doc, CListPrintout::ScreenMetrics screen,
             bool selectionOnly, QWidget* parent) {
  CListPrintout printout(doc, screen);
  printout.SetSelectionOnly(selectionOnly);
  return PrintWithStatus(printer, printout, parent) == PrintResult::Printed;
}

bool RunDialogAndPrint(QPrinter& printer, const CPelkDoc& doc,
                       CListPrintout::ScreenMetrics screen, QWidget* parent) {
  const int kind = std::clamp(doc.ListKind, 0, kRecordTypeCount - 1);
  bool selectionChosen = false;
  if (!RunPrintDialog(printer, doc.Lists[kind].CurRow >= 0, selectionChosen)) return false;
  return PrintOn(printer, doc, screen, selectionChosen, parent);
}

// The preview of all rows; "Drucken ..." there goes on to the print dialog.
bool ShowPreview(QPrinter& printer, const CPelkDoc& doc, CListPrintout::ScreenMetrics screen,
                 QWidget* parent) {
  bool printChosen = false;
  {
    CListPrintout printout(doc, screen);
    if (!RunPrintPreview(printout, printer, parent, printChosen)) return false;
  }
  if (printChosen) RunDialogAndPrint(printer, doc, screen, parent);
  return true;
}

}  // namespace

bool PrintList(const CPelkDoc& doc, QWidget* parent, bool preview) {
  const int kind = std::clamp(doc.ListKind, 0, kRecordTypeCount - 1);
  if (doc.Lists[kind].RowCount <= 0) return false;
  QPrinter& printer = GetAppPrinter();
  const CListPrintout::ScreenMetrics screen = ScreenOf(doc, parent);
  {
    const CWaitCursor wait;
    CListPrintout printout(doc, screen);
    if (!printer.isValid() || !Prepare(printer, printout, false)) return false;
  }
  if (preview) return ShowPreview(printer, doc, screen, parent);
  return RunDialogAndPrint(printer, doc, screen, parent);
}
