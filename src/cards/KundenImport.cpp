#include "KundenImport.h"

#include <algorithm>

#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"
#include "database/slots/DatabaseFlags.h"

namespace kunden_import {

namespace {

// The index of the customer with the number in customers sorted by number;
// -1 when none has it.
int FindKunde(const std::vector<CKunde>& kunden, int kundenNr) {
  const auto found = std::lower_bound(
      kunden.begin(), kunden.end(), kundenNr,
      [](const CKunde& k, int nr) { return k.GetKundenNr() < nr; });
  if (found == kunden.end() || found->GetKundenNr() != kundenNr) return -1;
  return static_cast<int>(found - kunden.begin());
}

// The line an imported customer's remarks end with.
CStr ImportRemark(const CKunde& kunde) {
  return CStr("\r\n\r\n### Übernommener Kunde hatte die Kundennummer ") + kunde.GetFieldText(1) +
         CStr(" und den Status \"") + kunde.GetFieldText(2) + CStr("\"\r\n");
}

}  // namespace

int ResolvePartners(std::vector<CKunde>& loaded) {
  int deadLinks = 0;
  for (CKunde& kunde : loaded) {
    if (kunde.GetPartnerNr() == 0) continue;
    const int partner = FindKunde(loaded, kunde.GetPartnerNr());
    if (partner < 0) {
      ++deadLinks;
      continue;
    }
    kunde.CopyPartnerData(loaded[static_cast<std::size_t>(partner)]);
    kunde.SetPartnerNr(0);
  }
  return deadLinks;
}

void ClearPartnerNumbers(std::vector<CKunde>& loaded) {
  for (CKunde& kunde : loaded) kunde.SetPartnerNr(0);
}

bool CanRestore(int shown, int loaded) { return shown != loaded; }

bool Fits(const CDatabaseSet& set, int shown) { return set.Kunden.GetCount() + shown <= kMaxKunden; }

bool Save(CDatabaseSet& set, const std::vector<CKunde>& shown) {
  CEditTransaction edit(set);
  const std::vector<int> numbers = set.Kunden.NextFreeNumbers(static_cast<int>(shown.size()));
  std::vector<CKunde> imported = shown;
  for (std::size_t i = 0; i < imported.size(); ++i) {
    CKunde& kunde = imported[i];
    kunde.SetBemerkungen(kunde.GetBemerkungen() + ImportRemark(kunde));
    kunde.SetKundenNr(numbers[i]);
    kunde.SetStatus(kImportedStatus);
  }
  set.Kunden.InsertAll(imported);
  set.SaveDatabases(kDbKunden);
  return edit.Commit();
}

CStr SavedText(int count) {
  const CStr which = count == 1 ? CStr("wurde ein Kunde")
                                : CStr("wurden ") + CStr::CStr_FromInt(count, "%d") + CStr(" Kunden");
  return CStr("Es ") + which + CStr(" angelegt.");
}

}  // namespace kunden_import
