#pragma once

#include <QString>
#include <memory>

#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class QLabel;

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

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    text_ = form.c1522;
  }
  QLabel* text_ = nullptr;

  CTipCtrl tips_;
};
