#include "app/PrinterSetup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "TempFolderQt.h"
#include "app/CPrinterSetupDialog.h"

#include "platform/TestPlatform.h"

namespace {

void UsePaper(QPrinter& printer, const QPageSize& size, QPageLayout::Orientation orientation) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(size);
  printer.setPageOrientation(orientation);
}

const CStr kCaption("Ungeeignetes Papierformat ...");
CStr Message(const char* orientation) {
  return CStr("Das eingestellte Papierformat ist für den Ausdruck zu klein oder falsch "
              "ausgerichtet!\nDie Papiergröße wird auf \"A4\" und die Orientierung auf \"") +
         CStr(orientation) + CStr("\" eingestellt.");
}

}  // namespace

TEST(CheckPaperA4, SmallOrWronglyTurnedPaperBecomesA4) {
  using O = QPageLayout::Orientation;
  struct Case {
    QPageSize::PageSizeId paper;
    O orientation;
    PaperNeed need;
    const char* changedTo;  // null: the paper stays
  };
  const Case cases[] = {
      {QPageSize::A4, O::Portrait, PaperNeed::Either, nullptr},
      {QPageSize::A4, O::Landscape, PaperNeed::Either, nullptr},
      {QPageSize::Letter, O::Portrait, PaperNeed::Either, nullptr},
      {QPageSize::A3, O::Landscape, PaperNeed::Portrait, nullptr},
      {QPageSize::A5, O::Portrait, PaperNeed::Either, "Hochformat"},
      {QPageSize::A5, O::Landscape, PaperNeed::Landscape, "Querformat"},
      {QPageSize::A4, O::Portrait, PaperNeed::Landscape, "Querformat"},
      {QPageSize::A4, O::Landscape, PaperNeed::Portrait, "Hochformat"},
  };
  for (const Case& c : cases) {
    TestPlatform platform;
    QPrinter printer(QPrinter::HighResolution);
    UsePaper(printer, QPageSize(c.paper), c.orientation);
    EXPECT_TRUE(CheckPaperA4(printer, c.need));
    const QPageLayout layout = printer.pageLayout();
    if (c.changedTo == nullptr) {
      EXPECT_EQ(layout.pageSize().id(), c.paper);
      EXPECT_EQ(layout.orientation(), c.orientation);
      EXPECT_TRUE(platform.prompts.Boxes().empty());
      continue;
    }
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(),
              CStr(c.changedTo) == CStr("Querformat") ? O::Landscape : O::Portrait);
    ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
    EXPECT_EQ(platform.prompts.Boxes()[0].text, Message(c.changedTo));
    EXPECT_EQ(platform.prompts.Boxes()[0].caption, kCaption);
    EXPECT_EQ(platform.prompts.Boxes()[0].icon, PromptIcon::Information);
  }
}

TEST(CheckPaperA4, ALowCustomPaperIsTurnedToA4Portrait) {
  TestPlatform platform;
  QPrinter printer(QPrinter::HighResolution);
  UsePaper(printer, QPageSize(QSizeF(300, 150), QPageSize::Millimeter), QPageLayout::Portrait);
  EXPECT_TRUE(CheckPaperA4(printer, PaperNeed::Either));
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST(RunPrinterSetup, CancellingChangesNothing) {
  TestPlatform platform;
  QPrinter printer(QPrinter::HighResolution);
  UsePaper(printer, QPageSize(QPageSize::A5), QPageLayout::Portrait);
  QTimer::singleShot(0, qApp, [] {
    auto* dialog = qobject_cast<CPrinterSetupDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QComboBox*>(QStringLiteral("paper"))->setCurrentIndex(0);
    dialog->reject();
  });
  EXPECT_FALSE(RunPrinterSetup(nullptr, printer));
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// The setup confirms with "Ok", never "Drucken"; without any printer it
// offers the PDF file alone, and with printers the PDF file after them.
// Confirmed, the choice goes into the printer.
TEST(CPrinterSetupDialog, OffersAPdfFileBesideThePrintersAndTakesTheChoiceOver) {
  struct Case {
    const char* name;
    QStringList printers;
  };
  const Case cases[] = {{"no printer", {}}, {"two printers", {"Büro", "Keller"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder dir("printer");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    CPrinterSetupDialog dialog(printer, c.printers);

    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (QAbstractButton* button : buttons->buttons()) {
      EXPECT_FALSE(button->text().contains(QStringLiteral("Drucken")));
    }
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Ok"));
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printer"));
    ASSERT_EQ(printers->count(), c.printers.size() + 1);
    EXPECT_EQ(printers->itemText(printers->count() - 1), CPrinterSetupDialog::PdfEntry());

    printers->setCurrentIndex(printers->count() - 1);
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("pdfFile"));
    EXPECT_TRUE(file->isEnabled());
    file->setText(QtFilePath(dir, QStringLiteral("liste.pdf")));
    auto* paper = dialog.findChild<QComboBox*>(QStringLiteral("paper"));
    paper->setCurrentIndex(paper->findData(QPageSize::A5));
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
      if (radio->text() == QStringLiteral("Querformat")) radio->setChecked(true);
    }
    buttons->button(QDialogButtonBox::Ok)->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), QtFilePath(dir, QStringLiteral("liste.pdf")));
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  }
}
