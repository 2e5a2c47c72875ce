#include "PdfFile.h"

#include <QPageSize>
#include <QPrinter>

void UsePdfOutput(QPrinter& printer, const QString& path, QPageLayout::Orientation orientation) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
}

PdfFile::PdfFile(std::string_view fileName)
    : folder_("pdf"), path_(QString::fromStdString(folder_.PathOf(fileName))) {}

void PdfFile::Use(QPrinter& printer, QPageLayout::Orientation orientation) const {
  UsePdfOutput(printer, path_, orientation);
}

QStringList PdfFile::Pages() const { return Text().split(QLatin1Char('\f')); }
