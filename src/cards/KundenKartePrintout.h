#pragma once

#include <vector>

#include "CardPrintout.h"
#include "records/CKaufListe.h"
#include "records/CKinder.h"
#include "records/CKunde.h"

class CDatabaseSet;

// The customer card printout: up to nine sections of the customer, its
// children, purchases, skin and nutrition analyses, presented product groups
// and vacations, chosen by a mask (bit i = section i).
namespace kunden_karte_printout {

constexpr int kAllSections = 0x1FF;

// The mask last confirmed (profile "KunDlg" / "KunPrtMode", all sections
// when none is stored).
int LoadMask();
void StoreMask(int mask);

// "Kundenkarteikarte Nr. " and the customer's number.
CStr Title(const CKunde& kunde);

// What the card shows: the customer, its child rows and purchase rows in
// the card's list order.
struct CardContent {
  const CKunde& kunde;
  const std::vector<CKinder>& kinder;
  const std::vector<CKaufListe>& kaeufe;
};

// The blocks of the sections in the mask, in printing order.
std::vector<card_printout::CardBlock> MakeBlocks(const CDatabaseSet& db, const CardContent& card,
                                                 int mask);

// Prints the sections in the mask; false when nothing was printed (a mask
// of 0 prints nothing and asks for no printer).
bool Print(const CDatabaseSet& db, const CardContent& card, int mask, QWidget* parent);

}  // namespace kunden_karte_printout
