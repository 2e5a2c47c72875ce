#include "CPrintDC.h"

#include <QPrinter>
#include <algorithm>
#include <numeric>

#include "ui/AppPrinter.h"
#include "ui/CPainterSurface.h"
#include "ui/CPrintSection.h"
#include "ui/CPrintTable.h"
#include "ui/CPrintTableEx.h"

namespace {

constexpr PrintColor kHeadingColor{100, 0, 0};
constexpr PrintColor kMarkedColor{0, 200, 0};
constexpr PrintBrush kNoFill{kWhite, true};
// Space between the blocks.
constexpr int kBlockGap = 300;

}  // namespace

CPrintDC::CPrintDC() : CPrintDC(GetAppPrinter()) {}

CPrintDC::CPrintDC(QPrinter& printer)
    : printer_(printer),
      ownSurface_(std::make_unique<CPainterSurface>(printer)),
      surface_(ownSurface_.get()) {}

CPrintDC::CPrintDC(QPrinter& printer, CPrintSurface& surface)
    : printer_(printer), surface_(&surface) {}

CPrintDC::~CPrintDC() {
  if (!jobStarted_) return;
  if (pageOpen_ && surface_->EndPage()) {
    surface_->EndDoc();
  } else {
    surface_->AbortDoc();
  }
}

bool CPrintDC::StartPrinting(bool allowSelection, PaperNeed orientation) {
  bool selectionChosen = false;
  if (!SetupPrinterA4(printer_, orientation, allowSelection, selectionChosen)) return false;
  if (!CheckPrintableArea(*surface_, page_)) return false;
  pageSet_ = true;
  printAll_ = !selectionChosen;
  return true;
}

void CPrintDC::UsePage(const PrintRect& page, bool printAll) {
  page_ = page;
  printAll_ = printAll;
  pageSet_ = true;
}

bool CPrintDC::BeginReport(const CStr& jobName, const CStr& heading) {
  if (!pageSet_ || jobStarted_) return false;
  heading_ = heading;
  if (!StartPrintDoc(*surface_, jobName)) return false;
  jobStarted_ = true;
  if (!StartPrintPage(*surface_)) return false;
  pageOpen_ = true;
  pageNumber_ = 1;
  StartBody();
  normalHeight_ = CreatePrintFont(*surface_, normalFont_, 90, "Arial") + 80;
  boldHeight_ = CreatePrintFont(*surface_, boldFont_, 90, "Arial Fett") + 80;
  headingHeight_ = CreatePrintFont(*surface_, headingFont_, 110, "Arial") + 80;
  return true;
}

bool CPrintDC::NewPage() {
  if (!pageOpen_) return false;
  pageOpen_ = false;
  if (!EndPageOrAbort(*surface_)) {
    jobStarted_ = false;
    return false;
  }
  if (!StartPrintPage(*surface_)) return false;
  pageOpen_ = true;
  ++pageNumber_;
  StartBody();
  return true;
}

void CPrintDC::StartBody() {
  body_ = PrintPageHeader(*surface_, page_, pageNumber_, -1, heading_, CStr());
  currentY_ = body_.top;
}

bool CPrintDC::NeedsBreak(int height) const {
  return currentY_ - height < body_.bottom && currentY_ < body_.top;
}

void CPrintDC::DrawText(const CPrintFont& font, int align, int x, int y, const CStr& text,
                        int width, int margin) {
  surface_->SelectFont(font);
  surface_->SetTextAlign(align);
  CStr shown;
  text.Ellipsize(*surface_, width, margin, shown);
  surface_->TextOut(x, y, shown);
}

void CPrintDC::PrintHeading(const CStr& text, bool continued) {
  const CStr shown = continued ? text + CStr(" (Fortsetzung)") : text;
  surface_->SetTextColor(kHeadingColor);
  DrawText(headingFont_, kAlignLeft, body_.left, currentY_, shown, body_.Width(), 0);
  currentY_ -= headingHeight_;
}

void CPrintDC::DrawBoxWithDivider(int left, int top, int right, int bottom, int dividerX) {
  const PrintPen oldPen = surface_->SelectPen(thickPen_);
  const PrintBrush oldBrush = surface_->SelectBrush(kNoFill);
  surface_->Rectangle(left, top, right, bottom);
  surface_->Line(dividerX, top, dividerX, bottom);
  surface_->SelectPen(oldPen);
  surface_->SelectBrush(oldBrush);
}

// --- label block -----------------------------------------------------------

