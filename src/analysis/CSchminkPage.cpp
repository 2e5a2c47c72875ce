#include "CSchminkPage.h"

#include "records/AnalysisTables.h"

CSchminkPage::CSchminkPage(QWidget* parent)
    : CCheckGroupPage(kTemplateId, QStringLiteral("Informationen zur Schminkberatung ..."),
                      MakeupTable(), 5, parent) {}
