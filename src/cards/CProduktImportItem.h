#pragma once

#include "records/CGruppe.h"
#include "records/CProdukt.h"
#include "text/CStr.h"

// One row of the product import: the product to insert, the group it
// belongs to (an existing group or the one the import creates) and the
// row's flags. Never stored in a file.
class CProduktImportItem {
 public:
  CProduktImportItem() = default;

  // Field texts: 1 order number, 2 "Ja"/"Nein" for a changed order number,
  // 3 article name, 4 content, 5 group number, 6 "Ja"/"Nein" for a group to
  // create, 7 group name; empty for any other field.
  CStr GetFieldText(int field) const;
  // Three-way comparison of one field: texts empty-last, the flags and the
  // group number as numbers.
  int CompareField(const CProduktImportItem& other, int field) const;
  // The field texts 1 to 7 are equal.
  bool IsEqual(const CProduktImportItem& other) const;

  CProdukt Produkt;
  CGruppe Gruppe;
  // The order number was in use and has "#" appended.
  bool Changed = false;
  // The row's group is a new group the import creates.
  bool CreateGruppe = false;
};
