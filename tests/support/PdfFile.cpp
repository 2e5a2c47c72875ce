#include "PdfFile.h"

#include <QPageSize>
#include <QPrinter>

PdfFile::PdfFile(std::string_view fileName)
    : folder_("pdf"), path_(QString::fromStdString(folder_.PathOf(fileName))) {}

void PdfFile::Use(QPrinter& printer, QPageLayout::Orientation orientation) const {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path_);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
}

QStringList PdfFile::Pages() const { return Text().split(QLatin1Char('\f')); }
