#pragma once

#include <Qt>

// The columns of the order dialog's product list and position list.
namespace bestell_dialog {

struct ColumnDef {
  const char* title;  // UTF-8
  Qt::Alignment alignment;
  int width;
  int field;
  bool currency;  // the title ends in the currency suffix
};

inline constexpr ColumnDef kProductColumns[] = {
    {"Best.Nr.", Qt::AlignLeft, 51, 1, false},  {"Artikelbezeichnung *", Qt::AlignLeft, 182, 2, false},
    {"Inhalt", Qt::AlignRight, 50, 3, false},   {"Demow.", Qt::AlignRight, 52, 12, false},
    {"VK ", Qt::AlignRight, 59, 7, true},       {"BV ", Qt::AlignRight, 57, 8, true},
    {"Pkt.", Qt::AlignRight, 46, 9, false}};

inline constexpr ColumnDef kPositionColumns[] = {
    {"Best.Nr.", Qt::AlignLeft, 51, 1, false},   {"Artikelbezeichnung *", Qt::AlignLeft, 182, 2, false},
    {"Inhalt", Qt::AlignRight, 50, 3, false},    {"Einh.", Qt::AlignHCenter, 37, 4, false},
    {"VK ", Qt::AlignRight, 59, 5, true},        {"BV ", Qt::AlignRight, 57, 6, true},
    {"Pkt.", Qt::AlignRight, 46, 7, false},      {"Betrag ", Qt::AlignRight, 69, 8, true},
    {"Bemerkungen", Qt::AlignLeft, 580, 9, false}};

}  // namespace bestell_dialog
