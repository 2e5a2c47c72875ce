#pragma once

#include <string>
#include <unordered_map>

#include "records/CProdukt.h"
#include "text/CStr.h"

// The product card's decisions that need none of its controls: its title,
// whether its order number is taken, the group a chosen group number gives,
// its own controls' enabling and the links of its sales.
class CGruppeArray;
class CProduktArray;
class CUmsatzArray;

namespace produkt_karte_rules {

// The card's title: a new card's, or the shown product's.
CStr CardCaption(const CProdukt& working, bool isNew);
// The printout's title: "Produktkarteikarte Nr. " and the order number.
CStr PrintTitle(const CProdukt& produkt);

// The working product takes the number and name of the stored group with the
// number chosen (group 0 without a name when there is none).
void ChooseGruppe(CProdukt& working, const CGruppeArray& gruppen, short gruppenNr);

// Whether the working order number belongs to another stored product. The
// shown product's own number may change its letter case; another product's
// number is taken in any case (the stored products are found regardless of
// case).
bool IsDuplicateNumber(const CProduktArray& produkte, const CProdukt& working,
                       const CProdukt& shown);

// Whether the working product may be saved: valid and its number not taken.
bool MaySave(const CProduktArray& produkte, const CProdukt& working, const CProdukt& shown);

// The product card's own controls: the warning of a taken number, and on a
// stored product that may be saved the top customer list (when the product
// was bought and the program offers the list), the demo stock (when offered)
// and the observation periods.
struct ProductControls {
  bool valid = false;  // the working product may be saved
  bool warning = false;
  bool topList = false;
  bool demoStock = false;
  bool periods = false;
};
ProductControls ControlsFor(const CProduktArray& produkte, const CProdukt& working,
                            const CProdukt& shown, bool isNew, bool topListOffered,
                            bool demoStockOffered);

// Whether saving the working product renames the shown product's sales: a
// stored product whose order number changes, also in its letter case.
bool RenamesSales(const CProdukt& working, const CProdukt& shown, bool isNew);

// The sales counted per order number once, so browsing only looks them up.
using SalesCounts = std::unordered_map<std::string, int>;
SalesCounts CountSales(const CUmsatzArray& sales);
int SalesOf(const SalesCounts& counts, const CProdukt& produkt);
// "<n> Umsatzdatenlink(s)".
CStr SalesLinkText(int count);

}  // namespace produkt_karte_rules
