#include "CProduktImportItem.h"

namespace {

constexpr int kFirstField = 1;
constexpr int kLastField = 7;

CStr YesNo(bool value) { return CStr(value ? "Ja" : "Nein"); }

int CompareNumbers(int a, int b) { return (a > b) - (a < b); }

}  // namespace

CStr CProduktImportItem::GetFieldText(int field) const {
  switch (field) {
    case 1: return Produkt.GetBestellNr();
    case 2: return YesNo(Changed);
    case 3: return Produkt.GetBezeichnung();
    case 4: return Produkt.GetInhalt();
    case 5: return CStr::CStr_FromInt(Gruppe.GetGruppenNr(), "%d");
    case 6: return YesNo(CreateGruppe);
    case 7: return Gruppe.GetName();
    default: return CStr();
  }
}

int CProduktImportItem::CompareField(const CProduktImportItem& other, int field) const {
  switch (field) {
    case 2: return CompareNumbers(Changed, other.Changed);
    case 5: return CompareNumbers(Gruppe.GetGruppenNr(), other.Gruppe.GetGruppenNr());
    case 6: return CompareNumbers(CreateGruppe, other.CreateGruppe);
    default: return GetFieldText(field).CompareEmptyLast(other.GetFieldText(field));
  }
}

bool CProduktImportItem::IsEqual(const CProduktImportItem& other) const {
  for (int field = kFirstField; field <= kLastField; ++field) {
    if (GetFieldText(field) != other.GetFieldText(field)) return false;
  }
  return true;
}
