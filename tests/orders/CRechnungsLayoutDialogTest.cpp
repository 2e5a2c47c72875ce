#include "orders/CRechnungsLayoutDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "FileSizeLimit.h"
#include "ModalDriver.h"
#include "orders/CRechnungsLayoutPreview.h"
#include "orders/RegisterOrders.h"
#include "ui/CRefusalSign.h"

namespace {

constexpr const char* kSaveCaption = "Rechnungslayout speichern ...";
constexpr const char* kSaveQuestion =
    "Möchten Sie die Änderungen im Rechnungslayout jetzt speichern?";
constexpr const char* kCloseText =
    "Wenn Sie den Rechnungslayoutdialog schließen, gehen alle nicht gespeicherten Daten "
    "verloren!\n\nWählen Sie \"Ok\" um den Rechnungslayoutdialog jetzt zu schließen ohne die "
    "Daten zu speichern.\nWählen Sie \"Abbrechen\" um zum Rechnungslayoutdialog zurückzukehren.";

using Dialog = CRechnungsLayoutDialog;

// Layout 1 "Standard" with an offset of 10 mm, 5 mm, the customer name, three
// position rows and a text; the other seven are empty.
CRechnungsLayoutArray SampleLayouts() {
  CRechnungsLayoutArray layouts;
  CRechnungsLayout& l = layouts[0];
  l.SetName("Standard");
  l.Offset = {1000, 500};
  l.KundenName = {2000, 3000, 6000};
  l.Strasse = {2000, 3500, 6000};
  l.TerminDatum = {12000, 3000};
  l.Zeilen = 3;
  l.ZeilenAbstand = 600;
  l.Einheiten = {2500, 9000};
  l.Artikel = {3000, 9000, 9000};
  l.MwstSatz = {13500, 9000};
  l.Gesamtbetrag = {17000, 9000};
  l.Bruttosumme = {17000, 12000};
  l.SetText(0, "Vielen Dank für Ihren Einkauf!");
  l.Texte[0].pos = {2000, 15000};
  return layouts;
}

void Click(QWidget* target, const QPoint& at, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPoint global = target->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, modifiers);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, modifiers);
  QApplication::sendEvent(target, &release);
}

void Drag(QWidget* target, const QPoint& to, Qt::MouseButtons held) {
  QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, held,
                   Qt::NoModifier);
  QApplication::sendEvent(target, &move);
}

void Type(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &key);
  }
}

