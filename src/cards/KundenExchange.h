#pragma once

#include <cstdint>

#include "ui/CDataExchange.h"

class CKundenNrModel;
class QCheckBox;
class QComboBox;

// Data exchange of the customer-specific controls, in the manner of the
// helpers of ui/DdxHelpers.h: an unchanged control gives back the value it
// was loaded with.

// A salutation byte bound to the pair of check boxes "m" and "w": loading
// checks "m" for 1, "w" for 0 and neither for 2 (or any other value);
// saving gives 1 for "m", 0 for "w", 2 for neither.
void DDX_Salutation(CDataExchange& dx, QCheckBox* male, QCheckBox* female, std::int8_t& value);

// A customer number bound to a combo box over the customer-number model:
// loading selects "Keine" for 0, else the number's entry (none when it is not
// offered); saving gives the number of the chosen entry, 0 for "Keine" or no
// entry.
void DDX_KundenNrCombo(CDataExchange& dx, QComboBox* combo, const CKundenNrModel& model,
                       int& number);
// The number the combo box shows; 0 for "Keine" or nothing.
int ShownKundenNr(const QComboBox* combo, const CKundenNrModel& model);
// Selects the number's entry, nothing when the number is not offered.
void SelectKundenNr(QComboBox* combo, const CKundenNrModel& model, int number);
