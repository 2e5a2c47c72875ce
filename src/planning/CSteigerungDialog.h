#pragma once

#include <array>
#include <memory>

#include "BaseCandidates.h"
#include "ui/CBasisDialog.h"

class CDatabaseData;
class CZielPlan;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace Ui {
class CSteigerungDialog;
}

// The base value and the maximum of a linear increase: the base is what the
// planning kind reached in one of six windows of months before today or
// before the plan, or a value of the user's; a base above the average month
// of the target, or a maximum below it, cannot be taken.
class CSteigerungDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 182;
  // The choice of the user's value, after the candidates 0 to 5.
  static constexpr int kUserChoice = base_candidates::kCount;

  // The candidates of the plan (its first month) for the kind as of today;
  // the maximum starts at twice the average month, the choice at the
  // user's value 0.
  CSteigerungDialog(const CDatabaseData& set, const CZielPlan& plan, int kind,
                    QWidget* parent = nullptr);
  ~CSteigerungDialog() override;

  double GetCandidate(int i) const { return candidates_[static_cast<std::size_t>(i)]; }
  double GetHighestBase() const { return highestBase_; }
  double GetLowestMaximum() const { return lowestMaximum_; }
  // The base value of the choice (after OK: as confirmed) and the maximum.
  double GetBaseValue() const { return baseValue_; }
  double GetMaximum() const { return maximum_; }

  // OK is enabled while the base is not above the highest base and the
  // maximum not below the lowest maximum.
  void UpdateOk();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // The controls of one candidate: its radio, its value and its window.
  struct CandidateControls {
    QRadioButton* radio;
    QLineEdit* value;
    QLabel* window;
  };

  void ShowCandidates();
  void ShowCaptions(int months);
  // The candidates' controls in the order of the candidates.
  std::array<CandidateControls, base_candidates::kCount> Candidates() const;
  // The radios of the candidates, then the one of the user's value.
  std::array<QRadioButton*, kUserChoice + 1> Radios() const;

  std::unique_ptr<Ui::CSteigerungDialog> ui_;

  std::array<double, base_candidates::kCount> candidates_{};
  std::array<CDateWindow, base_candidates::kCount> windows_{};
  int months_ = 1;
  double maximum_ = 0.0;
  double highestBase_ = 0.0;
  double lowestMaximum_ = 0.0;
  int selected_ = kUserChoice;
  double userValue_ = 0.0;
  double baseValue_ = 0.0;
  bool filling_ = false;
};
