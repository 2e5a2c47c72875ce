#pragma once

// The check of the computer's clock, installed as the program starts and
// made at once: a clock that gives no date within the accepted range is
// reported (now or whenever today's date is taken later in the run); OK goes
// on with 1 January 2001 as today for the rest of the run, any other answer
// ends the program at once with exit code 1.
void CheckSystemClock();
