#pragma once

#include <QString>
#include <vector>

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

// Where a word stands on its page, in points from the top-left corner of
// the paper.
struct PdfWordBox {
  double left = -1;
  double top = -1;
  double right = -1;
  double bottom = -1;
};
// The box of the first word with the text (pdftotext -bbox); all -1 when
// there is none.
PdfWordBox PdfFindWord(const QString& path, const QString& word);
// The boxes of every word with the text on the first page, in drawing order.
std::vector<PdfWordBox> PdfFindWords(const QString& path, const QString& word);
