#pragma once

class CPrintProtocol;
class QPrinter;
class QWidget;

enum class PrintResult { Printed, Cancelled, Failed };

// A printout of more pages than this shows the print status window while
// it prints; a shorter job ends before anyone could read it.
inline constexpr int kQuietPrintPages = 3;

// Prints every page of the printout on the printer, laid out afresh for
// the printer's paper, and gives its layout back at the end. Between the
// pages the print status window shows the page and the program handles its
// events; a cancel there ends the job after the page being printed: the
// printer's job is aborted and a PDF file begun is removed. Failed when the
// printout declined (nothing printed), or the job or a page failed.
PrintResult PrintWithStatus(QPrinter& printer, CPrintProtocol& printout, QWidget* parent);
