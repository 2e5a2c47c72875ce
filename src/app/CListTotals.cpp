#include "CListTotals.h"

// The totals bar comes with the main window; until then it has no settings.
void CListTotals::LoadSettings() {}

void CListTotals::SaveSettings() const {}
