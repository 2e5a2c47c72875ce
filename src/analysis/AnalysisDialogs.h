#pragma once

#include "records/CKunde.h"
#include "records/CKundeHealthData.h"
#include "records/CKundeSkinData.h"

class QWidget;

// The skin and nutrition analyses as the customer card opens them: the dialog
// runs for the customer on a copy of the data; "Ok" writes the result into the
// data and gives true, anything else leaves the data and gives false.
bool RunSkinAnalysis(QWidget* parent, const CKunde& kunde, CKundeSkinData& skinData);
bool RunNutritionAnalysis(QWidget* parent, const CKunde& kunde, CKundeHealthData& healthData);
