#pragma once

#include <memory>
#include <vector>

#include "text/CStr.h"
#include "ui/CPrintSurface.h"
#include "ui/PrintHelpers.h"

class CPrintSection;
class CPrintTable;
class CPrintTableEx;
class QPrinter;

// The printing context of reports made of headed blocks: label blocks,
// tables and check tables are laid out downwards on the page, with page
// breaks, headings repeated with " (Fortsetzung)" and frames.
//
// Order: StartPrinting (false: stop), BeginReport (false: stop), the blocks
// (each false when a page break failed); the destructor ends the last page
// and the job, or aborts the job when the page cannot end.
class CPrintDC {
 public:
  // Prints on the application's printer.
  CPrintDC();
  // Prints on the printer (a PDF file in tests).
  explicit CPrintDC(QPrinter& printer);
  // Sets up the printer and its dialog, but draws on the surface, which
  // outlives the context.
  CPrintDC(QPrinter& printer, CPrintSurface& surface);
  ~CPrintDC();
  CPrintDC(const CPrintDC&) = delete;
  CPrintDC& operator=(const CPrintDC&) = delete;

  // The print dialog (with its selection option when allowed), the paper
  // check for the orientation and the printable-area check. False when the
  // user cancelled or declined, or the printer cannot be used.
  bool StartPrinting(bool allowSelection, PaperNeed orientation);
  // Printing set up without the dialog, on a page found before (a page of
  // a job or a preview run by CReportPrintout).
  void UsePage(const PrintRect& page, bool printAll);
  // Starts the job and its first page; every page header shows the heading
  // line. False when the job or the page cannot start, or printing was not
  // set up.
  bool BeginReport(const CStr& jobName, const CStr& heading);
  bool NewPage();

  bool PrintLabelBlock(const CPrintSection& section);
  bool PrintTable(const CPrintTable& table);
  bool PrintCheckTable(const CPrintTableEx& table);

  // The block heading at the current position, with " (Fortsetzung)" when
  // continued; its font and colour stay selected.
  void PrintHeading(const CStr& text, bool continued);
  // A thick frame without fill and a vertical divider at dividerX.
  void DrawBoxWithDivider(int left, int top, int right, int bottom, int dividerX);

  // False when the user chose to print the selection only.
  bool IsPrintAll() const { return printAll_; }
  CPrintSurface& GetSurface() { return *surface_; }
  const PrintRect& GetPageRect() const { return page_; }
  const PrintRect& GetBodyRect() const { return body_; }
  int GetPageNumber() const { return pageNumber_; }
  int GetCurrentY() const { return currentY_; }

  // Fits column widths to the body width: spare width goes to the last
  // column; excess width is taken from the widest columns, never below the
  // narrowest one (the table then stays too wide).
  static void FitColumnWidths(std::vector<int>& widths, int bodyWidth);

 private:
  void StartBody();
  // A page break is due when the height does not fit below the current
  // position on a page that already holds something.
  bool NeedsBreak(int height) const;
  // Draws the text in the font, shortened to the width less the margin.
  void DrawText(const CPrintFont& font, int align, int x, int y, const CStr& text, int width,
                int margin);

  QPrinter& printer_;
  std::unique_ptr<CPrintSurface> ownSurface_;
  CPrintSurface* surface_;
  PrintRect page_;
  PrintRect body_;
  CStr heading_;
  int pageNumber_ = 0;
  int currentY_ = 0;
  PrintPen thinPen_{25, kBlack, true};
  PrintPen thickPen_{45, kBlack, true};
  CPrintFont normalFont_;
  CPrintFont boldFont_;
  CPrintFont headingFont_;
  int normalHeight_ = 0;
  int boldHeight_ = 0;
  int headingHeight_ = 0;
  bool printAll_ = true;
  bool pageSet_ = false;
  bool jobStarted_ = false;
  bool pageOpen_ = false;
};
