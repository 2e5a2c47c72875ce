#include "database/slots/CKundeArray.h"

#include <algorithm>

namespace {

// The source's partner as a customer: the partner's own data, the source's
// address and contact data, and the source as the partner.
CKunde PartnerAsKunde(const CKunde& source) {
  CKunde kunde;
  kunde.SetStatus(CKundeArray::kNewKundeStatus);
  kunde.SetAnrede(source.GetPartnerAnrede());
  kunde.SetVorname(source.GetPartnerVorname());
  kunde.SetNachname(source.GetPartnerNachname());
  kunde.SetGeburtsdatum(source.GetPartnerGeburtsdatum());
  kunde.SetStrasse(source.GetStrasse());
  kunde.SetPlz(source.GetPlz());
  kunde.SetOrt(source.GetOrt());
  kunde.SetGeheimnummern(source.GetGeheimnummern());
  kunde.SetTelefon1(source.GetTelefon1());
  kunde.SetTelefon2(source.GetTelefon2());
  kunde.SetTelefon3(source.GetTelefon3());
  kunde.SetEmail(source.GetEmail());
  kunde.SetHochzeitsdatum(source.GetHochzeitsdatum());
  kunde.CopyPartnerData(source);
  return kunde;
}

// A copy of the source without what is derived from other databases or
// belongs to the source alone: appointment and vacation dates, statistics,
// skin and health analyses.
CKunde CopyOfKunde(const CKunde& source) {
  CKunde kunde = source;
  kunde.SetLetzterTermin(CDatum());
  kunde.SetFixierterTermin(CDatum());
  kunde.SetGeplanterTermin(CDatum());
  kunde.SetLetzterUrlaub(CDateWindow());
  kunde.SetNaechsterUrlaub(CDateWindow());
  kunde.ClearStatistics();
  kunde.SetSkinData(CKundeSkinData());
  kunde.SetHealthData(CKundeHealthData());
  return kunde;
}

}  // namespace

CKundeArray::CKundeArray() : CRecordSlot<CKunde>(CSortKeys(1, 0, 0, 1, 1, 1)) {}

int CKundeArray::FindByNumber(int kundenNr) const { return FindFirstByKey(kundenNr); }

CKunde CKundeArray::GetByNumber(int kundenNr) const {
  const int index = FindByNumber(kundenNr);
  return index < 0 ? CKunde() : At(index);
}

bool CKundeArray::RenumberPartner(int oldNr, int newNr) {
  bool any = false;
  for (int i = 0; i < GetCount(); ++i) {
    if (At(i).GetPartnerNr() != oldNr) continue;
    At(i).SetPartnerNr(newNr);
    any = true;
  }
  return any;
}

CKunde CKundeArray::NewKunde(const CKunde* source, bool partnerAsCustomer) const {
  CKunde kunde;
  if (source == nullptr) {
    kunde.SetStatus(kNewKundeStatus);
  } else if (partnerAsCustomer) {
    kunde = PartnerAsKunde(*source);
  } else {
    kunde = CopyOfKunde(*source);
  }
  kunde.SetKundenNr(NextFreeNumber());
  return kunde;
}

CKunde CKundeArray::NewKundeFromKind(const CKinder& kind) const {
  CKunde kunde = NewKunde(nullptr, false);
  kunde.SetVorname(kind.GetKindVorname());
  kunde.SetNachname(kind.GetKindNachname());
  kunde.SetGeburtsdatum(kind.GetGeburtsdatum());
  kunde.SetBemerkungen(kind.GetBemerkungen());
  return kunde;
}

int CKundeArray::NextFreeNumber() const {
  for (int i = 0; i < GetCount(); ++i) {
    if (At(i).GetKundenNr() > kFirstKundenNr + i) return kFirstKundenNr + i;
  }
  return kFirstKundenNr + GetCount();
}

std::vector<int> CKundeArray::NextFreeNumbers(int count) const {
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(std::max(count, 0)));
  int candidate = kFirstKundenNr;
  int i = 0;
  while (static_cast<int>(numbers.size()) < count) {
    while (i < GetCount() && At(i).GetKundenNr() < candidate) ++i;
    if (i < GetCount() && At(i).GetKundenNr() == candidate) {
      ++candidate;
      continue;
    }
    numbers.push_back(candidate++);
  }
  return numbers;
}
