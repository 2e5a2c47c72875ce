#include "SystemClockCheck.h"

#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/CDatum.h"
#include "records/ClockFault.h"

namespace {

const char* const kClockCaption = "Fehlerhafte Systemzeit ...";
const char* const kClockText =
    "Beim Auslesen der Systemzeit des Computers ist ein Fehler aufgetreten!\n\n"
    "Wählen Sie \"Ok\" um das Programm fortzusetzen.\n"
    "Wählen Sie \"Abbrechen\" um die Anwendung zu schließen.\n\n"
    "Wenn Sie das Programm fortsetzen, wird als heutiges Datum der 01.01.2001 angenommen.";

// Asked whenever today's date is taken from a wrong clock, until the user
// chose to go on.
void AskAboutClock() {
  Prompts& prompts = Platform::GetPrompts();
  if (prompts.Ask(kClockText, kClockCaption, PromptIcon::Error, PromptButtons::OkCancel) !=
      PromptAnswer::Ok) {
    prompts.EndProgram(1);
  }
  CDatum::AcceptClockFallback();
}

}  // namespace

void CheckSystemClock() {
  clock_fault::SetHandler(&AskAboutClock);
  CDatum::GetToday(false);
}
