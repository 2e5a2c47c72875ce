#include "AnalysisDialogs.h"

#include "CErnaehrungDialog.h"
#include "CHautAnalyseSheet.h"
#include "desktop/QtText.h"

bool RunSkinAnalysis(QWidget* parent, const CKunde& kunde, CKundeSkinData& skinData) {
  CHautAnalyseSheet sheet(
      ToQString(CStr("Hautbildanalysedialog für Kunde ") + kunde.GetDisplayName(true, true)),
      parent);
  sheet.SetSkinData(skinData);
  if (sheet.DoModal() != CBasisDialog::kIdOk) return false;
  skinData = sheet.GetSkinData();
  return true;
}

bool RunNutritionAnalysis(QWidget* parent, const CKunde& kunde, CKundeHealthData& healthData) {
  CErnaehrungDialog dialog(kunde, healthData, parent);
  if (dialog.DoModal() != CBasisDialog::kIdOk) return false;
  healthData = dialog.GetHealthData();
  return true;
}
