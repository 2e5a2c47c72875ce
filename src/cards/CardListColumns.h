#pragma once

#include <Qt>
#include <array>
#include <cstddef>
#include <vector>

#include "ui/CSortListCtrl.h"

// A list column of a record card: title, alignment, width in pixels and the
// row field it shows.
struct CardListColumn {
  const char* title;
  Qt::Alignment alignment;
  int width;
  int field;
};

// Inserts the columns into the card's list, binds them to their fields (an
// extra column without a field closes the row) and gives the list the
// program's list style.
template <std::size_t N>
void InsertCardListColumns(CSortListCtrl* list, const std::array<CardListColumn, N>& columns) {
  std::vector<int> fields;
  for (std::size_t i = 0; i < N; ++i) {
    list->InsertColumn(static_cast<int>(i), columns[i].title, columns[i].alignment,
                       columns[i].width);
    fields.push_back(columns[i].field);
  }
  fields.push_back(-1);
  list->SetColumnFields(fields);
  list->InitListStyle();
}
