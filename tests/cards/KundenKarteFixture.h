#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "RecordBuilders.h"
#include "cards/CKundenKarteDialog.h"
#include "desktop/QtText.h"
#include "platform/ScriptedPrompts.h"
#include "ui/CSortListCtrl.h"
#include "ui/RequiredChild.h"

// A document over customers in a writable program folder, with the helpers
// that drive the customer card as the user would.
class KundenKarteFixture : public DocumentFixture {
 protected:
  using K = CKundenKarteDialog;

  void SetUp() override {
    Doc().Databases.DatFilter.SetKunFilter(0x3FFF);
    Prompts().Reset();
  }

  // A child of the name "Kind" that is no customer, with the age the
  // database derives for a child without a birthday.
  static inline const test_records::KindFields kKind{
      .kindKundenNr = 0, .kindNachname = "Kind", .alter = -1};
  void Add(const CKunde& kunde) {
    CDatabaseSet& db = Doc().Databases;
    db.InsertRecord(db.Kunden, kunde, false, kDbKunden);
  }
  void Add(const CKinder& kind) {
    CDatabaseSet& db = Doc().Databases;
    db.InsertRecord(db.Kinder, kind, false, kDbKinder);
  }
  // Customers 10000 to 10000 + n - 1, named "Vorname<i>" "Nachname<i>".
  void AddKunden(int n) {
    for (int i = 0; i < n; ++i) {
      const std::string vorname = "Vorname" + std::to_string(i);
      const std::string nachname = "Nachname" + std::to_string(i);
      Add(test_records::Kunde({.nr = 10000 + i, .status = 1, .anrede = 0, .vorname = vorname.c_str(),
                               .nachname = nachname.c_str()}));
    }
  }
  CKunde Stored(int nr) { return Doc().Databases.Kunden.GetByNumber(nr); }

  ScriptedPrompts& Prompts() { return platform.prompts; }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : platform.prompts.Boxes()) {
      texts.push_back(box.caption.ToUtf8() + " | " + box.text.ToUtf8());
    }
    return texts;
  }

  // The dialog's control of that role name; a name the dialog lacks stops
  // the run.
  template <typename W = QWidget>
  static W* Get(const QWidget* dialog, const char* name) {
    return RequiredChild<W>(dialog, name);
  }
  static void Click(const QWidget* dialog, const char* control) {
    Get<QAbstractButton>(dialog, control)->click();
  }
  static bool IsEnabled(const QWidget* dialog, const char* control) {
    return Get(dialog, control)->isEnabled();
  }
  static QString Text(const QWidget* dialog, const char* control) {
    return Get<QLineEdit>(dialog, control)->text();
  }
  // Types into an edit as the user would.
  static void Type(const QWidget* dialog, const char* control, const QString& text) {
    auto* edit = Get<QLineEdit>(dialog, control);
    edit->setText(text);
    emit edit->textEdited(text);
  }
  // Chooses the entry of a drop-down list as the user would.
  static void Choose(const QWidget* dialog, const char* control, const QString& text) {
    auto* combo = Get<QComboBox>(dialog, control);
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    combo->setCurrentIndex(row);
    emit combo->activated(row);
  }
  static std::vector<std::string> ComboTexts(const QWidget* dialog, const char* control) {
    auto* combo = Get<QComboBox>(dialog, control);
    std::vector<std::string> texts;
    for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i).toStdString());
    return texts;
  }
  // Runs the action on the nested new card once it is the modal dialog (the
  // card that opened it is modal before it), then closes it if still open.
  template <typename F>
  static void WhenNewCardOpen(F action) {
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, tries, action]() mutable {
      auto* card = qobject_cast<CKundenKarteDialog*>(QApplication::activeModalWidget());
      if (card == nullptr || !card->IsNewCard() || !card->isVisible()) {
        if (++*tries > 500) {
          ADD_FAILURE() << "no new card opened";
          timer->deleteLater();
          timer->stop();
        }
        return;
      }
      timer->stop();
      timer->deleteLater();
      action(card);
      if (card->isVisible()) card->reject();
    });
    timer->start(10);
  }
  static void MarkRow(const QWidget* dialog, const char* list, int row) {
    Get<CSortListCtrl>(dialog, list)->SelectRows({row}, row);
  }
};
