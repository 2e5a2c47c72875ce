#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <string_view>

#include "PdfReadBack.h"
#include "TempFolder.h"

class QPrinter;

// Points the printer at the file: PDF output on A4 paper in the orientation.
void UsePdfOutput(QPrinter& printer, const QString& path,
                  QPageLayout::Orientation orientation = QPageLayout::Portrait);

// A PDF file in a temporary folder of its own that a printout goes to, and
// what the poppler tools read back from it.
class PdfFile {
 public:
  explicit PdfFile(std::string_view fileName = "out.pdf");

  const QString& Path() const { return path_; }
  // Points the printer at the file: PDF output on A4 paper in the orientation.
  void Use(QPrinter& printer, QPageLayout::Orientation orientation = QPageLayout::Portrait) const;

  // The text laid out as on the paper, and that text split into pages.
  QString Text() const { return PdfText(path_); }
  QStringList Pages() const;
  PdfFacts Info() const { return PdfInfo(path_); }

 private:
  TempFolder folder_;
  QString path_;
};
