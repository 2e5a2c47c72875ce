#pragma once

#include <vector>

#include "records/CKunde.h"
#include "text/CStr.h"

class CDatabaseSet;

// The customer import's decisions that need none of its controls: the
// partners found among the file's customers, what its buttons may do, and
// the save that numbers, marks and stores the customers shown.
namespace kunden_import {

// The status of an imported customer; the most customers the database holds.
inline constexpr int kImportedStatus = 64;
inline constexpr int kMaxKunden = 90000;

// Copies each customer's partner data from the partner among the loaded
// customers (sorted by number) and clears the link; the count of partners
// that are not among them (dead links), whose numbers stay.
int ResolvePartners(std::vector<CKunde>& loaded);
// Clears every partner number: after the renumbering they would name other
// customers.
void ClearPartnerNumbers(std::vector<CKunde>& loaded);

// "Wiederherstellen" once rows were removed; OK while the customer database
// can take the shown customers.
bool CanRestore(int shown, int loaded);
bool Fits(const CDatabaseSet& set, int shown);

// Stores the shown customers under the next free numbers, with the status of
// imported customers and a remark that keeps their old number and status,
// in one save; true when it was written.
bool Save(CDatabaseSet& set, const std::vector<CKunde>& shown);
// The message after the save of count customers; the one after a failed save.
CStr SavedText(int count);
inline constexpr const char* kFailedText = "Das Anlegen der Kunden ist fehlgeschlagen!";

}  // namespace kunden_import
