#pragma once

#include <QString>

// Reads a printed PDF back with the poppler tools.
struct PdfFacts {
  int pages = 0;
  double widthPt = 0;  // of the first page
  double heightPt = 0;
};

// The text of every page, laid out as on the paper (pdftotext -layout);
// pages are separated by form feeds.
QString PdfText(const QString& path);
// The text of every page in the order it was drawn (pdftotext -raw), where
// the layout would close the gaps of letter-spaced words.
QString PdfRawText(const QString& path);
// Page count and size (pdfinfo).
PdfFacts PdfInfo(const QString& path);
