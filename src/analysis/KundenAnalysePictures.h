#pragma once

#include <QBitmap>
#include <QColor>
#include <QPixmap>

// The pictures and colours of the customer analysis chart.
namespace analyse_pictures {

constexpr int kPatternCount = 7;
constexpr int kEventIconCount = 15;
constexpr int kEventIconSize = 16;
// The status picture of a row that was never presented.
constexpr int kStatusIconNone = 4;

// The event icon for the shown event bits of a day (bits AND view mask): the
// first match of appointments (done, fixed, planned, expired), birthdays
// (customer, partner, child), anniversary, wedding day, contacts (last,
// next), TA, GV, GP and a vacation's first day; -1 when none matches
// (further vacation days, today alone).
int EventIconIndex(int shownBits);
// The colour of the first view group among the shown bits in the order
// appointments, birthdays, anniversary, wedding day, contacts, promotions,
// vacations; its index into EventColours, -1 when none is shown.
int EventColourIndex(int shownBits);
constexpr int kEventColourCount = 7;
QColor EventColour(int index);

// The presentation status picture (AppointmentStatusImage) of a row's
// status flag: 1 done, 2 fixed, 4 planned, 8 expired; anything else is the
// picture of a group never presented.
int StatusIconIndex(int status);

// The 8 x 8 pattern of "Muster" 1..7 (index 0..6) as a bitmap whose set
// pixels take the event colour; the others show the background.
QBitmap PatternBitmap(int pattern);
// The pattern as a menu picture: black on white, 16 x 16.
QPixmap PatternPicture(int pattern);

// The 16 x 16 event icons (index 0..14 as EventIconIndex gives them), drawn
// by the program, transparent around the picture.
QPixmap EventIcon(int index);

}  // namespace analyse_pictures
