#pragma once

#include <QPixmap>

// The pictures of an appointment's status, 12 pixels square with a
// transparent background, indexed like the status flags (index = the bit of
// the flag): 0 done, 1 fixed, 2 planned, 3 expired, and 4 for a product group
// never presented. They mark the appointments and presentations in lists and
// combo boxes.
constexpr int kAppointmentStatusImageSize = 12;
constexpr int kAppointmentStatusImageCount = 5;
constexpr int kNeverPresentedImage = 4;

// The picture of the index; a null pixmap for an index outside 0..4.
QPixmap AppointmentStatusImage(int index);
