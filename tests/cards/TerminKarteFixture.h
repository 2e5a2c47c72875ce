#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QString>

#include "KundenKarteFixture.h"
#include "cards/CTerminServiceDialog.h"
#include "ui/RequiredChild.h"

// The customer card's document with the helpers that read and drive the
// appointment service card as the user would.
class TerminKarteFixture : public KundenKarteFixture {
 protected:
  using T = CTerminServiceDialog;

  // The card's control of that role name; a name the card lacks stops the run.
  template <typename W = QWidget>
  static W* Get(const QWidget* card, const char* name) {
    return RequiredChild<W>(card, name);
  }
  static void Click(const QWidget* card, const char* name) { Get<QAbstractButton>(card, name)->click(); }
  static bool IsEnabled(const QWidget* card, const char* name) { return Get(card, name)->isEnabled(); }
  // Chooses the entry of a drop-down list as the user would.
  static void Choose(const QWidget* card, const char* name, const QString& text) {
    auto* combo = Get<QComboBox>(card, name);
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    combo->setCurrentIndex(row);
    emit combo->activated(row);
  }

  static QString Header(const QWidget* card) { return Get<QGroupBox>(card, "appointmentBox")->title(); }
  // Whether the date conflict picture shows.
  static bool Conflict(const QWidget* card) { return !Get(card, "conflictIcon")->isHidden(); }
  static void SetTopic(const QWidget* card, const char* topic) {
    Get<QComboBox>(card, "topicCombo")->setEditText(QString::fromUtf8(topic));
  }
  static void SetDate(const QWidget* card, const QDate& date) {
    Get<QDateTimeEdit>(card, "datePicker")->setDate(date);
  }
};
