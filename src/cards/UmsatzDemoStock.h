#pragma once

class CDatabaseSet;
class CUmsatz;

// The demo stock that a sale being saved books.
namespace umsatz_demo_stock {

// Books the demo stock for the working sale about to be saved: a new sale
// (stored is null) takes its units from the demo stock of its product; a
// stored sale whose product or units changed gives the stored units back and
// takes the new ones when the user agrees to the correction (asked through
// the prompts). The databases are not saved; the database flags of what
// changed are returned (none when nothing was booked).
int Correct(CDatabaseSet& db, const CUmsatz* stored, const CUmsatz& working);

}  // namespace umsatz_demo_stock
