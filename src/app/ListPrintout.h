#pragma once

#include "lists/CColumnLayout.h"
#include "text/CStr.h"
#include "ui/CPrintProtocol.h"
#include "ui/PrintGeometry.h"

class CPelkDoc;
class CPrintSurface;
class QWidget;
class TextMeasurer;

// The shown list on paper: the grid of the list view with the same columns
// in the same order, their widths scaled from screen pixels to the paper, a
// row-number column and two-line column titles, spread over as many pages
// as the rows and the columns need. Every page carries the page header with
// the list's name and, for customers, products and product groups, the
// observation periods. The pages run through the rows of the first column
// page, then through those of the second, and so on.
//
// Order: Begin (false: nothing to print), then PrintPages, or PrintPage for
// each page of a job or preview run by the caller.
class CListPrintout : public CPrintProtocol {
 public:
  // What the printout takes from the list view on screen, in pixels: the
  // width of the 95 printable ASCII characters in the view's font and the
  // width of its row-number column.
  struct ScreenMetrics {
    int sampleWidth = 0;
    int rowNumberWidth = 0;
  };

  CListPrintout(const CPelkDoc& doc, ScreenMetrics screen);

  // The characters from the blank to the tilde, in code order.
  static CStr SampleText();
  // The metrics of a screen font measured by the measurer, with the
  // row-number column's width.
  static ScreenMetrics MeasureScreen(const TextMeasurer& screenFont, int rowNumberWidth);

  // Lays the printout out on the surface's paper: print font, scale, print
  // layout, rows and pages. With selectionOnly the rows from the current row
  // to the end of the marked range are printed (all rows when nothing is
  // marked). False when the user declined to print beyond the printable
  // area; nothing may be printed then.
  bool Begin(CPrintSurface& surface, bool selectionOnly);
  // Begin with the selection chosen by SetSelectionOnly (all rows until then).
  bool Begin(CPrintSurface& surface) override { return Begin(surface, selectionOnly_); }
  void SetSelectionOnly(bool selectionOnly) { selectionOnly_ = selectionOnly; }

  // Column pages × row pages; 0 before Begin.
  int GetPageCount() const override { return columnPages_ * rowPages_; }
  // Draws page p (1-based) on the started page of the surface.
  void PrintPage(CPrintSurface& surface, int page) override;
  CStr GetDocName() const override { return ListName(); }
  // The whole job under the name: every page between the start and the end
  // of the document. False when the job did not start or a page failed (the
  // job is then aborted); a job that never started is not ended.
  bool PrintPages(CPrintSurface& surface, const CStr& jobName);

  // The layout of the last Begin.
  float GetScale() const { return scale_; }
  int GetRowHeight() const { return rowHeight_; }
  int GetRowNumberWidth() const { return rowNumberWidth_; }
  const PrintRect& GetPageRect() const { return page_; }
  const PrintRect& GetBodyRect() const { return body_; }
  const CColumnLayout& GetPrintLayout() const { return layout_; }
  int GetFirstRow() const { return firstRow_; }
  int GetLastRow() const { return lastRow_; }
  int GetRowsPerPage() const { return rowsPerPage_; }
  int GetColumnPages() const { return columnPages_; }
  int GetRowPages() const { return rowPages_; }
  // The rows page p shows, first and last (0-based list rows), and its
  // column page (1-based).
  int FirstRowOf(int page) const;
  int LastRowOf(int page) const;
  int ColumnPageOf(int page) const;

  // The second heading line: the periods for customers, products and
  // product groups, else empty.
  CStr PeriodLine() const;
  // The list's name, the first heading line and the job's name.
  CStr ListName() const;

 private:
  struct Column {
    int slot;  // -1: the row-number column
    int width;
    int align;
  };

  int Scaled(int value) const;
  void ComputeScale(CPrintSurface& surface);
  void ChooseRows(bool selectionOnly);
  // Draws one column of the page from x; the y below its last row.
  int PrintColumn(CPrintSurface& surface, const Column& column, int x, int firstRow,
                  int lastRow);
  void PrintTitle(CPrintSurface& surface, const Column& column, int textX, const CStr& title);
  CStr Shortened(const CPrintSurface& surface, const CStr& text, int width) const;

  const CPelkDoc& doc_;
  ScreenMetrics screen_;
  int kind_;
  bool selectionOnly_ = false;
  CPrintFont printFont_;
  int rowHeight_ = 1;
  PrintRect page_;
  PrintRect body_;
  CColumnLayout layout_;
  float scale_ = 1.0f;
  int rowNumberWidth_ = 0;
  int firstRow_ = 0;
  int lastRow_ = -1;
  int rowsPerPage_ = 1;
  int columnPages_ = 0;
  int rowPages_ = 0;
};

// The list printout of the shown list on the application's printer. The
// page count is prepared first (the printable-area question may come), then
// the print dialog opens (offering the selection when the list has a current
// row) and printing asks the printable-area question again, with the print
// status window; or the print preview opens, draws the pages it shows with
// the same code and prints through the print dialog when asked. The parent
// is the list view, whose row-number column the printout takes over. False
// when nothing was printed or shown: no rows, no printer, a declined
// question, a cancelled dialog or a failed or cancelled job.
bool PrintList(const CPelkDoc& doc, QWidget* parent, bool preview);
