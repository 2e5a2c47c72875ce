#pragma once

#include <memory>

#include "records/CSuchParam.h"
#include "ui/CBasisDialog.h"

class CPelkDoc;

namespace Ui {
class CSuchDialog;
}

// "Daten suchen ...": the search term of a list and the fields it is looked
// for in. The search command keeps the search of every OK in the profile for
// the next start.
class CSuchDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 213;
  static constexpr int kMaxTextLength = 10000;

  CSuchDialog(const CSuchParam& params, int kind, QWidget* parent = nullptr);
  ~CSuchDialog() override;

  const CSuchParam& GetSuchParam() const { return params_; }

  // The search command: edits the search of the document's shown list and on
  // OK shows the search result. True on OK.
  static bool Run(CPelkDoc& doc, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void ApplyRules();
  void OnChanged();
  void OnReset();
  bool CanSearch() const;

  std::unique_ptr<Ui::CSuchDialog> ui_;

  CSuchParam params_;
  int kind_;
  bool exchanging_ = false;
};