bool CPrintDC::PrintLabelBlock(const CPrintSection& section) {
  const int rows = section.GetRowCount();
  if (rows == 0) return true;
  const CSurfaceStateGuard guard(*surface_);
  if (NeedsBreak(headingHeight_ + boldHeight_) && !NewPage()) return false;

  surface_->SelectFont(boldFont_);
  const int labelWidth = MaxTextWidth(*surface_, section.GetLabels().data(), rows);
  int valueColumn = body_.left;
  if (labelWidth > 0) valueColumn += std::min(labelWidth + 200, body_.Width() / 2);
  int valueX = valueColumn + 100;
  surface_->SelectFont(normalFont_);
  if (section.GetAlignment() == kAlignRight) {
    valueX += MaxTextWidth(*surface_, section.GetValues().data(), rows);
    valueX = std::min(valueX, body_.right - 100);
  }

  int boxTop = currentY_;
  bool firstOnPage = true;
  bool continued = false;
  for (int i = 0; i < rows; ++i) {
    surface_->SelectFont(normalFont_);
    CStr wrapped;
    section.GetValues()[i].WordWrap(*surface_, body_.right - valueColumn, 200, wrapped);
    CStringArrayEx lines;
    wrapped.SplitLines(lines);
    for (int j = 0; j < lines.GetSize(); ++j) {
      bool labelDue = j == 0;
      if (NeedsBreak(boldHeight_)) {
        DrawBoxWithDivider(body_.left, boxTop, body_.right, currentY_, valueColumn);
        if (!NewPage()) return false;
        firstOnPage = true;
        labelDue = true;
      }
      if (firstOnPage) {
        PrintHeading(section.GetHeading(), continued);
        boxTop = currentY_;
        continued = true;
        firstOnPage = false;
      }
      surface_->SetTextColor(kBlack);
      const CStr& label = section.GetLabels()[i];
      if (labelDue && !label.IsEmpty()) {
        DrawText(boldFont_, kAlignLeft, body_.left + 100, currentY_ - 50, label,
                 valueColumn - body_.left, 200);
      }
      surface_->SelectFont(normalFont_);
      surface_->SetTextAlign(section.GetAlignment());
      surface_->TextOut(valueX, currentY_ - 50, lines[j]);
      currentY_ -= boldHeight_;
    }
    if (i < rows - 1) {
      surface_->SelectPen(thinPen_);
      surface_->Line(body_.left, currentY_, body_.right, currentY_);
    }
  }
  DrawBoxWithDivider(body_.left, boxTop, body_.right, currentY_, valueColumn);
  currentY_ -= kBlockGap;
  return true;
}

// --- table -------------------------------------------------------------------

void CPrintDC::FitColumnWidths(std::vector<int>& widths, int bodyWidth) {
  if (widths.empty()) return;
  int excess = std::accumulate(widths.begin(), widths.end(), 0) - bodyWidth;
  if (excess <= 0) {
    widths.back() -= excess;
    return;
  }
  std::vector<int> order(widths.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return widths[a] > widths[b]; });
  for (std::size_t k = 1; k < order.size() && excess > 0; ++k) {
    const int step = widths[order[0]] - widths[order[k]];
    const int count = static_cast<int>(k);
    const bool last = static_cast<long long>(step) * count >= excess;
    const int cut = last ? excess / count : step;
    for (std::size_t i = 0; i < k; ++i) widths[order[i]] -= cut;
    excess = last ? 0 : excess - step * count;
  }
}

bool CPrintDC::PrintTable(const CPrintTable& table) {
  const int rows = table.GetRowCount();
  if (rows == 0) return true;
  const CSurfaceStateGuard guard(*surface_);
  if (NeedsBreak(normalHeight_ + boldHeight_ + headingHeight_) && !NewPage()) return false;

  const int columns = table.GetColumnCount();
  std::vector<int> widths(columns);
  for (int i = 0; i < columns; ++i) {
    surface_->SelectFont(normalFont_);
    const CStringArrayEx& cells = table.GetCells(i);
    const int cellWidth = MaxTextWidth(*surface_, cells.data(), cells.GetSize());
    surface_->SelectFont(boldFont_);
    widths[i] = std::max(cellWidth, surface_->TextExtent(table.GetHeader(i))) + 200;
  }
  FitColumnWidths(widths, body_.Width());

  std::vector<int> rights(columns);
  std::vector<int> textX(columns);
  for (int i = 0, right = body_.left; i < columns; ++i) {
    right += widths[i];
    rights[i] = right;
    textX[i] = right - widths[i] + 100;
    if (table.GetAlignment(i) == kAlignRight) textX[i] = right - 100;
    if (table.GetAlignment(i) == kAlignCenter) textX[i] = right - widths[i] / 2;
  }

  for (int first = 0, chunk = 0; first < rows; ++chunk) {
    // At least one row goes on every page.
    const int fit = std::max(
        (currentY_ - body_.bottom - (headingHeight_ + boldHeight_)) / normalHeight_, 1);
    const int last = std::min(first + fit - 1, rows - 1);

    PrintHeading(table.GetHeading(), chunk > 0);
    const int tableTop = currentY_;
    surface_->SetTextColor(kBlack);
    for (int i = 0; i < columns; ++i) {
      DrawText(boldFont_, table.GetAlignment(i), textX[i], currentY_ - 50, table.GetHeader(i),
               widths[i], 200);
    }
    currentY_ -= boldHeight_;
    for (int r = first; r <= last; ++r) {
      for (int i = 0; i < columns; ++i) {
        DrawText(normalFont_, table.GetAlignment(i), textX[i], currentY_ - 50,
                 table.GetCell(i, r), widths[i], 200);
      }
      surface_->SelectPen(r == first ? thickPen_ : thinPen_);
      surface_->Line(body_.left, currentY_, body_.right, currentY_);
      currentY_ -= normalHeight_;
    }
    surface_->SelectPen(thickPen_);
    surface_->SelectBrush(kNoFill);
    surface_->Rectangle(body_.left, tableTop, body_.right, currentY_);
    for (const int right : rights) surface_->Line(right, tableTop, right, currentY_);

    first = last + 1;
    if (first < rows && !NewPage()) return false;
  }
  currentY_ -= kBlockGap;
  return true;
}

