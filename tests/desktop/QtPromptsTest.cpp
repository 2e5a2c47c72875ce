#include "desktop/QtPrompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <memory>

#include "text/CStr.h"

namespace {

struct Shown {
  std::unique_ptr<QMessageBox> box;
  QLabel* label = nullptr;
};

Shown Show(const char* text, const char* caption) {
  Shown shown{std::unique_ptr<QMessageBox>(CreatePromptBox(CStr(text), CStr(caption),
                                                           PromptIcon::Question,
                                                           PromptButtons::YesNo, nullptr)),
              nullptr};
  shown.box->show();
  QApplication::processEvents();
  shown.label = shown.box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  return shown;
}

// The text's height in the label as shown equals its height unwrapped: no
// line broke but at the text's own line ends.
bool BreaksOnlyAtLineEnds(const QLabel& label) {
  return label.heightForWidth(label.width()) == label.heightForWidth(100000);
}

}  // namespace

// Short questions keep their own line breaks as the only ones ("Umsatz-" at
// a line end, no break after "Verbrauchsdauer"), and a box is as wide as its
// caption needs in a title bar beside the window's buttons.
TEST(QtPrompts, ShortTextsBreakOnlyAtTheirOwnLineEnds) {
  struct Case {
    const char* text;
    const char* caption;
  };
  const Case cases[] = {
      {"Da das Produkt bzw. die Anzahl der vermittelten Einheiten im bestehenden Umsatz-\n"
       "datensatz geändert wurden, muss der Demowarenbestand korrigiert werden!\n\n"
       "Wählen Sie \"Ok\" um den Demowarenbestand jetzt automatisch zu korrigieren.\n"
       "Wählen Sie \"Abbrechen\" um den Demowarenbestand zu belassen.",
       "Demowarenbestand korrigieren ..."},
      {"Sie haben ein anderes Produkt ausgewählt, dessen Kaufpreis bzw. Verbrauchsdauer\nzum "
       "bisherigen Produkt unterschiedlich ist!\n\nSollen die Felder für Kaufpreis und "
       "Verbrauchsdauer jetzt aktualisiert werden?",
       "Umsatzdaten aktualisieren ..."},
      {"Es wurde ein Kunde angelegt.", "Kundendaten importieren ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const Shown shown = Show(c.text, c.caption);
    ASSERT_NE(shown.label, nullptr);
    EXPECT_TRUE(BreaksOnlyAtLineEnds(*shown.label));
    QFont bold = shown.box->font();
    bold.setBold(true);
    EXPECT_GE(shown.box->width(),
              QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(c.caption)) + 100);
  }
}

// A line longer than the screen still wraps, and the box stays on the screen.
TEST(QtPrompts, ALineWiderThanTheScreenWraps) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "Datenbank ";
  const Shown shown = Show(text.c_str(), "Datenbanken importieren ...");
  ASSERT_NE(shown.label, nullptr);
  EXPECT_FALSE(BreaksOnlyAtLineEnds(*shown.label));
  EXPECT_LE(shown.box->width(), shown.box->screen()->availableGeometry().width());
}

// A box given a placement is placed by it once as it opens, over its owner
// and at its size as shown, and stays where the placement put it.
TEST(QtPrompts, ABoxIsPlacedOverItsOwnerOnceItHasItsSize) {
  QWidget owner;
  owner.setGeometry(200, 150, 600, 400);
  owner.show();
  int calls = 0;
  const QWidget* placedOver = nullptr;
  QSize sizeWhenPlaced;
  const std::unique_ptr<QMessageBox> box(CreatePromptBox(
      CStr("Das Rechnungslayout konnte nicht ordnungsgemäß geladen werden!"),
      CStr("Rechnungslayout laden ..."), PromptIcon::Error, PromptButtons::Ok, &owner,
      [&](QWidget* placed, const QWidget* over) {
        ++calls;
        placedOver = over;
        sizeWhenPlaced = placed->size();
        placed->move(321, 123);
      }));
  box->show();
  QApplication::processEvents();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(placedOver, &owner);
  EXPECT_EQ(sizeWhenPlaced, box->size());
  EXPECT_EQ(box->pos(), QPoint(321, 123));
}
