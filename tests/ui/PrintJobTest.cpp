#include "ui/PrintJob.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "CountingPrintout.h"
#include "PdfFile.h"
#include "PdfReadBack.h"
#include "ui/CPrintStatusDialog.h"

namespace {

class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override { pdf_.Use(printer_); }
  QString Path() const { return pdf_.Path(); }

  PdfFile pdf_{"job.pdf"};
  QPrinter printer_{QPrinter::HighResolution};
};

QString LabelText(const QWidget& window, const char* name) {
  const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QString();
}

}  // namespace

// Cancelled through the status window after page 2: the job ends before
// page 3, the partial file is gone, the printout is ended, and the next job
// prints in full.
TEST_F(PrintJobTest, CancelInTheStatusWindowEndsTheJobAndRemovesThePartialFile) {
  CountingPrintout printout(10);
  QString docName;
  QString pageText;
  printout.onPage = [&](int page) {
    if (page != 2) return;
    // Clicked while the job handles its events after the page.
    QTimer::singleShot(0, qApp, [&] {
      auto* status = qobject_cast<CPrintStatusDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(status, nullptr);
      EXPECT_TRUE(status->isVisible());
      docName = LabelText(*status, "docName");
      pageText = LabelText(*status, "pageText");
      status->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    });
  };
  EXPECT_EQ(PrintWithStatus(printer_, printout, nullptr), PrintResult::Cancelled);
  EXPECT_EQ(docName, QStringLiteral("Zählliste"));
  EXPECT_EQ(pageText, QStringLiteral("Seite 3 von 10"));
  EXPECT_EQ(printout.printed.size(), 2u);
  EXPECT_EQ(printout.ends, 1);
  EXPECT_FALSE(QFile::exists(Path()));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  CountingPrintout next(10);
  EXPECT_EQ(PrintWithStatus(printer_, next, nullptr), PrintResult::Printed);
  EXPECT_EQ(PdfInfo(Path()).pages, 10);
  EXPECT_TRUE(PdfText(Path()).contains(QStringLiteral("Seite 10")));
}

// A short job prints without the status window; a printout that declines
// starts no job and leaves a file of an earlier job alone.
TEST_F(PrintJobTest, ShortJobsPrintQuietlyAndADeclinedOneTouchesNoFile) {
  CountingPrintout shortJob(kQuietPrintPages);
  bool statusSeen = false;
  shortJob.onPage = [&](int) {
    statusSeen |= qobject_cast<CPrintStatusDialog*>(QApplication::activeModalWidget()) != nullptr;
  };
  EXPECT_EQ(PrintWithStatus(printer_, shortJob, nullptr), PrintResult::Printed);
  EXPECT_FALSE(statusSeen);
  EXPECT_EQ(PdfInfo(Path()).pages, kQuietPrintPages);

  CountingPrintout empty(0);
  EXPECT_EQ(PrintWithStatus(printer_, empty, nullptr), PrintResult::Failed);
  EXPECT_EQ(empty.ends, 1);
  EXPECT_EQ(PdfInfo(Path()).pages, kQuietPrintPages);
}
