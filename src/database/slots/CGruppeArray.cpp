#include "database/slots/CGruppeArray.h"

CGruppeArray::CGruppeArray() : CRecordSlot<CGruppe>(CSortKeys(1, 0, 0, 1, 1, 1)) {}

int CGruppeArray::FindByNumber(short gruppenNr) const {
  return FindByShortKey(Block(), GetCount(), gruppenNr, 0, GetCount() - 1);
}

CGruppe CGruppeArray::GetByNumber(short gruppenNr) const { return GetAt(FindByNumber(gruppenNr)); }

CGruppe CGruppeArray::GetAt(int index) const { return CopyRecordAt(Block(), GetCount(), index); }

CGruppe CGruppeArray::NewGruppe(const CGruppe* source) const {
  CGruppe gruppe;
  if (source == nullptr) {
    gruppe.SetStatus(kNewGruppeStatus);
  } else {
    gruppe = *source;
    gruppe.ClearStatistics();
  }
  gruppe.SetGruppenNr(static_cast<short>(NextFreeNumber()));
  return gruppe;
}

int CGruppeArray::NextFreeNumber() const {
  for (int i = 0; i < GetCount(); ++i) {
    if (At(i).GetGruppenNr() > kFirstGruppenNr + i) return kFirstGruppenNr + i;
  }
  return kFirstGruppenNr + GetCount();
}
