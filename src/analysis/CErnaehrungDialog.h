#pragma once

#include <QIcon>
#include <array>
#include <memory>

#include "records/CKunde.h"
#include "records/CKundeHealthData.h"
#include "text/CStr.h"
#include "ui/CBasisDialog.h"

class CNotifyTreeCtrl;
class CSpinButtons;
class QTreeWidgetItem;

namespace Ui {
class CErnaehrungDialog;
}

// The nutrition analysis of one customer: height and weight with the
// body-mass index, the yes/no statements of the life situation, a counter
// per food and a remark with a reusable template ("HlthDlg"/"Template"). It
// edits a working copy of the health data; the customer card takes it back
// after "Ok". From here the consultant also creates the customer's offline
// questionnaire.
class CErnaehrungDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 194;
  static constexpr int kMaxRemarkChars = 10000000;
  static constexpr int kMaxCounter = 99;
  // The tree items keep their index (statement or food; -1 for a caption) and
  // their picture (TreePicture) as item data.
  static constexpr int kIndexRole = Qt::UserRole;
  static constexpr int kPictureRole = Qt::UserRole + 1;

  // kunde: the stored customer (caption and questionnaire); data: the health
  // data to start from.
  CErnaehrungDialog(const CKunde& kunde, const CKundeHealthData& data, QWidget* parent = nullptr);
  ~CErnaehrungDialog() override;

  const CKundeHealthData& GetHealthData() const { return working_; }
  const CStr& GetTemplate() const { return template_; }

  CNotifyTreeCtrl* GetStatementTree() const;
  CNotifyTreeCtrl* GetFoodTree() const;
  CSpinButtons* GetStepButtons() const { return stepButtons_; }
  QTreeWidgetItem* GetStatementItem(int i) const { return statementItems_.at(i); }
  QTreeWidgetItem* GetSectionItem(int s) const { return sectionItems_.at(s); }
  QTreeWidgetItem* GetFoodItem(int i) const { return foodItems_.at(i); }
  QTreeWidgetItem* GetGroupItem(int g) const { return groupItems_.at(g); }
  static int PictureOf(const QTreeWidgetItem* item);

  // Creates the questionnaire from the template file of the program
  // directory (the questionnaire button).
  void OnCreateQuestionnaire();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnCancel() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateStepButtons();
  void ConnectControls();
  void FillStatementTree();
  void FillFoodTree();
  static void SetPicture(QTreeWidgetItem* item, int picture);
  void ReadStatementFlags();

  // The food of the selected item, -1 for a group or no selection.
  int SelectedFood() const;
  void SetCounter(int food, int value);
  void UpdateEnabling();

  void OnBodyChanged();
  void OnStatementDoubleClick();
  void OnFoodDoubleClick(int button);
  void OnStep(int delta);
  void OnResetCounter();
  void OnInsertTemplate();
  void OnNewTemplate();

  std::unique_ptr<Ui::CErnaehrungDialog> ui_;

  const CKunde kunde_;
  const CKundeHealthData initial_;
  CKundeHealthData working_;
  CStr template_;
  CSpinButtons* stepButtons_ = nullptr;
  std::array<QTreeWidgetItem*, 11> sectionItems_{};
  std::array<QTreeWidgetItem*, 100> statementItems_{};
  std::array<QTreeWidgetItem*, 14> groupItems_{};
  std::array<QTreeWidgetItem*, 79> foodItems_{};
  Qt::KeyboardModifiers clickModifiers_;
  bool loading_ = false;
};
