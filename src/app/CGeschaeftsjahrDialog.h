#pragma once

#include <memory>

#include "ui/CBasisDialog.h"

class CDatabaseSet;
class CPelkDoc;

namespace Ui {
class CGeschaeftsjahrDialog;
}

// "Geschäftsjahr festlegen ...": the first month of the business year. OK
// sets it in the database set, computes the periods of the set's own rule
// again (periods set by hand stay) and then the statistics.
class CGeschaeftsjahrDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 190;
  // The profile value of the first month (1 .. 12) in section "Setting".
  static constexpr const char* kProfileValue = "GJMonat";

  // A business-year month outside 1 .. 12 is offered as January.
  explicit CGeschaeftsjahrDialog(CDatabaseSet& databases, QWidget* parent = nullptr);
  ~CGeschaeftsjahrDialog() override;

  // The first month of the business year minus 1 (0 .. 11).
  int GetMonthIndex() const { return monthIndex_; }

  // The business-year command: on OK the month is kept in the profile and the
  // shown list is rebuilt. True on OK.
  static bool Run(CPelkDoc& doc, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  std::unique_ptr<Ui::CGeschaeftsjahrDialog> ui_;
  CDatabaseSet& databases_;
  int monthIndex_;
};
