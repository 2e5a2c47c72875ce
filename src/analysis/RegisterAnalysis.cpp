#include "RegisterAnalysis.h"

#include "app/CommandEntries.h"

void RegisterAnalysis(CommandEntries& /*entries*/) {}
