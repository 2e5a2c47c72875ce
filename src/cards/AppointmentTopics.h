#pragma once

#include <array>

// The appointment topics offered on the appointment service card, in table
// order (the card's combo shows them sorted).
extern const std::array<const char*, 32> AppointmentTopics;