class RechnungsLayoutDialogTest : public DocumentFixture {
 protected:
  static QLineEdit* Edit(Dialog* d, const char* name) { return RequiredChild<QLineEdit>(d, name); }
  static QString Shown(Dialog* d, const char* name) { return Edit(d, name)->text(); }
  // Gives the edit the focus as a click into it would.
  static void Focus(Dialog* d, const char* name) {
    d->activateWindow();
    Edit(d, name)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  // The preview at the scale of 1 mm a pixel.
  static CRechnungsLayoutPreview* Preview(Dialog* d) {
    CRechnungsLayoutPreview* preview = d->Preview();
    preview->setFixedSize(210, 297);
    return preview;
  }
  static QRadioButton* Radio(Dialog* d, int number) {
    return RequiredChild<QRadioButton>(d, QStringLiteral("layout%1Radio").arg(number).toLatin1().constData());
  }
  static void ClickRadio(Dialog* d, int number, Qt::KeyboardModifiers modifiers) {
    QRadioButton* radio = Radio(d, number);
    Click(radio, radio->rect().center(), Qt::LeftButton, modifiers);
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : platform.prompts.Boxes()) {
      texts.push_back(box.caption.ToUtf8() + " | " + box.text.ToUtf8());
    }
    return texts;
  }
  std::string LayoutFile() const {
    std::ifstream in(ProgramPath(CRechnungsLayoutArray::kFileName), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// A click with the focus in an edit sets its field's position, relative to
// the offset (never below 0) except for the offset itself; the name, the
// lines and the spacing take no position. The focus stays in the edit.
TEST_F(RechnungsLayoutDialogTest, AClickPlacesTheFieldOfTheFocusedEdit) {
  const struct {
    const char* what;
    const char* focus;
    LayoutField field;  // the focused edit's, as the preview shows it
    QPoint pixel;       // millimetres at this scale
    const char* xEdit;
    const char* yEdit;
    QString x;
    QString y;
  } cases[] = {
      {"customer name width", "customerNameWidthEdit", LayoutField::kCustomerNameWidth, {50, 30},
       "customerNameXEdit", "customerNameYEdit", "4000", "2500"},
      {"left of and above the offset", "customerNameYEdit", LayoutField::kCustomerNameY, {5, 2},
       "customerNameXEdit", "customerNameYEdit", "0", "0"},
      {"offset, absolute", "offsetXEdit", LayoutField::kOffsetX, {50, 30}, "offsetXEdit", "offsetYEdit",
       "5000", "3000"},
      {"text 1 itself", "text1Edit", LayoutField::kText1, {50, 30}, "text1XEdit", "text1YEdit", "4000",
       "2500"},
      {"total of the first row", "totalYEdit", LayoutField::kTotalY, {170, 100}, "totalXEdit", "totalYEdit",
       "16000", "9500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog dialog(SampleLayouts());
    RunWith(dialog, [&](Dialog* d) {
      Focus(d, c.focus);
      Click(Preview(d), c.pixel, Qt::LeftButton);
      EXPECT_EQ(Shown(d, c.xEdit), c.x);
      EXPECT_EQ(Shown(d, c.yEdit), c.y);
      EXPECT_EQ(QApplication::focusWidget(), Edit(d, c.focus));
      EXPECT_EQ(d->Preview()->GetFocus(), c.field);
    });
  }
}

TEST_F(RechnungsLayoutDialogTest, AClickWithTheFocusOnNameLinesOrSpacingChangesNothing) {
  for (const char* focus : {"nameEdit", "linesEdit", "spacingEdit"}) {
    SCOPED_TRACE(focus);
    Dialog dialog(SampleLayouts());
    RunWith(dialog, [&](Dialog* d) {
      Focus(d, focus);
      Click(Preview(d), {50, 30}, Qt::RightButton);
      EXPECT_FALSE(d->GetLayouts().IsChanged(SampleLayouts()));
    });
  }
}

// Qt keeps sending moves while the button is held outside the preview: the
// point counts at the edge. Moves without the button place nothing, and no
// value grows beyond what the edits hold.
TEST_F(RechnungsLayoutDialogTest, ADragOutsideThePreviewIsClampedToItsEdge) {
  Dialog dialog(SampleLayouts());
  RunWith(dialog, [&](Dialog* d) {
    Focus(d, "customerNameXEdit");
    CRechnungsLayoutPreview* preview = Preview(d);
    Click(preview, {50, 30}, Qt::LeftButton);
    Drag(preview, {-40, 500}, Qt::LeftButton);
    EXPECT_EQ(d->GetLayouts()[0].KundenName.x, 0);
    EXPECT_EQ(d->GetLayouts()[0].KundenName.y, 296 * 100 - 500);
    Drag(preview, {100, 100}, Qt::NoButton);
    EXPECT_EQ(d->GetLayouts()[0].KundenName.y, 296 * 100 - 500);
    Focus(d, "offsetYEdit");
    d->OnPlaceField(300000, 250000);
    EXPECT_EQ(d->GetLayouts()[0].Offset, (CRechnungsLayout::Point{99999, 99999}));
  });
}

// Ctrl copies the shown layout over the clicked one, Shift exchanges them;
// a declined copy with Shift also held asks to exchange. Either way the
// clicked layout is shown.
TEST_F(RechnungsLayoutDialogTest, CtrlClickCopiesAndShiftClickSwapsAfterAsking) {
  const std::string copyQuestion =
      "Rechnungslayout kopieren ... | Möchten Sie das 1. Rechnungslayout mit der Bezeichnung "
      "\"Standard\"\nüber das 3. Rechnungslayout ohne Bezeichnung kopieren?";
  const std::string swapQuestion =
      "Rechnungslayout vertauschen ... | Möchten Sie das 1. Rechnungslayout mit der Bezeichnung "
      "\"Standard\"\nmit dem 3. Rechnungslayout ohne Bezeichnung vertauschen?";
  const CRechnungsLayoutArray sample = SampleLayouts();
  {
    Dialog dialog(sample);
    platform.prompts.Script(PromptAnswer::Yes);
    RunWith(dialog, [&](Dialog* d) {
      ClickRadio(d, 3, Qt::ControlModifier);
      EXPECT_EQ(d->GetCurrent(), 2);
      EXPECT_EQ(d->GetLayouts()[2], sample[0]);
      EXPECT_EQ(d->GetLayouts()[0], sample[0]);
      EXPECT_EQ(Shown(d, "nameEdit"), QStringLiteral("Standard"));
    });
    EXPECT_EQ(BoxTexts().front(), copyQuestion);
  }
  platform.prompts.Reset();
  {
    Dialog dialog(sample);
    platform.prompts.Script(PromptAnswer::No);
    platform.prompts.Script(PromptAnswer::Yes);
    RunWith(dialog, [&](Dialog* d) {
      ClickRadio(d, 3, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_EQ(d->GetLayouts()[2], sample[0]);
      EXPECT_TRUE(d->GetLayouts()[0].IsEmpty());
      EXPECT_EQ(Shown(d, "customerNameXEdit"), QStringLiteral("2000"));
      EXPECT_TRUE(Radio(d, 3)->isChecked());
    });
    ASSERT_GE(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[0], copyQuestion);
    EXPECT_EQ(BoxTexts()[1], swapQuestion);
  }
  platform.prompts.Reset();
  {
    // Without a modifier, or on the layout already shown, nothing is asked.
    Dialog dialog(sample);
    RunWith(dialog, [&](Dialog* d) {
      EXPECT_TRUE(Radio(d, 1)->isChecked());
      EXPECT_EQ(Radio(d, 8)->toolTip(),
                QStringLiteral("Gehe zu 8. Rechnungslayout"));
      ClickRadio(d, 1, Qt::ControlModifier);
      ClickRadio(d, 2, Qt::NoModifier);
      EXPECT_EQ(d->GetCurrent(), 1);
      EXPECT_EQ(Shown(d, "nameEdit"), QString());
      EXPECT_FALSE(d->GetLayouts().IsChanged(sample));
    });
    EXPECT_TRUE(BoxTexts().empty());
  }
}

// Each edit holds its own field of the layout: a number typed into it lands
// in that field and nowhere else, one field of each kind of box, point and
// text.
TEST_F(RechnungsLayoutDialogTest, EachEditHoldsItsOwnField) {
  using Layout = CRechnungsLayout;
  const struct {
    const char* edit;
    std::function<std::int32_t(const Layout&)> field;
  } cases[] = {
      {"streetWidthEdit", [](const Layout& l) { return l.Strasse.width; }},
      {"phoneXEdit", [](const Layout& l) { return l.Telefon.x; }},
      {"cityYEdit", [](const Layout& l) { return l.Wohnort.y; }},
      {"appointmentDateXEdit", [](const Layout& l) { return l.TerminDatum.x; }},
      {"purchaseDateYEdit", [](const Layout& l) { return l.KaufDatum.y; }},
      {"unitsXEdit", [](const Layout& l) { return l.Einheiten.x; }},
      {"articleWidthEdit", [](const Layout& l) { return l.Artikel.width; }},
      {"vatRateXEdit", [](const Layout& l) { return l.MwstSatz.x; }},
      {"totalXEdit", [](const Layout& l) { return l.Gesamtbetrag.x; }},
      {"vatAmountYEdit", [](const Layout& l) { return l.MwstBetrag.y; }},
      {"netSumXEdit", [](const Layout& l) { return l.Nettosumme.x; }},
      {"grossSumYEdit", [](const Layout& l) { return l.Bruttosumme.y; }},
      {"text2YEdit", [](const Layout& l) { return l.Texte[1].pos.y; }},
      {"text3XEdit", [](const Layout& l) { return l.Texte[2].pos.x; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    Dialog dialog(SampleLayouts());
    RunWith(dialog, [&](Dialog* d) {
      const Layout expected = d->GetLayouts()[0];
      Edit(d, c.edit)->setText(QStringLiteral("4321"));
      EXPECT_EQ(c.field(d->GetLayouts()[0]), 4321);
      // Nothing else changed: the old value back gives the layout as it was.
      Edit(d, c.edit)->setText(QString::number(c.field(expected)));
      EXPECT_EQ(d->GetLayouts()[0], expected);
    });
  }
}

// Deleting empties the layout and disables the button; typing into any edit
// enables it again. An emptied number edit shows 0.
TEST_F(RechnungsLayoutDialogTest, DeleteDisablesItsButtonAndTypingEnablesIt) {
  Dialog dialog(SampleLayouts());
  platform.prompts.Script(PromptAnswer::Yes);
  RunWith(dialog, [&](Dialog* d) {
    QWidget* button = RequiredChild<QWidget>(d, "deleteButton");
    ASSERT_TRUE(button->isEnabled());
    d->OnDeleteLayout();
    EXPECT_TRUE(d->GetLayouts()[0].IsEmpty());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(Shown(d, "nameEdit"), QString());
    EXPECT_EQ(Shown(d, "customerNameXEdit"), QStringLiteral("0"));
    Focus(d, "spacingEdit");
    Edit(d, "spacingEdit")->selectAll();
    Type(Edit(d, "spacingEdit"), QStringLiteral("4x5"));  // digits only
    EXPECT_EQ(Shown(d, "spacingEdit"), QStringLiteral("45"));
    const CRefusalSign* sign = CRefusalSign::Shown(Edit(d, "spacingEdit"));  // the "x" was refused visibly
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->text(), QStringLiteral("nur Ziffern"));
    EXPECT_EQ(d->GetLayouts()[0].ZeilenAbstand, 45);
    EXPECT_TRUE(button->isEnabled());
    Edit(d, "spacingEdit")->clear();
    EXPECT_EQ(Shown(d, "spacingEdit"), QStringLiteral("0"));
    EXPECT_FALSE(button->isEnabled());
  });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "Rechnungslayout löschen ... | Möchten Sie dieses Rechnungslayout "
                            "jetzt löschen?"});
}

// OK through the document's command: "Nein" keeps document and file, "Ja"
// writes the file and the document takes the layouts, a failed save keeps
// the dialog open; "Abbrechen" stays.
TEST_F(RechnungsLayoutDialogTest, OkAsksToSaveAndTheDocumentFollowsTheFile) {
  RegisterOrders(Doc().Entries);
  const std::string emptyFile = LayoutFile();
  const auto editName = [](Dialog* d) { RequiredChild<QLineEdit>(d, "nameEdit")->setText("Neu"); };
  const struct {
    const char* what;
    std::vector<PromptAnswer> answers;
    bool failWrite;
    bool stillOpen;
    bool saved;
  } cases[] = {
      {"Nein", {PromptAnswer::No}, false, false, false},
      {"Abbrechen", {PromptAnswer::Cancel}, false, true, false},
      {"Ja, the file not written", {PromptAnswer::Yes}, true, true, false},
      {"Ja", {PromptAnswer::Yes}, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform.prompts.Reset();
    for (PromptAnswer answer : c.answers) platform.prompts.Script(answer);
    bool open = false;
    WhenOpen<Dialog>([&](Dialog* d) {
      editName(d);
      {
        std::optional<FileSizeLimit> noRoom;
        if (c.failWrite) noRoom.emplace(0);
        d->OkButton()->click();
      }
      open = d->isVisible();
      if (open) {
        // Closing then warns; "Ok" closes without saving.
        platform.prompts.Script(PromptAnswer::Ok);
        d->CancelButton()->click();
      }
    });
    Doc().OnRechnungslayout();
    EXPECT_EQ(open, c.stillOpen);
    EXPECT_EQ(BoxTexts().front(), std::string(kSaveCaption) + " | " + kSaveQuestion);
    EXPECT_EQ(Doc().RechnungsLayouts[0].GetName().ToUtf8(), c.saved ? "Neu" : "");
    CRechnungsLayoutArray inFile;
    ASSERT_TRUE(inFile.Load());
    EXPECT_EQ(inFile[0].GetName().ToUtf8(), c.saved ? "Neu" : "");
    if (!c.saved) {
      EXPECT_EQ(LayoutFile(), emptyFile);
    }
  }
}

// Closing with changes warns; "Abbrechen" returns to the dialog, "Ok" closes
// and the layouts given stay as they were. Without changes nothing is asked.
TEST_F(RechnungsLayoutDialogTest, CancelWarnsOnlyWhenSomethingChanged) {
  {
    Dialog dialog(SampleLayouts());
    EXPECT_EQ(RunWith(dialog, [](Dialog* d) { d->reject(); }), CBasisDialog::kIdCancel);
    Dialog untouched(SampleLayouts());
    RunWith(untouched, [](Dialog* d) {
      d->CancelButton()->click();
      EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(BoxTexts().empty());
  }
  Dialog dialog(SampleLayouts());
  platform.prompts.Script(PromptAnswer::Cancel);
  platform.prompts.Script(PromptAnswer::Ok);
  RunWith(dialog, [](Dialog* d) {
    RequiredChild<QLineEdit>(d, "linesEdit")->setText("7");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &escape);
    EXPECT_TRUE(d->isVisible());
    d->CancelButton()->click();
    EXPECT_FALSE(d->isVisible());
  });
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  EXPECT_EQ(BoxTexts()[0], std::string("Rechnungslayoutdialog schließen ... | ") + kCloseText);
  EXPECT_EQ(platform.prompts.Boxes()[0].icon, PromptIcon::Warning);
  EXPECT_EQ(platform.prompts.Boxes()[0].buttons, PromptButtons::OkCancel);
}

// At 1 mm a pixel, with the offset of 10 mm, 5 mm: boxes blue, the focused
// field's boxes red with a black cross-hair through their corner (the
// first row only), right-aligned boxes left of their x, every position row
// red while the focus is on the lines, and the grey grid every 10 mm.
TEST_F(RechnungsLayoutDialogTest, ThePreviewDrawsABoxForEveryField) {
  const QColor blue(0, 0, 200);
  const QColor red(200, 0, 0);
  const QColor grid(200, 200, 200);
  const QColor white(255, 255, 255);
  const struct {
    const char* what;
    const char* focus;  // the edit with the focus, null for none
    QPoint pixel;
    QColor colour;
  } cases[] = {
      {"customer name", nullptr, {60, 37}, blue},
      {"customer name focused", "customerNameWidthEdit", {60, 37}, red},
      {"its cross-hair", "customerNameWidthEdit", {30, 255}, Qt::black},
      {"the cross-hair one pixel wide", "customerNameYEdit", {31, 255}, white},
      {"grid", nullptr, {50, 255}, grid},
      {"units, right-aligned", nullptr, {33, 97}, blue},
      {"right of the units", nullptr, {37, 97}, white},
      {"third row, focus on the article", "articleYEdit", {33, 109}, blue},
      {"third row, focus on the units", "unitsYEdit", {33, 109}, red},
      {"third row, focus on the lines", "linesEdit", {33, 109}, red},
      {"article of the second row, focus on the offset", "offsetXEdit", {60, 103}, red},
      {"text 1", nullptr, {32, 157}, blue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog dialog(SampleLayouts());
    RunWith(dialog, [&](Dialog* d) {
      CRechnungsLayoutPreview* preview = Preview(d);
      if (c.focus != nullptr) Focus(d, c.focus);
      const QImage image = preview->grab().toImage();
      EXPECT_EQ(preview->GetScale(), 100);
      EXPECT_EQ(image.pixelColor(c.pixel), c.colour);
    });
  }
}

// A picture of the editor with the customer name focused, made only when
// asked for: PELK_SHOT_DIR names the folder of the pictures.
TEST_F(RechnungsLayoutDialogTest, ScreenshotsWhenAskedFor) {
  const char* shots = std::getenv("PELK_SHOT_DIR");
  if (shots == nullptr) GTEST_SKIP() << "PELK_SHOT_DIR not set";
  const QString folder = QString::fromLocal8Bit(shots) + QStringLiteral("/");
  Dialog dialog(SampleLayouts());
  RunWith(dialog, [&](Dialog* d) {
    Focus(d, "customerNameWidthEdit");
    EXPECT_TRUE(d->grab().save(folder + QStringLiteral("rechnungslayout.png")));
  });
}

// Enter in an edit is OK: without changes the dialog ends at once.
TEST_F(RechnungsLayoutDialogTest, EnterEndsTheDialogWithOk) {
  Dialog dialog(SampleLayouts());
  const int result = RunWith(dialog, [](Dialog* d) {
    Focus(d, "customerNameXEdit");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Edit(d, "customerNameXEdit"), &enter);
  });
  EXPECT_EQ(result, CBasisDialog::kIdOk);
  EXPECT_TRUE(BoxTexts().empty());
}

// The sheet fills the client area at a multiple of 10 hundredths of a
// millimetre per pixel, at least 10; an empty area draws nothing.
TEST(RechnungsLayoutPreviewTest, ScaleFollowsTheClientSize) {
  const struct {
    QSize client;
    int scale;
  } cases[] = {
      {{210, 297}, 100},    {{300, 424}, 70}, {{420, 594}, 50},
      {{105, 148}, 200},    {{244, 345}, 90}, {{2100, 2970}, 10},
      {{40000, 60000}, 10}, {{0, 297}, 0},    {{210, 0}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CRechnungsLayoutPreview::ComputeScale(c.client), c.scale)
        << c.client.width() << " x " << c.client.height();
  }
}

}  // namespace
