#pragma once

class CDatabaseData;

// The copies of linked records' data and the customers' last and next
// appointments and vacations. A link to a record that does not exist leaves
// the fields copied through it empty.
namespace derived_links {

// Fills every derived link and date field of the eight databases.
void Relink(CDatabaseData& set);

}  // namespace derived_links
