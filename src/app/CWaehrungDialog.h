#pragma once

#include <memory>
#include <string>

#include "text/CStr.h"
#include "ui/CBasisDialog.h"


namespace Ui {
class CWaehrungDialog;
}

// Asks for the factors that convert amounts stored in another currency into
// the program's: amount × multiplier ÷ divisor. The factors are remembered
// per stored currency (and per program currency) in the profile section
// "Waehrung" and offered again the next time.
class CWaehrungDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 218;
  // The longest stored currency label used in a profile value name.
  static constexpr int kMaxLabelLength = 32;

  // storedCurrency: the label of the file being read ("[öS]"); subject: what
  // is read (a database name or "Bestellung").
  CWaehrungDialog(const CStr& storedCurrency, const CStr& subject, QWidget* parent = nullptr);
  ~CWaehrungDialog() override;

  double GetDivWert() const { return divisor_; }
  double GetMulWert() const { return multiplier_; }

  // The profile value name of a factor: the program's currency, the stored
  // label made fit for a name, then "DivWert" or "MulWert".
  static std::string FactorValueName(const CStr& storedCurrency, const char* which);
  // The label with every control character, '/', '\\' and byte Windows-1252
  // leaves undefined replaced by '_', cut to kMaxLabelLength characters.
  static CStr CleanLabel(const CStr& label);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  bool FactorsValid() const { return divisor_ > 0 && multiplier_ > 0; }
  void OnFactorChanged();
  double ReadFactor(const char* which) const;
  void WriteFactor(const char* which, double value) const;

  std::unique_ptr<Ui::CWaehrungDialog> ui_;

  CStr storedCurrency_;
  CStr subject_;
  double divisor_ = 1.0;
  double multiplier_ = 1.0;
};
