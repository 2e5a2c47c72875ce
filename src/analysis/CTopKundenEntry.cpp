#include "CTopKundenEntry.h"

#include "records/CUmsatz.h"
#include "text/Comparison.h"
#include "records/FieldValues.h"
#include "records/GlobalConstants.h"
#include "text/NumberText.h"

const std::array<CStr, CTopKundenEntry::kFieldCount + 1>& TopCustomerColumns() {
  static const std::array<CStr, CTopKundenEntry::kFieldCount + 1> columns = {
      CStr("Zeile"),   CStr("Knd.Nr."),     CStr("Kundenstatus"),
      CStr("Vorname"), CStr("Nachname"),    CStr("Verm. Einh."),
      CStr("Umsatz ") + GlobalConstants::Get().CurrencySuffix};
  return columns;
}

void CTopKundenEntry::InitFromUmsatz(const CUmsatz& sale) {
  kundenNr = sale.GetKundenNr();
  status = sale.GetStatus();
  vorname = sale.GetVorname();
  nachname = sale.GetNachname();
  einheiten = sale.GetEinheiten();
  umsatz = sale.CalcGesamtBetrag();
}

void CTopKundenEntry::AddUmsatz(const CUmsatz& sale) {
  einheiten += sale.GetEinheiten();
  umsatz += sale.CalcGesamtBetrag();
}

CStr CTopKundenEntry::GetFieldText(int field) const {
  const GlobalConstants& constants = GlobalConstants::Get();
  switch (field) {
    case 1: return CStr::CStr_FromInt(kundenNr, "%d");
    case 2:
      return GetFlagText(status, static_cast<int>(constants.CustomerStatusNames.size()),
                         constants.CustomerStatusNames.data());
    case 3: return vorname;
    case 4: return nachname;
    case 5: return FormatNumber(einheiten, "%.2f");
    case 6: return FormatNumber(umsatz, "%.2f");
    default: return CStr();
  }
}

int CTopKundenEntry::CompareField(const CTopKundenEntry& other, int field) const {
  switch (field) {
    case 1: return CompareInt(kundenNr, other.kundenNr);
    case 2: return CompareInt(status, other.status);
    case 3: return vorname.CompareEmptyLast(other.vorname);
    case 4: return nachname.CompareEmptyLast(other.nachname);
    case 5: return CompareDouble(einheiten, other.einheiten);
    case 6: return CompareDouble(umsatz, other.umsatz);
    default: return 0;
  }
}

bool CTopKundenEntry::IsEqual(const CTopKundenEntry& other) const {
  for (int field = 1; field <= kFieldCount; ++field) {
    if (GetFieldText(field) != other.GetFieldText(field)) return false;
  }
  return true;
}
