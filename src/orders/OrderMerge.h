#pragma once

#include <string>
#include <vector>

#include "text/CStr.h"

class CBestellung;

// What loading completed orders does with the edited order.
enum class LoadChoice { kCancel, kReplace, kAdd };

// Loading completed orders into the edited order: replacing it or adding
// the loaded positions to it.
namespace order_merge {

// Asks whether the loaded orders replace the edited order ("Ja") or only add
// their positions to its list ("Nein"; "Abbrechen" loads nothing). Only an
// order with positions is asked about: one without is replaced.
LoadChoice AskLoadChoice(const CBestellung& order);

// The question about a position that CBestellung::AddPosition refused with
// the code: for the position number n of the order o of the date d, full
// when the edited order holds the most positions it may.
CStr Message(int code, bool full, const CStr& n, const CStr& o, const CStr& d);

// Adds the positions of the loaded order to the order one by one. A position
// refused is asked about ("Erledigte Bestellung laden ...", OK/Cancel); on
// OK a full list skips it, too many units set the position's units to the
// most allowed, and another position of the same number under other details
// is renamed with "!" appended until it fits. False when the user cancelled:
// what was added before stays.
bool Merge(CBestellung& order, const CBestellung& loaded);

// Loads the completed orders of the files in turn: the first replaces the
// order when replaceFirst is set, the others are merged (Merge). A file that
// cannot be read is passed over (its reader has told the user); a cancelled
// merge ends the loading.
void LoadFiles(CBestellung& order, const std::vector<std::string>& paths, bool replaceFirst);

}  // namespace order_merge
