#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "GruppenTestKarte.h"
#include "ModalDriver.h"
#include "RecordBuilders.h"
#include "database/slots/RecordKinds.h"
#include "desktop/QtText.h"
#include "ui/RequiredChild.h"

// A document over five product groups (numbers 1 to 5, named "Gruppe 1" to
// "Gruppe 5", all active) in a writable program folder.
class CardTestFixture : public DocumentFixture {
 protected:
  void SetUp() override {
    CDatabaseSet& db = Doc().Databases;
    for (short nr = 1; nr <= 5; ++nr)
      db.InsertRecord(db.Gruppen, test_records::Gruppe(nr), false, kDbGruppen);
    Prompts().Reset();
  }

  CGruppe Stored(short nr) {
    const CGruppeArray& groups = Doc().Databases.Gruppen;
    return groups.At(groups.FindByNumber(nr));
  }

  ScriptedPrompts& Prompts() { return platform.prompts; }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : platform.prompts.Boxes()) {
      texts.push_back(box.caption.ToUtf8() + " | " + box.text.ToUtf8());
    }
    return texts;
  }

  static QString Caption(const CKarteikarteDialog* card) {
    return Named<QLabel>(card, "positionLabel")->text();
  }
  // The card's control of that role name; a name the card lacks stops the run.
  template <typename W = QWidget>
  static W* Named(const CKarteikarteDialog* card, const char* name) {
    return RequiredChild<W>(card, name);
  }
  static void Click(const CKarteikarteDialog* card, const char* name) {
    Named<QAbstractButton>(card, name)->click();
  }
  static bool IsEnabled(const CKarteikarteDialog* card, const char* name) {
    return Named(card, name)->isEnabled();
  }
  // Types a name as the user would.
  static void Type(GruppenTestKarte* card, const QString& text) {
    card->NameEdit()->setText(text);
    emit card->NameEdit()->textEdited(text);
  }
  // Where a card of its width stands, centred over the screen, before the
  // stack offset.
  static int CentredX(const QWidget* card) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame(QPoint(0, 0), card->size());
    frame.moveCenter(area.center());
    return frame.left();
  }
};
