#pragma once

#include <QString>
#include <memory>

#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"


namespace Ui {
class CInfoDialog;
}

// The information dialog: the program's version and currency, the maker's
// notice and addresses, and buttons for the web page, help and closing.
class CInfoDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 180;

  explicit CInfoDialog(QWidget* parent = nullptr);
  ~CInfoDialog() override;

  // The text with "###VERSION###" and "###WAEHRUNG###" replaced by the
  // program's version and currency.
  static QString ReplacePlaceholders(QString text);

 protected:
  bool OnInitDialog() override;

 private:
  void OnInternet();

  std::unique_ptr<Ui::CInfoDialog> ui_;

  CTipCtrl tips_;
};
