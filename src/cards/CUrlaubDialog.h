#pragma once

#include <memory>

#include "UrlaubRules.h"
#include "records/CUrlaub.h"
#include "ui/CBasisDialog.h"

class CCompletionCandidates;
class CDatabaseSet;
class CMonthCalendar;

namespace Ui {
class CUrlaubDialog;
}

// Edits one vacation of a customer: the span from departure to return,
// chosen on a month calendar that shows the customer's stored vacations in
// bold, the destination and the remarks. It stores nothing; after OK the
// opener takes the edited copy.
class CUrlaubDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 217;
  static constexpr int kMaxChars = 10000;

  CUrlaubDialog(const CDatabaseSet& set, const CUrlaub& urlaub, QWidget* parent = nullptr);
  ~CUrlaubDialog() override;

  const CUrlaub& GetUrlaub() const { return urlaub_; }
  // Destinations gathered by the opener, offered in place of those the dialog
  // would gather from every stored vacation; they must outlive the dialog's
  // initialisation.
  void SetDestinationCandidates(const CCompletionCandidates& candidates) {
    destinations_ = &candidates;
  }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void ExchangeSpan(CDataExchange& dx);
  void AddDestinationCandidates();
  // Makes the days of the customer's stored vacations in the shown months bold.
  void UpdateDayStates();
  CMonthCalendar* Calendar() const;

  std::unique_ptr<Ui::CUrlaubDialog> ui_;

  const CDatabaseSet& set_;
  CUrlaub urlaub_;
  const CCompletionCandidates* destinations_ = nullptr;
};
