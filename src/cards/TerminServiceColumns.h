#pragma once

#include <array>

#include "CardListColumns.h"

// The columns of the appointment card's lists: presented product groups, all
// groups, products and the customer's vacations.
namespace termin_service {

inline constexpr std::array<CardListColumn, 4> kPresentedColumns{{{"Termindatum", Qt::AlignLeft, 74, 1},
                                                   {"Anz.", Qt::AlignHCenter, 34, 3},
                                                   {"Grp.Nr.", Qt::AlignLeft, 48, 4},
                                                   {"Produktgruppenbez. *", Qt::AlignLeft, 124, 5}}};
inline constexpr std::array<CardListColumn, 2> kGroupColumns{
    {{"Grp.Nr.", Qt::AlignLeft, 48, 1}, {"Produktgruppenbezeichnung *", Qt::AlignLeft, 180, 2}}};
inline constexpr std::array<CardListColumn, 3> kProductColumns{{{"Best.Nr.", Qt::AlignLeft, 51, 1},
                                                 {"Artikelbezeichnung *", Qt::AlignLeft, 195, 2},
                                                 {"Inhalt", Qt::AlignLeft, 71, 3}}};
inline constexpr std::array<CardListColumn, 4> kVacationColumns{{{"Von", Qt::AlignLeft, 61, 6},
                                                  {"Bis", Qt::AlignLeft, 67, 7},
                                                  {"Reiseziel *", Qt::AlignLeft, 160, 8},
                                                  {"Bemerkungen", Qt::AlignLeft, 250, 9}}};

}  // namespace termin_service
