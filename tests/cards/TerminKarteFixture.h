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
