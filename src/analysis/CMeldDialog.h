#pragma once

#include <QIcon>
#include <array>
#include <memory>
#include <string>

#include "ReminderLists.h"
#include "records/CDatum.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CPelkDoc;

namespace Ui {
class CMeldDialog;
}

// The reminder window: a modeless window beside the main window with a tab
// per reminder kind, listing the customers with an event in the kind's day
// window around today. It lists anew each time it becomes the active window,
// so edits made elsewhere show at once; a double click on a row opens the
// customer's card. In settings mode it shows the kind's day window and the
// customer statuses it lists instead of the list.
//
// It deletes itself when closed (which clears the document's pointer to it);
// today is fixed when it is made.
class CMeldDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 202;
  static constexpr int kDayChars = 3;

  // The stored settings, today from the clock; the window is made but not
  // shown (ShowModeless shows it at the stored position).
  explicit CMeldDialog(CPelkDoc& doc, QWidget* parent = nullptr);
  ~CMeldDialog() override;

  int GetKind() const { return settings_.kind; }
  bool IsSettingsMode() const { return settingsMode_ != 0; }
  const ReminderSettings& GetSettings() const { return settings_; }
  const CDatum& GetToday() const { return today_; }
  const ReminderRows& GetRows(int kind) const { return rows_[static_cast<std::size_t>(kind)]; }

  // New columns for the current kind with its stored layout, then BuildList.
  void SetupColumns();
  // Selects the current kind's rows anew and shows them.
  void BuildList();
  // The heading of the current kind's list and day window.
  void UpdateHeader();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  // Keeps the position, the list layout (in list mode) and the settings,
  // then closes; the window deletes itself.
  void OnCancel() override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InitControls();
  void ConnectControls();
  void BuildStatusList();
  void ShowModeControls();
  void MoveToStoredPosition();
  void SaveListLayout() const;
  std::string LayoutPrefix() const;

  void OnTabChanged(int tab);
  void OnSettingsMode(bool on);
  void OnDaysEdited();
  void OnDaysStepped(int& days, int delta);
  void OnStatusDoubleClick();
  void OnListDoubleClick();
  void OnColumnClick(int column);

  int& DaysBefore() { return settings_.daysBefore[static_cast<std::size_t>(settings_.kind)]; }
  int& DaysAfter() { return settings_.daysAfter[static_cast<std::size_t>(settings_.kind)]; }
  int& StatusMask() { return settings_.statusMask[static_cast<std::size_t>(settings_.kind)]; }
  ReminderRows& CurrentRows() { return rows_[static_cast<std::size_t>(settings_.kind)]; }

  std::unique_ptr<Ui::CMeldDialog> ui_;

  CPelkDoc& doc_;
  ReminderSettings settings_;
  int settingsMode_ = 0;
  CDatum today_;
  std::array<ReminderRows, kReminderKindCount> rows_;
  CTipCtrl tips_;
  // The status list's pictures of a status left out and one listed.
  QIcon emptyBox_;
  QIcon crossedBox_;
  // While the edits are exchanged their own changes are not handled.
  bool exchanging_ = false;
  // The program is ending: closing writes nothing.
  bool ending_ = false;
};
