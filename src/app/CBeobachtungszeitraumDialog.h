#pragma once

#include <QString>
#include <array>
#include <memory>

#include "records/CDateWindow.h"
#include "ui/CBasisDialog.h"

class CDatabaseSet;
class CPelkDoc;
class QCalendarWidget;
class QPushButton;

namespace Ui {
class CBeobachtungszeitraumDialog;
}

// "Beobachtungszeiträume ändern ...": the current observation period BZR1
// and the comparison period BZR2, by one of seven rules or by hand. OK writes
// both periods into the database set and computes the statistics again;
// "Neuer Standard" stores the rule as the one every start begins with.
class CBeobachtungszeitraumDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 219;
  static constexpr int kModeCount = 7;   // the rules 0 .. 6
  static constexpr int kHandMode = 7;    // dates set by hand

  explicit CBeobachtungszeitraumDialog(CDatabaseSet& databases, QWidget* parent = nullptr);
  ~CBeobachtungszeitraumDialog() override;

  int GetMode() const { return mode_; }
  const CDateWindow& GetBzr1() const { return bzr1_; }
  const CDateWindow& GetBzr2() const { return bzr2_; }
  // The lengths in months, rounded to 2 decimals (0 until the controls were filled).
  double GetMonths1() const { return months1_; }
  double GetMonths2() const { return months2_; }

  // The text of a rule's button, its two lines joined by a blank ("" outside 0..6).
  static QString ModeText(int mode);

  // The observation-period command: on OK the database set holds the new
  // periods and statistics, and the shown list is rebuilt. True on OK.
  static bool Run(CPelkDoc& doc, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void CreateModeButtons();
  void ExchangeWindow(CDataExchange& dx, QCalendarWidget* from, QCalendarWidget* to,
                      CDateWindow& window);
  void ExchangeModes(CDataExchange& dx);
  void ShowLengths();
  void OnDatePicked();
  void OnModeClicked(int mode);
  void OnNewDefault();
  bool LengthsAccepted() const;

  std::unique_ptr<Ui::CBeobachtungszeitraumDialog> ui_;
  // The rule buttons, made in code in the order of the rules.
  std::array<QPushButton*, kModeCount> modeButtons_{};
  CDatabaseSet& databases_;
  double months1_ = 0;
  double months2_ = 0;
  int mode_;
  CDateWindow bzr1_;
  CDateWindow bzr2_;
  bool exchanging_ = false;
};
