#pragma once

#include <QString>
#include <array>
#include <vector>

#include "analysis/CKundenAnalyse.h"
#include "records/CKunde.h"
#include "records/CUmsatz.h"
#include "ui/CBasisDialog.h"

class CIconMenu;
class CKundenAnalyseChart;
class CPelkDoc;
class QAction;
class QMenuBar;

// The customer analysis window: one customer's product rows with her sales
// as bars over their use-up time and her dated events as day columns and
// icons (the time line is its child CKundenAnalyseChart). Its menu opens the
// record cards of the customer and of the selected sale, picks another
// customer, chooses the pattern of the event days and shows or hides groups
// of events. Enter closes nothing; closing keeps the placement, the column
// widths, the shown events and the pattern in the profile.
class CKundenAnalyseDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 196;
  static constexpr const char* kSection = "KunAnaly";
  // Commands of the menu bar and the context menu besides the patterns and
  // the event groups.
  enum class Command {
    kAndererKunde,
    kKundenkartei,
    kProduktkartei,
    kGruppenkartei,
    kUmsatzkartei,
    kTerminservice,
    kHilfe,
    kSchliessen,
  };
  static constexpr int kCommandCount = 8;
  // Profile defaults.
  static constexpr int kDefaultColWidth0 = 140;
  static constexpr int kDefaultColWidth1 = 55;
  static constexpr int kDefaultPattern = 2;

  CKundenAnalyseDialog(CPelkDoc& doc, const CKunde& kunde, QWidget* parent = nullptr);
  ~CKundenAnalyseDialog() override;

  // A copy of the customer analysed last.
  CKunde GetKunde() const { return kunde_; }
  // Loads the customer's rows, period and days; with centre the chart
  // shows today near its middle. The selection is cleared.
  void LoadCustomer(bool centre);

  QAction* GetAction(Command command) const;
  CKundenAnalyseChart* GetChart() const { return chart_; }
  const CKundenAnalyse& GetAnalyse() const { return analyse_; }
  // The selected sale; an empty sale for none.
  const CUmsatz& GetSelectedSale() const { return selectedSale_; }
  int GetViewMask() const { return viewMask_; }
  int GetPattern() const { return pattern_; }

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  void ReadProfile();
  void WriteProfile() const;
  QAction* AddCommand(const QString& name, const QString& caption, const QString& key);
  void CreateCommands();
  void CreateMenus();
  void ShowContextMenu(const QPoint& globalPos);
  void UpdateMenuMarks();
  void UpdateSaleCommands();
  void OnSelectionChanged();

  // Commands.
  void OnAndererKunde();
  void OnKundenkartei();
  void OnProduktkartei();
  void OnGruppenkartei();
  void OnUmsatzkartei();
  void OnTerminservice();
  void OnPattern(int pattern);
  void OnToggle(int group);
  // After a card: the analysed customer as stored, or the window closes when
  // she is no longer there; then the analysis is loaded again.
  void ReloadAfterCard();
  bool HasSelectedSale() const;

  CPelkDoc& doc_;
  CKunde kunde_;
  CKundenAnalyse analyse_;
  CUmsatz selectedSale_;
  int viewMask_ = CKundenAnalyse::kDefaultViewMask;
  int pattern_ = kDefaultPattern;
  int colWidth_[2] = {kDefaultColWidth0, kDefaultColWidth1};
  CKundenAnalyseChart* chart_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::array<QAction*, kCommandCount> commands_{};
  // The actions of the patterns and of the event groups, in menu order.
  std::vector<QAction*> patternActions_;
  std::vector<QAction*> toggleActions_;
};
