#include "ui/CPrintPreviewDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QWheelEvent>
#include <QTimer>
#include <set>

#include "CountingPrintout.h"
#include "PdfFile.h"
#include "ui/CPainterSurface.h"

namespace {

QPushButton* Button(const QWidget& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

void Wheel(CPrintPreviewDialog& dialog, int delta) {
  QWidget* viewport = dialog.findChild<QScrollArea*>()->viewport();
  QWheelEvent wheel(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(),
                    QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
}

void Press(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

// The preview as the user sees it: painted, and the page line below it.
QString Shown(CPrintPreviewDialog& dialog) {
  dialog.grab();
  const auto* status = dialog.findChild<QLabel*>(QStringLiteral("pageStatus"));
  return status ? status->text() : QString();
}

std::set<int> Drawn(const CountingPrintout& printout) {
  std::set<int> pages;
  for (const auto& [page, calls] : printout.printed) pages.insert(page);
  return pages;
}

class PrintPreviewTest : public ::testing::Test {
 protected:
  PrintPreviewTest() : printer(QPrinter::HighResolution) { pdf.Use(printer); }
  PdfFile pdf;
  QPrinter printer;
};

}  // namespace

// A printout of 6,000 pages: the preview asks for the count once and draws
// only the pages it shows, keeps a few of them, and goes to the last page
// and back by keys, buttons and the page number.
TEST_F(PrintPreviewTest, DrawsOnlyTheShownPagesOfALongPrintout) {
  CountingPrintout printout(6000);
  CPainterSurface surface(printer);
  ASSERT_TRUE(printout.Begin(surface));
  CPrintPreviewDialog dialog(printout, printer);
  dialog.show();
  auto* pageBox = dialog.findChild<QSpinBox*>(QStringLiteral("pageNumber"));
  ASSERT_NE(pageBox, nullptr);

  EXPECT_EQ(Shown(dialog), QStringLiteral("Seite 1 von 6000"));
  EXPECT_EQ(Drawn(printout), std::set<int>{1});

  Press(pageBox, Qt::Key_End);  // the spin box does not keep the key
  EXPECT_EQ(Shown(dialog), QStringLiteral("Seite 6000 von 6000"));
  EXPECT_EQ(pageBox->value(), 6000);
  EXPECT_FALSE(Button(dialog, QStringLiteral("Nächste Seite"))->isEnabled());
  Press(&dialog, Qt::Key_PageUp);
  EXPECT_EQ(Shown(dialog), QStringLiteral("Seite 5999 von 6000"));
  Press(&dialog, Qt::Key_Home);
  EXPECT_EQ(Shown(dialog), QStringLiteral("Seite 1 von 6000"));
  EXPECT_EQ(Drawn(printout), (std::set<int>{1, 5999, 6000}));
  // Page 1 was still kept: back on it, nothing was drawn again.
  EXPECT_EQ(printout.printed[1], 1);

  Button(dialog, QStringLiteral("Zwei Seiten"))->click();
  EXPECT_EQ(Shown(dialog), QStringLiteral("Seiten 1 und 2 von 6000"));
  Press(&dialog, Qt::Key_PageDown);
  EXPECT_EQ(Shown(dialog), QStringLiteral("Seiten 3 und 4 von 6000"));
  pageBox->setValue(3001);
  EXPECT_EQ(Shown(dialog), QStringLiteral("Seiten 3001 und 3002 von 6000"));
  Button(dialog, QStringLiteral("Letzte Seite"))->click();
  EXPECT_EQ(Shown(dialog), QStringLiteral("Seiten 5999 und 6000 von 6000"));
  Button(dialog, QStringLiteral("Erste Seite"))->click();
  EXPECT_EQ(Shown(dialog), QStringLiteral("Seiten 1 und 2 von 6000"));

  EXPECT_EQ(Drawn(printout), (std::set<int>{1, 2, 3, 4, 3001, 3002, 5999, 6000}));
  EXPECT_LE(dialog.GetCache().GetKeptCount(), CPreviewPageCache::kCapacity);
  EXPECT_EQ(printout.countAsked, 1);
}

// Zooming draws the shown page anew at its new size, within the limits;
// fitting the width makes the sheet as wide as the window. The wheel turns
// the pages while the whole page fits, and scrolls the page once it is
// larger.
TEST_F(PrintPreviewTest, ZoomRedrawsTheShownPageWithinItsLimits) {
  CountingPrintout printout(3);
  CPainterSurface surface(printer);
  ASSERT_TRUE(printout.Begin(surface));
  CPrintPreviewDialog dialog(printout, printer);
  dialog.show();
  Shown(dialog);
  const double whole = dialog.GetZoom();
  Wheel(dialog, -120);
  EXPECT_EQ(dialog.GetCurrentPage(), 2);
  Wheel(dialog, 120);
  EXPECT_EQ(Shown(dialog), QStringLiteral("Seite 1 von 3"));
  QPushButton* zoomIn = Button(dialog, QStringLiteral("Vergrößern"));
  for (int i = 0; i < 20; ++i) zoomIn->click();
  Shown(dialog);
  Wheel(dialog, -120);
  EXPECT_EQ(dialog.GetCurrentPage(), 1);
  EXPECT_DOUBLE_EQ(dialog.GetZoom(), CPrintPreviewDialog::kMaxZoom);
  EXPECT_FALSE(zoomIn->isEnabled());
  // Only the shown page, at each size shown; never more than the cache holds.
  EXPECT_EQ(Drawn(printout), std::set<int>{1});
  EXPECT_EQ(printout.printed[1], 2);
  EXPECT_LE(dialog.GetCache().GetKeptCount(), CPreviewPageCache::kCapacity);
  for (int i = 0; i < 20; ++i) Button(dialog, QStringLiteral("Verkleinern"))->click();
  EXPECT_DOUBLE_EQ(dialog.GetZoom(), CPrintPreviewDialog::kMinZoom);
  Button(dialog, QStringLiteral("Seitenbreite"))->click();
  EXPECT_GT(dialog.GetZoom(), whole);
}

// The preview runs modally and gives the layout back when it closes;
// Escape closes it, "Drucken ..." closes it asking to print. A printout that
// declines, or has no page, shows no preview.
TEST_F(PrintPreviewTest, RunsModallyAndEndsThePrintout) {
  struct Case {
    const char* name;
    int pages;
    bool escape;  // else "Drucken ..."
    bool shown;
    bool printChosen;
  };
  const Case cases[] = {
      {"escape", 2, true, true, false},
      {"print", 2, false, true, true},
      {"no pages", 0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingPrintout printout(c.pages);
    bool opened = false;
    QTimer::singleShot(0, qApp, [&] {
      auto* dialog = qobject_cast<CPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      opened = true;
      if (c.escape) {
        Press(dialog, Qt::Key_Escape);
      } else {
        Button(*dialog, QStringLiteral("Drucken ..."))->click();
      }
    });
    bool printChosen = true;
    EXPECT_EQ(RunPrintPreview(printout, printer, nullptr, printChosen), c.shown);
    QApplication::processEvents();
    EXPECT_EQ(opened, c.shown);
    EXPECT_EQ(printChosen, c.printChosen);
    EXPECT_EQ(printout.begins, 1);
    EXPECT_EQ(printout.ends, 1);
  }
}