// --- check table -------------------------------------------------------------

bool CPrintDC::PrintCheckTable(const CPrintTableEx& table) {
  const CSurfaceStateGuard guard(*surface_);
  if (NeedsBreak(headingHeight_ + boldHeight_) && !NewPage()) return false;

  const int groups = table.GetGroupCount();
  surface_->SelectFont(boldFont_);
  std::vector<CStr> texts;
  for (int i = 0; i < groups; ++i) texts.push_back(table.GetGroupText(i));
  const int textWidth = MaxTextWidth(*surface_, texts.data(), groups);
  int gridX = body_.left;
  if (textWidth > 0) gridX += std::min(textWidth + 200, body_.Width() / 3);
  const int gridWidth = body_.right - gridX;

  bool firstOnPage = true;
  bool continued = false;
  for (int g = 0; g < groups; ++g) {
    const int entries = table.GetEntryCount(g);
    surface_->SelectFont(normalFont_);
    std::vector<CStr> entryTexts;
    for (int e = 0; e < entries; ++e) entryTexts.push_back(table.GetEntry(g, e));
    const int entryWidth = normalHeight_ + MaxTextWidth(*surface_, entryTexts.data(), entries) + 200;
    // A group without entries prints its group text alone.
    const int perRow = std::clamp(gridWidth / entryWidth, 1, std::max(entries, 1));

    surface_->SelectFont(boldFont_);
    CStr wrapped;
    texts[g].WordWrap(*surface_, gridX - body_.left, 200, wrapped);
    CStringArrayEx textLines;
    if (!texts[g].IsEmpty()) wrapped.SplitLines(textLines);
    const int lines =
        std::max((entries + perRow - 1) / perRow, static_cast<int>(textLines.size()));

    if (NeedsBreak(lines * normalHeight_)) {
      if (!NewPage()) return false;
      firstOnPage = true;
    }
    if (firstOnPage) {
      PrintHeading(table.GetHeading(), continued);
      continued = true;
      firstOnPage = false;
    }

    const int groupTop = currentY_;
    const int cellWidth = gridWidth / perRow;
    surface_->SetTextColor(kBlack);
    for (int r = 0; r < lines; ++r) {
      if (r < textLines.GetSize()) {
        DrawText(boldFont_, kAlignLeft, body_.left + 100, currentY_ - 50, textLines[r],
                 gridX - body_.left, 200);
      }
      for (int c = 0; c < perRow && r * perRow + c < entries; ++c) {
        const int index = r * perRow + c;
        const int x = gridX + c * cellWidth;
        DrawText(normalFont_, kAlignLeft, x + normalHeight_ + 100, currentY_ - 50,
                 table.GetEntry(g, index), cellWidth, normalHeight_ + 200);
        surface_->SelectPen(thinPen_);
        surface_->Line(x, currentY_, x, currentY_ - normalHeight_);
        surface_->Line(x + normalHeight_, currentY_, x + normalHeight_, currentY_ - normalHeight_);
        surface_->SelectBrush(
            PrintBrush{table.IsMarked(g, index) ? kMarkedColor : kWhite, false});
        surface_->Ellipse(x + 90, currentY_ - 90, x + normalHeight_ - 90,
                          currentY_ - normalHeight_ + 90);
      }
      currentY_ -= normalHeight_;
      if (r < lines - 1) {
        surface_->SelectPen(thinPen_);
        surface_->Line(gridX, currentY_, body_.right, currentY_);
      }
    }
    surface_->SelectPen(thickPen_);
    surface_->SelectBrush(kNoFill);
    surface_->Rectangle(body_.left, groupTop, body_.right, currentY_);
  }
  currentY_ -= kBlockGap;
  return true;
}
