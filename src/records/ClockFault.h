#pragma once

// What today's date does when the computer's clock gives no date within the
// accepted range and the program has not yet chosen to go on with
// 1 January 2001: it calls the handler the application installed (which asks
// the user and either accepts that date or ends the program), and gives an
// invalid date when none is installed or the date was not accepted.
namespace clock_fault {

using Handler = void (*)();

// Installs the handler; nullptr removes it.
void SetHandler(Handler handler);

}  // namespace clock_fault
