#include "KundenExchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

#include "CKundenNrModel.h"
#include "ui/DdxHelpers.h"
#include "ui/LoadedValue.h"

namespace {

constexpr std::int8_t kMale = 1;
constexpr std::int8_t kFemale = 0;
constexpr std::int8_t kNone = 2;

std::int8_t ShownSalutation(const QCheckBox* male, const QCheckBox* female) {
  if (male->isChecked()) return kMale;
  return female->isChecked() ? kFemale : kNone;
}

}  // namespace

void DDX_Salutation(CDataExchange& dx, QCheckBox* male, QCheckBox* female, std::int8_t& value) {
  if (!dx.save) {
    male->setChecked(value == kMale);
    female->setChecked(value == kFemale);
    RememberLoad(male, static_cast<int>(value), static_cast<int>(ShownSalutation(male, female)));
    return;
  }
  const int shown = ShownSalutation(male, female);
  value = IsUnchanged(male, shown) ? static_cast<std::int8_t>(LoadedValue(male).toInt())
                                   : static_cast<std::int8_t>(shown);
}

int ShownKundenNr(const QComboBox* combo, const CKundenNrModel& model) {
  return model.NumberAt(combo->currentIndex());
}

void SelectKundenNr(QComboBox* combo, const CKundenNrModel& model, int number) {
  const QSignalBlocker quiet(combo);
  combo->setCurrentIndex(model.RowOfNumber(number));
}

// What the combo showed is remembered as the number, not the row: the rows
// move when the entries left out change.
void DDX_KundenNrCombo(CDataExchange& dx, QComboBox* combo, const CKundenNrModel& model,
                       int& number) {
  if (combo == nullptr) return;
  if (!dx.save) {
    SelectKundenNr(combo, model, number);
    const int shown = combo->currentIndex() < 0 ? -1 : ShownKundenNr(combo, model);
    RememberLoad(combo, number, shown);
    return;
  }
  const int shown = combo->currentIndex() < 0 ? -1 : ShownKundenNr(combo, model);
  number = IsUnchanged(combo, shown) ? LoadedValue(combo).toInt() : std::max(shown, 0);
}
