#pragma once

class CDatabaseData;
class DerivedChanges;

// The copies of linked records' data and the customers' last and next
// appointments and vacations. A link to a record that does not exist leaves
// the fields copied through it empty.
namespace derived_links {

// Fills every derived link and date field of the eight databases.
void Relink(CDatabaseData& set);

// Fills what the changes reach: the changed products, and everything linked
// to each changed customer (the customer's own copies and dates, its sales,
// children, appointments and vacations), and the copies other customers and
// children hold of a changed customer record. Gives what Relink gives when
// nothing else changed since the last Relink and today is the same.
void RelinkChanged(CDatabaseData& set, const DerivedChanges& changes);

}  // namespace derived_links
