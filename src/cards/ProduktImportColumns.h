#pragma once

#include <Qt>

// The columns of the product import's list.
namespace produkt_import {

struct ColumnDef {
  const char* title;  // UTF-8
  int width;
  Qt::Alignment alignment;
};

// Bound to the row fields 1 to 7 in this order.
inline constexpr ColumnDef kColumns[] = {
    {"Best.Nr.", 59, Qt::AlignLeft},
    {"Geändert", 57, Qt::AlignHCenter},
    {"Artikelbezeichnung *", 229, Qt::AlignLeft},
    {"Inhalt", 71, Qt::AlignLeft},
    {"Grp.Nr.", 48, Qt::AlignHCenter},
    {"Anlegen", 52, Qt::AlignLeft},
    {"Produktgruppenbezeichnung", 150, Qt::AlignLeft}};

}  // namespace produkt_import
