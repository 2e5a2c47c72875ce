#pragma once

#include "records/CGruppe.h"
#include "text/CStr.h"

// The product group card's decisions that need none of its controls: its
// title, whether its number is taken, its own controls' enabling and its
// links.
class CDatabaseSet;
class CGruppeArray;

namespace gruppen_karte_rules {

// The card's title: a new card's, or the shown group's.
CStr CardCaption(const CGruppe& working, bool isNew);
// The printout's title: "Produktgruppenkarteikarte Nr. " and the number.
CStr PrintTitle(const CGruppe& gruppe);

// Whether the working number belongs to another stored group.
bool IsDuplicateNumber(const CGruppeArray& gruppen, const CGruppe& working, const CGruppe& shown);

// Whether the working group may be saved: valid and its number not taken.
bool MaySave(const CGruppeArray& gruppen, const CGruppe& working, const CGruppe& shown);

// The group card's own controls: the warning of a taken number, and on a
// stored group that may be saved the top customer list (when the group was
// bought and the program offers the list) and the observation periods.
struct GroupControls {
  bool valid = false;  // the working group may be saved
  bool warning = false;
  bool topList = false;
  bool periods = false;
};
GroupControls ControlsFor(const CGruppeArray& gruppen, const CGruppe& working,
                          const CGruppe& shown, bool isNew, bool topListOffered);

// The records that refer to a group, each counted in one pass over its
// database.
struct GroupLinks {
  int products = 0;
  int appointments = 0;
  int plans = 0;
  int Total() const { return products + appointments + plans; }
};
GroupLinks CountLinks(const CDatabaseSet& db, short gruppenNr);

}  // namespace gruppen_karte_rules
