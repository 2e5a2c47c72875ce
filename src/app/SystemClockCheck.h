#pragma once

// The check of the computer's clock as the program starts: a clock that
// gives no date within the accepted range is reported; OK goes on with
// 1 January 2001 as today for the rest of the run, any other answer ends
// the program at once with exit code 1.
void CheckSystemClock();
