#pragma once

class CDatabaseData;
class DerivedChanges;

// The statistics of customers, products and product groups over the two
// observation periods BZR1 and BZR2, and the sales part of the appointments
// (turnover, order numbers and articles of the sales booked at them).
namespace period_statistics {

// Clears and refills every statistics field and every appointment's sales
// part. Reads the derived amounts and group numbers of the sales, so the links
// are filled first.
void Compute(CDatabaseData& set);

// Refills what the changes reach: the figures of each changed customer and
// the sales part of its appointments, of each changed product and of the
// groups of those products and the changed groups. Gives what Compute gives
// when nothing else changed since the last Compute and the periods are the
// same. The links are filled first.
void ComputeChanged(CDatabaseData& set, const DerivedChanges& changes);

}  // namespace period_statistics
