#pragma once

// The list queries of the database set (its lists, their counts and the
// fetches of the record kinds) take a status mask, age selector or mode; a
// negative one stands for the data filter's. This is the one they are given
// for it.
inline constexpr int kUseDataFilter = -1;
