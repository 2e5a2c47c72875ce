#pragma once

#include <array>

#include "CardListColumns.h"

// The columns of the customer card's lists: children, purchases and the
// performance indicators.
namespace kunden_karte {

inline constexpr std::array<CardListColumn, 5> kChildColumns{{
    {"Vorname *", Qt::AlignLeft, 75, 11},
    {"Nachname", Qt::AlignLeft, 85, 12},
    {"Geburtsdatum", Qt::AlignHCenter, 81, 13},
    {"Knd.Nr.", Qt::AlignHCenter, 49, 10},
    {"Bemerkungen", Qt::AlignLeft, 132, 16},
}};

inline constexpr std::array<CardListColumn, 6> kPurchaseColumns{{
    {"Best.Nr.", Qt::AlignLeft, 51, 6},
    {"Artikelbezeichnung *", Qt::AlignLeft, 200, 7},
    {"Einh.", Qt::AlignRight, 45, 10},
    {"Letzter Kauf", Qt::AlignHCenter, 70, 12},
    {"Aufbrauchdat.", Qt::AlignHCenter, 80, 13},
    {"Bemerkungen", Qt::AlignLeft, 275, 14},
}};

inline constexpr std::array<CardListColumn, 7> kIndicatorColumns{{
    {"Parameter", Qt::AlignLeft, 145, 1},
    {"Umsatz", Qt::AlignRight, 80, 2},
    {"Mittl. Monatsums.", Qt::AlignRight, 96, 3},
    {"Terminanz.", Qt::AlignRight, 66, 4},
    {"Terminums.", Qt::AlignRight, 69, 5},
    {"Mittl. Terminums.", Qt::AlignRight, 93, 6},
    {"Nachbestellant.", Qt::AlignRight, 88, 7},
}};

}  // namespace kunden_karte
