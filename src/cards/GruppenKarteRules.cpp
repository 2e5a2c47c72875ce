#include "GruppenKarteRules.h"

#include "database/set/CDatabaseSet.h"
#include "database/slots/CGruppeArray.h"
#include "records/GruppenListen.h"

namespace gruppen_karte_rules {

CStr PrintTitle(const CGruppe& gruppe) {
  return CStr("Produktgruppenkarteikarte Nr. ") + gruppe.GetFieldText(1);
}

CStr CardCaption(const CGruppe& working, bool isNew) {
  if (isNew) return "Neue Produktgruppenkarteikarte";
  return CStr("Produktgruppenkarteikarte für Produktgruppe ") + working.GetDisplayName();
}

bool IsDuplicateNumber(const CGruppeArray& gruppen, const CGruppe& working, const CGruppe& shown) {
  return working.GetGruppenNr() != shown.GetGruppenNr() &&
         gruppen.FindByNumber(working.GetGruppenNr()) >= 0;
}

bool MaySave(const CGruppeArray& gruppen, const CGruppe& working, const CGruppe& shown) {
  return working.IsValid() && !IsDuplicateNumber(gruppen, working, shown);
}

GroupControls ControlsFor(const CGruppeArray& gruppen, const CGruppe& working,
                          const CGruppe& shown, bool isNew, bool topListOffered) {
  GroupControls controls;
  controls.warning = IsDuplicateNumber(gruppen, working, shown);
  controls.valid = working.IsValid() && !controls.warning;
  const bool stored = controls.valid && !isNew;
  controls.topList = stored && working.GetKundenBzr1() != 0 && topListOffered;
  controls.periods = stored;
  return controls;
}

GroupLinks CountLinks(const CDatabaseSet& db, short gruppenNr) {
  GroupLinks links;
  links.products = db.Produkte.CountOfGruppe(gruppenNr);
  links.appointments = CountGroupLinks(db.Termine.Block(), db.Termine.GetCount(), gruppenNr);
  links.plans = CountGroupLinks(db.ZielPlaene.Block(), db.ZielPlaene.GetCount(), gruppenNr);
  return links;
}

}  // namespace gruppen_karte_rules
