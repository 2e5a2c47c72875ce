#pragma once

#include <QString>

#include "records/CKundeSkinData.h"
#include "ui/CBasisDialog.h"

class CHautbildPage;
class CSchminkPage;
class QTabWidget;

// The skin analysis of one customer: a dialog with the make-up page and the
// skin picture page in tabs, the heading icon at the lower left, then "Hilfe",
// "Ok" and "Abbrechen". It edits a copy of the skin data; "Ok" replaces the
// copy by what the pages show. Cancelling asks before it drops a change. The
// page shown last is the start page of the next sheet ("HautDlg"/"AktPage").
class CHautAnalyseSheet : public CBasisDialog {
  Q_OBJECT

 public:
  CHautAnalyseSheet(const QString& caption, QWidget* parent = nullptr);
  ~CHautAnalyseSheet() override;

  // Copies the data into the sheet and the pages' check states and remark.
  void SetSkinData(const CKundeSkinData& data);
  const CKundeSkinData& GetSkinData() const { return skinData_; }

  CSchminkPage* GetSchminkPage() const { return schminkPage_; }
  CHautbildPage* GetHautbildPage() const { return hautbildPage_; }
  QTabWidget* GetTabs() const { return tabs_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void CreateButtons();
  // The skin data the pages show: the shown pages read back, the others as given.
  CKundeSkinData CollectPageState() const;
  void StoreActivePage() const;

  CKundeSkinData skinData_;
  QTabWidget* tabs_ = nullptr;
  CSchminkPage* schminkPage_ = nullptr;
  CHautbildPage* hautbildPage_ = nullptr;
  int startPage_ = 0;
};
