#pragma once

class CDatabaseData;

// The statistics of customers, products and product groups over the two
// observation periods BZR1 and BZR2, and the sales part of the appointments
// (turnover, order numbers and articles of the sales booked at them).
namespace period_statistics {

// Clears and refills every statistics field and every appointment's sales
// part. Reads the derived amounts and group numbers of the sales, so the links
// are filled first.
void Compute(CDatabaseData& set);

}  // namespace period_statistics
