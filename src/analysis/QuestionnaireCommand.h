#pragma once

#include <QString>

#include "records/CKunde.h"
#include "records/CKundeHealthData.h"
#include "text/CStr.h"

class QWidget;

// The questionnaire template in the program directory.
QString QuestionnaireTemplatePath();
// Whether the template file exists (one file status call).
bool QuestionnaireTemplateExists();

// The proposed file name: the customer's display name without number and
// birth data, '/' and control characters replaced by '_' ("Unbenannt" when
// empty), + ".htm".
CStr ProposedQuestionnaireName(const CKunde& kunde);

// Fills the template for the customer and the health data and saves it where
// the user chooses (folder "fragebogen" of the program directory proposed).
// Every failure ends in the program's message; nothing is written then, and a
// file of the chosen name stays as it was.
void CreateQuestionnaire(QWidget* dialog, const CKunde& kunde, const CKundeHealthData& health);
