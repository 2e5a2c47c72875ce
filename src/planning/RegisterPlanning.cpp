#include "RegisterPlanning.h"

#include "app/CommandEntries.h"

void RegisterPlanning(CommandEntries& /*entries*/) {}
