#include "PdfReadBack.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString PdfText(const QString& path) {
  return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                           QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

QString PdfRawText(const QString& path) {
  return Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                           QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

PdfFacts PdfInfo(const QString& path) {
  const QString info = Run(QStringLiteral("pdfinfo"), {path});
  PdfFacts facts;
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  if (pages.hasMatch()) facts.pages = pages.captured(1).toInt();
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
  if (size.hasMatch()) {
    facts.widthPt = size.captured(1).toDouble();
    facts.heightPt = size.captured(2).toDouble();
  }
  return facts;
}

namespace {

// The boxes of the words with the text, on the pages the extra arguments of
// pdftotext choose (all when none).
std::vector<PdfWordBox> WordBoxes(const QString& path, const QString& word, QStringList pages) {
  QStringList arguments{QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
  arguments << pages << path << QStringLiteral("-");
  const QString boxes = Run(QStringLiteral("pdftotext"), arguments);
  const QRegularExpression pattern(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  std::vector<PdfWordBox> found;
  for (auto it = pattern.globalMatch(boxes); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (match.captured(5) != word.toHtmlEscaped()) continue;
    found.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(),
                     match.captured(3).toDouble(), match.captured(4).toDouble()});
  }
  return found;
}

}  // namespace

PdfWordBox PdfFindWord(const QString& path, const QString& word) {
  const std::vector<PdfWordBox> found = WordBoxes(path, word, {});
  return found.empty() ? PdfWordBox{} : found.front();
}

std::vector<PdfWordBox> PdfFindWords(const QString& path, const QString& word) {
  return WordBoxes(path, word, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                QStringLiteral("1")});
}
