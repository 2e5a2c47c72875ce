#pragma once

#include <QtCore/qnamespace.h>
#include <array>
#include <vector>

#include "ReminderLists.h"

class CSortListCtrl;

// The columns of the reminder list for each kind: title, width, alignment
// and the field of the kind's row type each shows, the default sort keys and
// the column searched by typing.
namespace reminder_columns {

struct Column {
  const char* title;
  int width;
  Qt::Alignment alignment;
  int field;
};

struct KindColumns {
  std::vector<Column> columns;
  std::array<int, 3> sortFields;
  int typeAheadColumn;
};

const KindColumns& Of(int kind);

// Puts the kind's columns, fields, default sort keys (all ascending) and
// type-ahead column into the list, which has no columns.
void Insert(CSortListCtrl& list, int kind);

}  // namespace reminder_columns
