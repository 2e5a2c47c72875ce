#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/CGebListe.h"
#include "records/CGruppe.h"
#include "records/CKaufListe.h"
#include "records/CKinder.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "text/CStr.h"
#include "records/CTermin.h"
#include "records/CTerminCardRow.h"
#include "records/CUmsatz.h"
#include "records/CUrlaub.h"
#include "records/CZielPlan.h"

class CDatabaseData;

// The rows of every list, taken out of the database set under its data
// filter, in the order of their source slot. A negative mask, age selector or
// children mode stands for the data filter's value. Each list is a new vector
// for the caller; a selection without rows gives an empty one.
namespace list_extraction {

// The number of rows the list of a kind (0..9) has under the data filter,
// counted without building it; -1 for any other kind.
int GetListCount(const CDatabaseData& set, int kind);
// The number of birthday rows of the customers with a status in the mask.
int CountBirthdays(const CDatabaseData& set, int kundenMask);
// The indexes of the records of a stored kind's database that its list shows
// under the data filter, in slot order (the rows of its list are copies of
// exactly these records); none for the two derived kinds and unknown kinds.
std::vector<int> GetListIndexes(const CDatabaseData& set, int kind);

std::vector<CKunde> GetKundenListe(const CDatabaseData& set, int kundenMask);
std::vector<CProdukt> GetProduktListe(const CDatabaseData& set, int produktMask);
std::vector<CUmsatz> GetUmsatzListe(const CDatabaseData& set, int kundenMask, int ageSelector);
// A row for each customer in the mask with a valid birthday, then one for a
// partner held in its record with a valid birthday.
std::vector<CGebListe> GetGebListe(const CDatabaseData& set, int kundenMask);
std::vector<CGruppe> GetGruppenListe(const CDatabaseData& set, int gruppenMask);
// A row per run of sales of one customer and order number in the years of the
// selector, from customers in the mask.
// Rows of their own (CKaufListe::Own): they stay whole whatever happens to the sales.
std::vector<CKaufListe> GetKaufListe(const CDatabaseData& set, int kundenMask, int ageSelector);
// The same rows reading their sales where the slot holds them
// (CKaufListe::Linked): they hold only while no sale is moved or removed.
// They are built in the storage given (its rows dropped) where it has the
// room: the rows of the list's last build, so that a rebuild touches no
// memory new to the process.
std::vector<CKaufListe> GetLinkedKaufListe(const CDatabaseData& set, int kundenMask,
                                           int ageSelector, std::vector<CKaufListe> storage = {});
// Mode 0: children that are no customers; 1: children that are customers; any
// other: all.
std::vector<CKinder> GetKinderListe(const CDatabaseData& set, int kinderMode, int kundenMask);
std::vector<CTermin> GetTerminListe(const CDatabaseData& set, int terminMask, int kundenMask,
                                    int ageSelector);
std::vector<CUrlaub> GetUrlaubListe(const CDatabaseData& set, int kundenMask, int ageSelector);
std::vector<CZielPlan> GetZielPlanListe(const CDatabaseData& set, int planMask);

// ---- the same lists with a further test of each row: a stored record is
// tested where it lies and copied only when it passes; a row built from
// several records (birthdays, purchases) is built only for its test or after it

template <typename T>
using RowTest = std::function<bool(const T&)>;
// The test gets the customer and whether the row is its partner's.
using BirthdayTest = std::function<bool(const CKunde& kunde, bool partner)>;

std::vector<CKunde> GetKundenListeIf(const CDatabaseData& set, int kundenMask,
                                     const RowTest<CKunde>& test);
// Each row's age is counted at today.
std::vector<CGebListe> GetGebListeIf(const CDatabaseData& set, int kundenMask, const CDatum& today,
                                     const BirthdayTest& test);
std::vector<CKinder> GetKinderListeIf(const CDatabaseData& set, int kinderMode, int kundenMask,
                                      const RowTest<CKinder>& test);
std::vector<CUrlaub> GetUrlaubListeIf(const CDatabaseData& set, int kundenMask, int ageSelector,
                                      const RowTest<CUrlaub>& test);
std::vector<CTermin> GetTerminListeIf(const CDatabaseData& set, int terminMask, int kundenMask,
                                      int ageSelector, const RowTest<CTermin>& test);
// The purchase rows in one pass over the sales: the test sees each row's
// use-up day, and only a row whose day passes is built; today marks the
// use-up days that have come.
std::vector<CKaufListe> GetKaufListeIf(const CDatabaseData& set, int kundenMask, int ageSelector,
                                       const CDatum& today, const RowTest<CDatum>& useUpTest);

// ---- one customer's records (whatever the customer's status)

std::vector<CKaufListe> GetKaufListeOfKunde(const CDatabaseData& set, int kundenNr,
                                            int ageSelector);
std::vector<CKinder> GetKinderOfKunde(const CDatabaseData& set, int kundenNr);
std::vector<CTermin> GetTermineOfKunde(const CDatabaseData& set, int kundenNr, int terminMask);
// All the customer's vacations, whatever their dates.
std::vector<CUrlaub> GetUrlaubeOfKunde(const CDatabaseData& set, int kundenNr);
// A row per group in the mask, in group-number order, with the customer's
// presentations of it at appointments that have not expired.
std::vector<CTerminCardRow> GetPresentedGruppen(const CDatabaseData& set, int kundenNr,
                                                int gruppenMask);
// "Insgesamt vorgestellte (aktive) Produktgruppen:" for selector 1, "inaktive"
// for 2, "alle" for any other; 0 or below stands for the data filter's mask.
CStr GetGruppenSummaryCaption(const CDatabaseData& set, int gruppenSelector);

// ---- database files to import

// Reads a customer (product) database file into records sorted like the
// set's own slot, which stays untouched. False, with the records empty,
// when the file could not be read (the user has been told why) or its
// amounts stay in another currency because the user declined converting them.
bool ReadKundenFile(const CDatabaseData& set, const std::string& path,
                    std::vector<CKunde>& records);
bool ReadProdukteFile(const CDatabaseData& set, const std::string& path,
                      std::vector<CProdukt>& records);

}  // namespace list_extraction
