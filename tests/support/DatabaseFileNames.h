#pragma once

// The eight database files of a program directory, in slot order.
inline constexpr const char* kDatabaseFileNames[] = {"pelkkun.dat", "pelkpro.dat", "pelkums.dat",
                                                     "pelkgrp.dat", "pelkkin.dat", "pelkter.dat",
                                                     "pelkurl.dat", "pelkzpl.dat"};
